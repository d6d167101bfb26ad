#include "runtime/properties.h"
#include "runtime/shell.h"
#include "runtime/text.h"
#include "runtime/trace.h"
#include "ui/controls.h"
#include "ui/globals.h"
#include "ui/handlers/handlers.h"
#include "ui/handlers/texts.h"

void OnBrowseClick() {
  VX_TRACE("handler OnBrowseClick");
  OwnedText chosen(BrowseForFolder(kChooseFolderPrompt));
  // A cancel, or an item with no file-system path, keeps the folder the
  // person already had rather than wiping it.
  if (!chosen) return;
  WriteControlProperty(Ref(编辑框EX1), kEditboxText, chosen.get());
  chosen.reset();
  OwnedText shown = ReadControlProperty(Ref(编辑框EX1), kEditboxText).TakeText();
  SetInstallRoot(shown.release());
}
