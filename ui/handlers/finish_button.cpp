#include "install/finishing_actions.h"
#include "runtime/end.h"
#include "runtime/properties.h"
#include "runtime/trace.h"
#include "ui/controls.h"
#include "ui/globals.h"
#include "ui/handlers/handlers.h"

namespace {
// Read just before its action: only the state at the click counts.
bool Ticked(InstallerControl box) { return ReadControlProperty(Ref(box), kChoiceboxTicked).integer() != 0; }
}  // namespace

void OnFinishClick() {
  VX_TRACE("handler OnFinishClick");
  if (Ticked(选择框EX1)) CreateDesktopShortcut(InstallRoot);
  // Started from where the install went, not from the edit box's text as typed.
  if (Ticked(选择框EX2)) StartInstalledProgram(InstallRoot);
  if (Ticked(选择框EX3)) OpenProductWebsite();
  EndProgram(0);
}
