// Time from process start to the window first shown: the installer against a
// program that only opens a window of the same size, taken in turns in one run.
// Then where the installer's time goes: the traced build's start-up phases,
// each placed against the moment its process was started.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/driver/installer.h"
#include "tests/driver/paths.h"
#include "tests/driver/process.h"
#include "tests/driver/trace_file.h"

namespace {

using driver::kInstallerTitle;
constexpr wchar_t kBareTitle[] = L"Vx bare window";

// The performance counter in microseconds, as the traced build writes it.
long long NowMicroseconds() {
  LARGE_INTEGER now, frequency;
  ::QueryPerformanceCounter(&now);
  ::QueryPerformanceFrequency(&frequency);
  long long seconds = now.QuadPart / frequency.QuadPart, rest = now.QuadPart % frequency.QuadPart;
  return seconds * 1000000 + rest * 1000000 / frequency.QuadPart;
}

struct Start {
  long long startedAt = 0;  // microseconds, just before CreateProcess
  double ms = -1;           // until the window was shown; negative when it did not come within 30 s
};

// Starts the program and waits for its window; `environment` as for driver::Process.
Start TimeToWindow(const std::wstring& exe, const wchar_t* title,
                   std::vector<std::pair<std::wstring, std::wstring>> environment = {}) {
  Start start;
  start.startedAt = NowMicroseconds();
  driver::Process process = driver::Process::Start({exe, L"", L"", std::move(environment)});
  if (!process) return start;
  // Polled every millisecond with FindWindowW, which reads the title without
  // a message: the driver's waits poll ever less often, and its window search
  // asks each window for its title, which a starting program answers late.
  for (;;) {
    HWND window = ::FindWindowW(nullptr, title);
    DWORD owner = 0;
    if (window) ::GetWindowThreadProcessId(window, &owner);
    double ms = (NowMicroseconds() - start.startedAt) / 1000.0;
    if (window && owner == process.Id() && ::IsWindowVisible(window)) {
      start.ms = ms;
      ::PostMessageW(window, WM_CLOSE, 0, 0);
      break;
    }
    if (ms > 30000) return start;
    ::Sleep(1);
  }
  process.WaitForExit(driver::Millis(10000));  // else ended with its owner
  return start;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

// The traced installer's phases, each as milliseconds since its process was
// started.
struct Phases {
  std::map<std::string, std::vector<double>> at;

  void Add(const driver::TraceFile& trace, long long startedAt) {
    for (const std::string& line : trace.Lines()) {
      char name[64];
      long long us;
      if (std::sscanf(line.c_str(), "phase %63s %lld", name, &us) == 2) at[name].push_back((us - startedAt) / 1000.0);
    }
  }
  void Print(double shownMs) const {
    std::vector<std::pair<double, std::string>> medians;
    for (const auto& [name, times] : at) medians.push_back({Median(times), name});
    medians.push_back({shownMs, "(seen shown)"});
    std::sort(medians.begin(), medians.end());
    std::printf("where the traced installer's time goes, medians in ms since process start (+ since the line above):\n");
    double previous = 0;
    for (const auto& [ms, name] : medians) {
      std::printf("  %-22s %7.1f  +%5.1f\n", name.c_str(), ms, ms - previous);
      previous = ms;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::wstring installer = driver::WindowsPathFromUnix(VX_BENCH_INSTALLER);
  std::wstring traced = driver::WindowsPathFromUnix(VX_BENCH_TRACED);
  std::wstring bare = driver::WindowsPathFromUnix(VX_BENCH_BARE);
  // One start of each first, so that neither pays alone for cold caches.
  TimeToWindow(installer, kInstallerTitle);
  TimeToWindow(bare, kBareTitle);
  std::vector<double> a, b, t;
  Phases phases;
  for (int i = 0; i < rounds; ++i) {
    a.push_back(TimeToWindow(installer, kInstallerTitle).ms);
    b.push_back(TimeToWindow(bare, kBareTitle).ms);
    driver::TraceFile trace;
    Start tracedStart = TimeToWindow(traced, kInstallerTitle, {{L"VANTORIX_TRACE_FILE", trace.Path()}});
    t.push_back(tracedStart.ms);
    if (a.back() < 0 || b.back() < 0 || t.back() < 0) {
      std::printf("a window did not appear\n");
      return 1;
    }
    phases.Add(trace, tracedStart.startedAt);
  }
  double installerMs = Median(a), bareMs = Median(b);
  std::printf("window first shown, median of %d starts each:\n", rounds);
  std::printf("  installer    %8.1f ms\n", installerMs);
  std::printf("  bare window  %8.1f ms\n", bareMs);
  std::printf("  ratio        %8.2f (aim: 2.50 or less)\n", installerMs / bareMs);
  phases.Print(Median(t));
  return 0;
}
