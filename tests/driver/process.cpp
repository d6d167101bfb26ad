/*
 * Starts a test program with CreateProcessW and owns its process handle, so a program still
 * running is terminated when its Process is destroyed or overwritten by a move. Start builds a
 * quoted command line, plus a full environment block made from the test's own environment and the
 * requested variables. It closes the thread handle at once and keeps only the process handle and
 * id. IsRunning, WaitForExit and Terminate all work through that handle.
 */
#include "tests/driver/process.h"

#include <map>

namespace driver {

namespace {

// Windows compares variable names without regard to case.
struct NoCase {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    // The TRUE argument makes the ordinal comparison ignore case. "Path" and "PATH" are then one
    // key, so an extra variable replaces the inherited one.
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_LESS_THAN;
  }
};

std::wstring EnvironmentBlock(const std::vector<std::pair<std::wstring, std::wstring>>& extra) {
  std::map<std::wstring, std::wstring, NoCase> vars;
  if (wchar_t* own = ::GetEnvironmentStringsW()) {
    for (const wchar_t* p = own; *p; p += wcslen(p) + 1) {
      std::wstring entry(p);
      // Entries such as "=C:=C:\" name per-drive folders: the name starts after the first '='.
      size_t eq = entry.find(L'=', 1);
      // An entry with no '=' after its first character is skipped.
      if (eq == std::wstring::npos) continue;
      vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    ::FreeEnvironmentStringsW(own);
  }
  // Extras are applied after the inherited variables, so they override them.
  for (const auto& [name, value] : extra) vars[name] = value;
  std::wstring block;
  for (const auto& [name, value] : vars) {
    block += name + L"=" + value;
    // Each entry ends with its own NUL. The map also puts the entries in sorted order.
    block += L'\0';
  }
  // The extra NUL closes the block: the block ends in two NULs.
  block += L'\0';
  return block;
}

}  // namespace

Process Process::Start(const LaunchOptions& options) {
  // The program path is quoted so that spaces in it do not split the first argument.
  std::wstring commandLine = L"\"" + options.exe + L"\"";
  if (!options.arguments.empty()) commandLine += L" " + options.arguments;
  std::wstring environment = EnvironmentBlock(options.environment);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (options.hidden) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
  }
  PROCESS_INFORMATION info{};
  Process process;
  // CreateProcessW takes a writable command-line buffer, hence data(). The flag is needed because
  // the environment block is wide.
  if (!::CreateProcessW(options.exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, environment.data(),
                        options.currentFolder.empty() ? nullptr : options.currentFolder.c_str(), &startup,
                        &info)) {
    process.error_ = ::GetLastError();
    return process;
  }
  // Wrapping the thread handle closes it on return; only the process handle is kept.
  UniqueHandle thread(info.hThread);
  process.process_.reset(info.hProcess);
  process.id_ = info.dwProcessId;
  return process;
}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    if (IsRunning()) Terminate();
    process_ = std::move(other.process_);
    // exchange leaves the source's id at 0, and the moved-from handle leaves nothing for the
    // source's destructor to terminate.
    id_ = std::exchange(other.id_, 0);
    error_ = other.error_;
  }
  return *this;
}

Process::~Process() {
  if (IsRunning()) Terminate();
}

bool Process::IsRunning() const {
  // A zero timeout only probes the handle: WAIT_TIMEOUT means the process has not ended yet.
  return process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Process::WaitForExit(Millis timeout) const {
  if (!process_) return std::nullopt;
  if (::WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
    return std::nullopt;
  DWORD code = 0;
  if (!::GetExitCodeProcess(process_.get(), &code)) return std::nullopt;
  return code;
}

void Process::Terminate() {
  // An empty Process has nothing to end. Otherwise the wait of up to 10 s lets the process end
  // before the caller goes on.
  if (!process_) return;
  ::TerminateProcess(process_.get(), 0xDEAD);
  ::WaitForSingleObject(process_.get(), 10000);
}

}  // namespace driver
