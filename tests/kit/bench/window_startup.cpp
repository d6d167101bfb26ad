// Time from process start to the window first shown: the installer against a
// program that only opens a window of the same size, taken in turns in one run.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/driver/paths.h"

namespace {

// Milliseconds from CreateProcess until a visible top-level window of the
// process carries the title; negative when it does not come within 30 s.
double TimeToWindow(const std::wstring& exe, const wchar_t* title) {
  LARGE_INTEGER frequency, start, now;
  ::QueryPerformanceFrequency(&frequency);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::wstring commandLine = L"\"" + exe + L"\"";
  ::QueryPerformanceCounter(&start);
  if (!::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return -1;
  double elapsed = -1;
  for (;;) {
    HWND window = ::FindWindowW(nullptr, title);
    DWORD owner = 0;
    if (window) ::GetWindowThreadProcessId(window, &owner);
    ::QueryPerformanceCounter(&now);
    double ms = 1000.0 * (now.QuadPart - start.QuadPart) / frequency.QuadPart;
    if (window && owner == pi.dwProcessId && ::IsWindowVisible(window)) {
      elapsed = ms;
      ::PostMessageW(window, WM_CLOSE, 0, 0);
      break;
    }
    if (ms > 30000) break;
    ::Sleep(1);
  }
  if (::WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) ::TerminateProcess(pi.hProcess, 1);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return elapsed;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::wstring installer = driver::WindowsPathFromUnix(VX_BENCH_INSTALLER);
  std::wstring bare = driver::WindowsPathFromUnix(VX_BENCH_BARE);
  // One start of each first, so that neither pays alone for cold caches.
  TimeToWindow(installer, L"Vantorix安装包");
  TimeToWindow(bare, L"Vx bare window");
  std::vector<double> a, b;
  for (int i = 0; i < rounds; ++i) {
    a.push_back(TimeToWindow(installer, L"Vantorix安装包"));
    b.push_back(TimeToWindow(bare, L"Vx bare window"));
    if (a.back() < 0 || b.back() < 0) {
      std::printf("a window did not appear\n");
      return 1;
    }
  }
  double installerMs = Median(a), bareMs = Median(b);
  std::printf("window first shown, median of %d starts each:\n", rounds);
  std::printf("  installer    %8.1f ms\n", installerMs);
  std::printf("  bare window  %8.1f ms\n", bareMs);
  std::printf("  ratio        %8.2f (aim: 1.30 or less)\n", installerMs / bareMs);
  return 0;
}
