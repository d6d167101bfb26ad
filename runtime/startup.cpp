#include "runtime/startup.h"

#include <windows.h>

#include <string>

#include "runtime/check.h"
#include "runtime/end.h"
#include "runtime/fatal.h"
#include "runtime/loaded_windows_internal.h"
#include "runtime/memory.h"
#include "runtime/ole.h"
#include "runtime/trace.h"

namespace {

int g_quitCode = 0;

void MakeProgramFolderCurrent() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = VX_CHECK(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    if (n == 0) return;
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  size_t cut = path.rfind(L'\\');
  if (cut == std::wstring::npos) return;
  path.resize(cut);
  // A program at a drive's top: "C:" alone would mean that drive's current folder.
  if (path.size() == 2 && path[1] == L':') path += L'\\';
  VX_CHECK(::SetCurrentDirectoryW(path.c_str()));
}

// The traced build's last word on every end: what the runtime's memory still holds.
void TraceLiveBlocks() { VX_TRACE("end live-blocks %ld", LiveBlockCount()); }

}  // namespace

void InitRuntime(const WindowTemplate* templates, size_t count) {
  VX_PHASE("runtime");
  SetWindowsEnd(DestroyLoadedWindows);
  // Registered ahead of every support library, so told of the end after them.
  RegisterSupportLibraryEnd(TraceLiveBlocks);
  StartOle();
  RegisterSupportLibraryEnd(EndOle);
  VX_PHASE("ole");
  MakeProgramFolderCurrent();
  if (!templates || count == 0) RaiseRuntimeError(kErrorGeneral, "载入窗口模板数据段出错!");
  SetWindowTemplates(templates, count);
}

void LoadStartWindow(int window) {
  const WindowTemplate* description = FindWindowTemplate(window);
  VX_PHASE("load-window");
  std::unique_ptr<LoadedWindow> created = description ? description->create() : nullptr;
  if (!created) RaiseRuntimeError(kErrorGeneral, "载入启动窗口失败");
  VX_PHASE("window-created");
  LoadedWindow* loaded = AddLoadedWindow(window, std::move(created));
  loaded->RaiseCreated();
  VX_PHASE("created-handler");
  loaded->Show();
  VX_PHASE("shown");
}

void RunMessageLoop() {
  if (!AnyWindowAlive()) return;
  MSG msg{};  // read below also when the first GetMessageW fails
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  if (msg.message == WM_QUIT) g_quitCode = static_cast<int>(msg.wParam);
}

int RunApplication(int (*startProgram)()) {
  VX_PHASE("main");
  [[maybe_unused]] int result = startProgram();
  VX_TRACE("start-program-returned %d", result);
  RunEndSequence();
  VX_TRACE("exit %d", g_quitCode);
  return g_quitCode;
}
