#include "runtime/shell.h"

#include <windows.h>
#include <shlobj.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "runtime/check.h"
#include "runtime/code_page.h"
#include "runtime/handle.h"
#include "runtime/loaded_windows_internal.h"
#include "runtime/text.h"

char* GetSpecialFolder(int folder) {
  if (folder != kDesktopFolder) return nullptr;
  wchar_t path[MAX_PATH] = {};
  if (!VX_CHECK(::SHGetSpecialFolderPathW(nullptr, path, CSIDL_DESKTOPDIRECTORY, FALSE)) || !path[0]) return nullptr;
  std::wstring folderPath = path;
  if (folderPath.back() != L'\\') folderPath += L'\\';
  // A look-alike would name another folder: one that code page 936 cannot
  // hold is as good as unknown.
  ExactText text = ExactTextFromWide(folderPath.c_str());
  return text.substituted ? nullptr : CopyText(text.text.c_str());
}

bool CreateShortcut(const char* linkPath, const char* target) {
  ComPtr<IShellLinkW> link;
  if (!VX_CHECK_HR(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                      link.put_void())))
    return false;
  // A link without its target or its show command is not worth saving.
  if (!VX_CHECK_HR(link->SetPath(WideFromText(target).c_str())) || !VX_CHECK_HR(link->SetShowCmd(SW_SHOW)))
    return false;
  ComPtr<IPersistFile> file;
  if (!VX_CHECK_HR(link->QueryInterface(IID_IPersistFile, file.put_void()))) return false;
  std::wstring linkFile = WideFromText(linkPath) + L".lnk";
  return VX_CHECK_HR(file->Save(linkFile.c_str(), TRUE));
}

bool RunProgram(const char* program, bool wait) {
  std::wstring path = WideFromText(program);
  if (path.empty()) return false;
  // Quoted, so that the program sees its whole path as its name and no arguments.
  std::wstring commandLine = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!VX_CHECK(::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &info)))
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
  // Above 32 is success; below, the shell's error code.
  (void)VX_CHECK(reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, L"open", WideFromText(address).c_str(), nullptr, nullptr,
                                                     SW_SHOWNORMAL)) > 32);
}

namespace {

// The program's top-level windows, disabled while a modal dialog of the system
// runs; each gets its own enabled state back, however the dialog ends.
class DisabledWindows {
 public:
  DisabledWindows() {
    for (HWND window : LiveWindowHandles()) {
      if (!::IsWindow(window) || ::GetParent(window)) continue;
      windows_.push_back({window, ::IsWindowEnabled(window) != FALSE});
      ::EnableWindow(window, FALSE);
    }
  }
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;
  ~DisabledWindows() {
    for (const Disabled& d : windows_) ::EnableWindow(d.window, d.wasEnabled);
  }

 private:
  struct Disabled {
    HWND window;
    bool wasEnabled;
  };
  std::vector<Disabled> windows_;
};

// The dialog, with the program's windows disabled only while it runs; the
// windows that were foreground and active get that back afterwards.
UniqueCoTaskMemory<ITEMIDLIST> RunBrowseDialog(BROWSEINFOW& info) {
  HWND foreground = ::GetForegroundWindow();
  UniqueCoTaskMemory<ITEMIDLIST> item;
  {
    DisabledWindows disabled;
    item.reset(::SHBrowseForFolderW(&info));
  }
  if (foreground && ::IsWindow(foreground)) ::SetForegroundWindow(foreground);
  if (info.hwndOwner && ::IsWindow(info.hwndOwner)) ::SetActiveWindow(info.hwndOwner);
  return item;
}

}  // namespace

char* BrowseForFolder(const char* prompt) {
  HWND active = ::GetActiveWindow();
  if (active && !::IsWindow(active)) active = nullptr;
  std::wstring title = WideFromText(prompt);
  wchar_t displayName[MAX_PATH] = {};
  BROWSEINFOW info{};
  info.hwndOwner = active;
  info.pszDisplayName = displayName;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_EDITBOX;
  UniqueCoTaskMemory<ITEMIDLIST> item = RunBrowseDialog(info);
  // No item: cancelled. An item without a path (a virtual folder) is no failure either.
  wchar_t path[MAX_PATH] = {};
  if (!item || !::SHGetPathFromIDListW(item.get(), path) || !path[0]) return nullptr;
  return TextFromWide(path);
}
