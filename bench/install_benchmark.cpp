// Times the install of the whole payload table against a plain copy of the
// same 29 files with the system's copy call, side by side in one run, into a
// fresh tree and over a tree that is there already, and prints the ratios.
//   install_benchmark [FOLDER [ROUNDS]]     (default C:\vx-bench, 15 rounds)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "install/install_payload.h"
#include "payload/payload_table.h"
#include "runtime/text.h"
#include "tests/driver/files.h"

namespace {

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  ::QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double TimeInstall(const std::string& root, bool fresh) {
  if (fresh) driver::DeleteTree(WideFromText((root + "\\Vantorix").c_str()));
  double start = Now();
  InstallReport report = InstallPayload(root.c_str());
  double seconds = Now() - start;
  if (!report.Complete()) {
    std::fprintf(stderr, "install into %s failed: %s\n", root.c_str(), report.failures[0].path.c_str());
    std::exit(1);
  }
  return seconds;
}

// The same folders and files, copied by the system from an installed tree.
double TimeCopy(const std::string& from, const std::string& to, bool fresh) {
  if (fresh) driver::DeleteTree(WideFromText((to + "\\Vantorix").c_str()));
  double start = Now();
  for (const char* folder : PayloadFolders) ::CreateDirectoryW(WideFromText((to + folder).c_str()).c_str(), nullptr);
  for (const PayloadEntry& entry : PayloadTable) {
    std::wstring source = WideFromText((from + entry.path).c_str());
    std::wstring target = WideFromText((to + entry.path).c_str());
    if (!::CopyFileW(source.c_str(), target.c_str(), FALSE)) {
      std::fprintf(stderr, "copy of %s failed: %lu\n", entry.path, ::GetLastError());
      std::exit(1);
    }
  }
  return Now() - start;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "C:\\vx-bench";
  int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  std::string source = folder + "\\source", installed = folder + "\\install", copied = folder + "\\copy";
  for (const std::string& f : {folder, source, installed, copied}) ::CreateDirectoryW(WideFromText(f.c_str()).c_str(), nullptr);

  uint64_t bytes = 0;
  for (const PayloadEntry& entry : PayloadTable) bytes += entry.block->length;
  TimeInstall(source, true);  // the files that the copy reads
  std::printf("%llu bytes in %zu files, %d rounds of each, side by side\n", static_cast<unsigned long long>(bytes),
              kPayloadEntryCount, rounds);
  std::printf("%-26s %22s %22s %16s\n", "", "InstallPayload ms", "CopyFileW ms", "ratio");
  std::printf("%-26s %10s %11s %10s %11s %7s %8s\n", "", "median", "best", "median", "best", "median", "best");
  for (bool fresh : {true, false}) {
    TimeInstall(installed, fresh);  // warm both paths once
    TimeCopy(source, copied, fresh);
    std::vector<double> install, copy;
    // Alternating which goes first spreads the machine's other load evenly.
    for (int i = 0; i < rounds; ++i) {
      if (i % 2) copy.push_back(TimeCopy(source, copied, fresh));
      install.push_back(TimeInstall(installed, fresh));
      if (!(i % 2)) copy.push_back(TimeCopy(source, copied, fresh));
    }
    double a = Median(install), b = Median(copy);
    double bestA = *std::min_element(install.begin(), install.end());
    double bestB = *std::min_element(copy.begin(), copy.end());
    std::printf("%-26s %10.2f %11.2f %10.2f %11.2f %7.3f %8.3f\n", fresh ? "into a fresh tree" : "over the installed tree",
                a * 1000, bestA * 1000, b * 1000, bestB * 1000, a / b, bestA / bestB);
  }
  driver::DeleteTree(WideFromText(folder.c_str()));
  return 0;
}
