#include "tests/e2e/flow_support.h"

#include <shlobj.h>
#include <tlhelp32.h>

#include "runtime/handle.h"

namespace flow {

namespace {
// Where these tests install; each is removed before and after a test.
const std::wstring kInstallRoots[] = {L"C:\\Vantorix", L"C:\\!Vx Chosen", L"C:\\VxTyped"};

// Ends the installed program wherever these tests installed it.
void KillInstalledPrograms() {
  UniqueHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry)) {
    if (_wcsicmp(entry.szExeFile, L"VxBox.exe") != 0) continue;
    UniqueHandle process(
        ::OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, entry.th32ProcessID));
    if (!process) continue;
    // Only copies started from these tests' install folders: other tests run
    // the sample program from folders of their own at the same time.
    wchar_t image[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (!::QueryFullProcessImageNameW(process.get(), 0, image, &size)) continue;
    std::wstring path = image;
    bool ours = false;
    for (const std::wstring& root : kInstallRoots) ours |= _wcsnicmp(path.c_str(), root.c_str(), root.size()) == 0;
    if (!ours) continue;
    ::TerminateProcess(process.get(), 0);
    ::WaitForSingleObject(process.get(), 10000);
  }
}

std::wstring DesktopFolder() {
  wchar_t path[MAX_PATH] = {};
  ::SHGetSpecialFolderPathW(nullptr, path, CSIDL_DESKTOPDIRECTORY, FALSE);
  std::wstring folder = path;
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return folder;
}

}  // namespace

std::wstring ShortcutPath() { return DesktopFolder() + L"\\Vantorix.lnk"; }

std::wstring InstallerFolder() {
  std::wstring exe = driver::TracedInstallerPath();
  return exe.substr(0, exe.rfind(L'\\'));
}

void CleanInstallTargets() {
  KillInstalledPrograms();
  for (const std::wstring& root : kInstallRoots) driver::DeleteTree(root);
  ::DeleteFileW(ShortcutPath().c_str());
  driver::ClearOpenedLog();
}

bool AnyProductFileUnder(const std::wstring& root) {
  return driver::FileExists(root + L"\\Vantorix");
}

bool PutReadOnlyConfigInTheWay() {
  return ::CreateDirectoryW(L"C:\\Vantorix", nullptr) &&
         driver::WriteWholeFile(kConfigInTheWay, kConfigInTheWayHolds) &&
         ::SetFileAttributesW(kConfigInTheWay, FILE_ATTRIBUTE_READONLY);
}

}  // namespace flow
