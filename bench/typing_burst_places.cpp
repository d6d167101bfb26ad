// Not a benchmark: prints, as shell assignments, what bench/typing_burst.sh
// takes from the code: the ids by which the trace names the folder page's
// panel and its edit box, and the window spots it clicks.
#include <cstdio>

#include "tests/e2e/installer_spots.h"
#include "ui/controls.h"

int main() {
  std::printf("PANEL_ID=%d EDIT_ID=%d\n", 选择目录, 编辑框EX1);
  std::printf("CUSTOM_INSTALL_X=%d CUSTOM_INSTALL_Y=%d\n", flow::kCustomInstall.x, flow::kCustomInstall.y);
  std::printf("EDIT_BOX_X=%d EDIT_BOX_Y=%d\n", flow::kEditBox.x, flow::kEditBox.y);
}
