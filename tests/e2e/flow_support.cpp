#include "tests/e2e/flow_support.h"

#include <shlobj.h>
#include <tlhelp32.h>

#include "payload/payload_table.h"
#include "runtime/handle.h"
#include "runtime/text.h"

namespace flow {

namespace {
// Where these tests install; each is removed before and after a test.
const std::wstring kInstallRoots[] = {L"C:\\Vantorix", L"C:\\!Vx Chosen", L"C:\\VxTyped"};
}  // namespace

void DeleteTree(const std::wstring& path) {
  DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  ::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    ::DeleteFileW(path.c_str());
    return;
  }
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW((path + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") DeleteTree(path + L"\\" + name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
  }
  ::RemoveDirectoryW(path.c_str());
}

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

std::wstring ShortcutPath() { return DesktopFolder() + L"\\Vantorix.lnk"; }

std::wstring InstallerFolder() {
  std::wstring exe = driver::TracedInstallerPath();
  return exe.substr(0, exe.rfind(L'\\'));
}

void CleanInstallTargets() {
  KillInstalledPrograms();
  for (const std::wstring& root : kInstallRoots) DeleteTree(root);
  ::DeleteFileW(ShortcutPath().c_str());
  driver::ClearOpenedLog();
}

namespace {
bool FolderIsEmpty(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW((path + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool empty = true;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") empty = false;
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return empty;
}
}  // namespace

bool TreeMatchesPayload(const std::wstring& root, std::string* why) {
  for (const char* folder : PayloadFolders) {
    std::wstring path = root + WideFromText(folder);
    DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      *why = "missing folder " + driver::Utf8FromWide(path);
      return false;
    }
  }
  for (const wchar_t* empty : {L"Frame", L"Interface", L"Load", L"Skin"}) {
    if (!FolderIsEmpty(root + L"\\Vantorix\\Data\\" + empty)) {
      *why = "not empty: " + driver::Utf8FromWide(empty);
      return false;
    }
  }
  for (const PayloadEntry& entry : PayloadTable) {
    std::wstring path = root + WideFromText(entry.path);
    std::string bytes = driver::ReadWholeFile(path);
    if (bytes.size() != entry.block->length ||
        bytes.compare(0, bytes.size(), reinterpret_cast<const char*>(entry.block->Bytes()), entry.block->length) != 0) {
      *why = "differs: " + driver::Utf8FromWide(path);
      return false;
    }
  }
  return true;
}

bool AnyProductFileUnder(const std::wstring& root) {
  return ::GetFileAttributesW((root + L"\\Vantorix").c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool WaitShown(const driver::TraceFile& trace, int control, bool shown) {
  return trace.WaitForLine("shown " + std::to_string(control) + (shown ? " 1" : " 0"));
}

}  // namespace flow
