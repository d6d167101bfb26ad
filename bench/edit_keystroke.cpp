// The cost of one keystroke in the installer's edit box with 10 characters
// in it against 1,000, taken in turns in one run: a character typed, then a
// backspace, so the length stays put. Each keystroke is handled as the window
// handles it, with the redraw pass that draws and presents its frame. Beside
// it, presenting an unchanged frame alone: the least a frame of a layered
// window costs.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/kit_window_internal.h"
#include "ui/controls.h"
#include "ui/pages.h"
#include "ui/window_description.h"

namespace {

class Stopwatch {
 public:
  Stopwatch() {
    ::QueryPerformanceFrequency(&frequency_);
    ::QueryPerformanceCounter(&start_);
  }
  double Ms() const {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) / static_cast<double>(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER frequency_, start_;
};

void Send(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  auto procedure = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
  ::CallWindowProcW(procedure, window, message, wp, lp);
}

// Puts `length` characters into the edit box and the caret at their end;
// milliseconds per keystroke over `keystrokes` of them.
double MsPerKeystroke(kit::KitWindow& window, size_t length, int keystrokes) {
  std::string text(length, 'a');
  window.WriteProperty(编辑框EX1, kEditboxText, PropertyInput::Text(text.c_str()));
  HWND hwnd = window.Handle();
  // A click on the edit box: its focus, and a pass that applies what waits.
  Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 164));
  Send(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(300, 164));
  Send(hwnd, WM_KEYDOWN, VK_END, 0);
  Stopwatch watch;
  for (int i = 0; i < keystrokes / 2; ++i) {
    Send(hwnd, WM_CHAR, L'x', 0);
    window.RunPass();
    Send(hwnd, WM_KEYDOWN, VK_BACK, 0);
    window.RunPass();
  }
  return watch.Ms() / (keystrokes / 2 * 2);
}

double MsPerPresent(kit::KitWindow& window, int presents) {
  Stopwatch watch;
  for (int i = 0; i < presents; ++i) window.Present(window.WholeWindow());
  return watch.Ms() / presents;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::unique_ptr<LoadedWindow> created = kit::CreateKitWindow(kInstallerWindowDescription);
  auto* window = static_cast<kit::KitWindow*>(created.get());
  if (!window) {
    std::printf("the window could not be created\n");
    return 1;
  }
  // The folder page, where the edit box shows.
  for (const PageControl& row : kPageControls)
    window->WriteProperty(row.control, row.visible, PropertyInput::Integer(row.page == Page::Folder));
  window->Show();
  constexpr int kKeystrokes = 40;
  MsPerKeystroke(*window, 10, kKeystrokes);  // warm: fonts and pictures
  MsPerKeystroke(*window, 1000, kKeystrokes);
  std::vector<double> shortText, longText, present;
  for (int i = 0; i < rounds; ++i) {
    shortText.push_back(MsPerKeystroke(*window, 10, kKeystrokes));
    longText.push_back(MsPerKeystroke(*window, 1000, kKeystrokes));
    present.push_back(MsPerPresent(*window, kKeystrokes));
  }
  double shortMs = Median(shortText), longMs = Median(longText), presentMs = Median(present);
  std::printf("one keystroke in the edit box, median of %d rounds of %d keystrokes each:\n", rounds, kKeystrokes);
  std::printf("  at    10 characters  %8.3f ms\n", shortMs);
  std::printf("  at 1,000 characters  %8.3f ms\n", longMs);
  std::printf("  ratio                %8.2f (aim: 2.00 or less)\n", longMs / shortMs);
  std::printf("presenting the unchanged frame alone  %8.3f ms\n", presentMs);
  std::printf("keystroke frame / present alone  %.2f\n", longMs / presentMs);
  return 0;
}
