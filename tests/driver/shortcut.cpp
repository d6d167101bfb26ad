/*
 * Reads a .lnk file into a Shortcut. It loads the file through the shell's IShellLinkW and
 * IPersistFile inside a COM session that lasts for the call, then reads the show command straight
 * from the file's bytes. A failure to create the link object or to load the file gives nullopt.
 * Text fields start from zeroed buffers, so a getter that writes nothing leaves its field empty.
 */
#include "tests/driver/shortcut.h"

#include <windows.h>
#include <shlobj.h>

#include "runtime/handle.h"
#include "tests/driver/files.h"

namespace driver {

namespace {
class ComSession {
 public:
  // ok_ is true only when CoInitialize succeeded, so that CoUninitialize runs only to balance a
  // successful call.
  ComSession() : ok_(SUCCEEDED(::CoInitialize(nullptr))) {}
  ~ComSession() {
    if (ok_) ::CoUninitialize();
  }
  ComSession(const ComSession&) = delete;
  ComSession& operator=(const ComSession&) = delete;

 private:
  bool ok_;
};

using Getter = HRESULT (STDMETHODCALLTYPE IShellLinkW::*)(LPWSTR, int);
// A member-function pointer lets one helper read every getter that shares this signature.
std::wstring Field(IShellLinkW* link, Getter get) {
  wchar_t text[MAX_PATH] = {};
  (link->*get)(text, MAX_PATH);
  return text;
}
}  // namespace

std::optional<Shortcut> ReadShortcut(const std::wstring& path) {
  ComSession com;
  ComPtr<IShellLinkW> link;
  ComPtr<IPersistFile> file;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.put_void())) ||
      FAILED(link->QueryInterface(IID_IPersistFile, file.put_void())) || FAILED(file->Load(path.c_str(), STGM_READ)))
    return std::nullopt;
  Shortcut shortcut;
  wchar_t target[MAX_PATH] = {};
  // GetPath takes extra arguments, so it does not fit Getter and is called directly.
  link->GetPath(target, MAX_PATH, nullptr, 0);
  shortcut.target = target;
  shortcut.arguments = Field(link.get(), &IShellLinkW::GetArguments);
  shortcut.description = Field(link.get(), &IShellLinkW::GetDescription);
  shortcut.folder = Field(link.get(), &IShellLinkW::GetWorkingDirectory);
  // Wine's reader does not give the show command back: read the header's field.
  std::string bytes = ReadWholeFile(path);
  // Only one byte is read. A file too short to hold it leaves show at -1.
  if (bytes.size() > 0x3C) shortcut.show = static_cast<unsigned char>(bytes[0x3C]);
  return shortcut;
}

}  // namespace driver
