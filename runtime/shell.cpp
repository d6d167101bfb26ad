#include "runtime/shell.h"

#include <windows.h>
#include <shlobj.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "runtime/handle.h"
#include "runtime/registry_internal.h"
#include "runtime/text.h"

char* GetSpecialFolder(int folder) {
  if (folder != kDesktopFolder) return nullptr;
  wchar_t path[MAX_PATH] = {};
  if (!::SHGetSpecialFolderPathW(nullptr, path, CSIDL_DESKTOPDIRECTORY, FALSE) || !path[0]) return nullptr;
  std::wstring folderPath = path;
  if (folderPath.back() != L'\\') folderPath += L'\\';
  return TextFromWide(folderPath.c_str());
}

bool CreateShortcut(const char* linkPath, const char* target, const char* description,
                    const char* arguments, const char* workingFolder) {
  ComPtr<IShellLinkW> link;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.put_void())))
    return false;
  link->SetPath(WideFromText(target).c_str());
  link->SetShowCmd(SW_SHOW);
  if (!IsEmptyText(description)) link->SetDescription(WideFromText(description).c_str());
  if (!IsEmptyText(arguments)) link->SetArguments(WideFromText(arguments).c_str());
  if (!IsEmptyText(workingFolder)) link->SetWorkingDirectory(WideFromText(workingFolder).c_str());
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.put_void()))) return false;
  std::wstring linkFile = WideFromText(linkPath) + L".lnk";
  return SUCCEEDED(file->Save(linkFile.c_str(), TRUE));
}

bool RunProgram(const char* program, bool wait) {
  std::wstring path = WideFromText(program);
  if (path.empty()) return false;
  // Quoted, so that the program sees its whole path as its name and no arguments.
  std::wstring commandLine = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
    return false;
  UniqueHandle process(info.hProcess);
  UniqueHandle thread(info.hThread);
  if (wait)
    ::WaitForSingleObject(process.get(), INFINITE);
  else
    ::WaitForInputIdle(process.get(), 1000);
  return true;
}

void OpenWebAddress(const char* address) {
  ::ShellExecuteW(nullptr, L"open", WideFromText(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

namespace {

// Frees an item identifier with the shell's allocator.
void FreeItem(LPITEMIDLIST item) {
  ComPtr<IMalloc> malloc;
  if (SUCCEEDED(::SHGetMalloc(malloc.put()))) malloc->Free(item);
}

}  // namespace

char* BrowseForFolder(const char* prompt, bool includeFiles) {
  char* result = nullptr;

  HWND active = ::GetActiveWindow();
  if (active && !::IsWindow(active)) active = nullptr;
  HWND foreground = ::GetForegroundWindow();
  struct Disabled {
    HWND window;
    bool wasEnabled;
  };
  std::vector<Disabled> disabled;
  for (HWND window : LiveWindowHandles()) {
    if (!::IsWindow(window) || ::GetParent(window)) continue;
    disabled.push_back({window, ::IsWindowEnabled(window) != FALSE});
    ::EnableWindow(window, FALSE);
  }

  std::wstring title = WideFromText(prompt);
  wchar_t displayName[MAX_PATH] = {};
  BROWSEINFOW info{};
  info.hwndOwner = active;
  info.pszDisplayName = displayName;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_EDITBOX | (includeFiles ? BIF_BROWSEINCLUDEFILES : 0);
  LPITEMIDLIST item = ::SHBrowseForFolderW(&info);

  for (const Disabled& d : disabled) ::EnableWindow(d.window, d.wasEnabled);
  if (foreground && ::IsWindow(foreground)) ::SetForegroundWindow(foreground);
  if (active && ::IsWindow(active)) ::SetActiveWindow(active);

  if (item) {
    wchar_t path[MAX_PATH] = {};
    if (::SHGetPathFromIDListW(item, path) && path[0]) result = TextFromWide(path);
    FreeItem(item);
  }
  return result;
}
