#include "app/globals.h"
#include "install/finishing_actions.h"
#include "runtime/end.h"
#include "runtime/properties.h"
#include "runtime/text.h"
#include "runtime/trace.h"
#include "ui/controls.h"
#include "ui/handlers/handlers.h"

namespace {
// Read just before its action: only the state at the click counts.
bool Ticked(InstallerControl box) { return ReadControlProperty(Ref(box), kChoiceboxTicked).integer != 0; }
}  // namespace

void OnFinishClick() {
  VX_TRACE("handler OnFinishClick");
  if (Ticked(选择框EX1)) CreateDesktopShortcut(InstallRoot);
  if (Ticked(选择框EX2)) {
    OwnedText folder(ReadControlProperty(Ref(编辑框EX1), kEditboxText).text);
    StartInstalledProgram(folder.get());
  }
  if (Ticked(选择框EX3)) OpenProductWebsite();
  EndProgram(0);
}
