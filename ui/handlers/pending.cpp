// Handlers still to be written; each leaves a trace so the kit can be tested.
#include "runtime/trace.h"
#include "ui/handlers/handlers.h"

void OnMainWindowCreated() { VX_TRACE("handler OnMainWindowCreated"); }
void OnQuickInstallClick(int, int) { VX_TRACE("handler OnQuickInstallClick"); }
void OnCustomInstallClick(int, int) { VX_TRACE("handler OnCustomInstallClick"); }
void OnNextClick() { VX_TRACE("handler OnNextClick"); }
