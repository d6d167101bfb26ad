/*
 * Lists a process's top-level windows through EnumWindows, filtering by owning process id and
 * optionally by visibility. The title lookups and coordinate helpers build on that list.
 * FindTopWindow returns the first visible match in enumeration order, and WaitForTopWindow polls
 * it through WaitUntil.
 */
#include "tests/driver/top_windows.h"

namespace driver {

namespace {
struct Search {
  DWORD processId;
  bool visibleOnly;
  std::vector<HWND> found;
};

// Called once for each top-level window. Returning TRUE keeps the enumeration going, so every
// window is checked.
BOOL CALLBACK Collect(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && (!search->visibleOnly || ::IsWindowVisible(window)))
    search->found.push_back(window);
  return TRUE;
}

std::vector<HWND> TopWindows(DWORD processId, bool visibleOnly) {
  Search search{processId, visibleOnly, {}};
  ::EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
}  // namespace

std::vector<HWND> VisibleTopWindows(DWORD processId) { return TopWindows(processId, true); }
std::vector<HWND> AllTopWindows(DWORD processId) { return TopWindows(processId, false); }

std::wstring WindowText(HWND window) {
  // WM_GETTEXT rather than GetWindowTextW: the latter does not ask another
  // process's window for its text.
  LRESULT length = ::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // One more character leaves room for the NUL that WM_GETTEXT writes. A length of 5 gives a
  // buffer of 6, and the reply of 5 trims it back.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT got = ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(got));
  return text;
}

std::wstring WindowClass(HWND window) {
  wchar_t name[256];
  int n = ::GetClassNameW(window, name, 256);
  // A failed GetClassNameW returns 0, which gives an empty name.
  return std::wstring(name, n > 0 ? n : 0);
}

HWND FindTopWindow(DWORD processId, const std::wstring& title) {
  for (HWND window : VisibleTopWindows(processId))
    if (WindowText(window) == title) return window;
  return nullptr;
}

HWND WaitForTopWindow(DWORD processId, const std::wstring& title, Millis timeout) {
  HWND found = nullptr;
  // found is set inside the condition, so it holds the handle from the successful poll and stays
  // null on timeout.
  WaitUntil([&] { return (found = FindTopWindow(processId, title)) != nullptr; }, timeout);
  return found;
}

RECT WindowRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

POINT ToScreen(HWND window, int x, int y) {
  RECT rect = WindowRect(window);
  // Offsets count from the window rectangle's top-left, frame included: left 100 and top 50 with
  // (30,40) give (130,90).
  return {rect.left + x, rect.top + y};
}

}  // namespace driver
