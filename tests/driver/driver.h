#pragma once
// End-to-end test driver: works a Windows program the way a person or a
// screen reader would, from Windows code (the same tests run on Windows).
// Everything is in namespace driver. Index:
//
// Waiting (wait.h): never sleep a fixed time, wait for a condition.
//   WaitUntil(predicate, timeout = kDefaultTimeout (30 s)) -> bool
//   Scaled(limit): a limit stretched for emulation (VX_WAIT_SCALE)
//
// Processes (process.h, installer.h):
//   Process::Start({exe, arguments, currentFolder, {{L"VAR", L"value"}}, hidden}) -> Process
//     (move-only; terminated on destruction if still running; false if it did not start)
//   process.Id(), IsRunning(), WaitForExit(timeout) -> optional<DWORD> exit code
//     (ExitProcess(-1) reads 0xFFFFFFFF), Terminate()
//   InstallerRun run;  // the traced installer with a fresh trace file
//   run.WaitForWindow() -> HWND titled kInstallerTitle; run.Proc(); run.Trace()
//   TracedInstallerPath(), ShippedInstallerPath()
//
// Trace file (trace_file.h): TraceFile trace; trace.Path(), Lines(), Count(line),
//   Contains(line), WaitForLine(line, timeout, times = 1), Text()
// Trace lines (trace_lines.h), from the controls' names, never their numbers:
//   EventLine(按钮_快速安装, kit::kReleaseEvent), EventLinePrefix(control),
//   ShownLine(选择目录, true), ShownBackground(trace) -> 1..3
//
// Windows (top_windows.h): WaitForTopWindow(pid, title), FindTopWindow(pid, title),
//   VisibleTopWindows(pid), AllTopWindows(pid), WindowText(hwnd) (WM_GETTEXT),
//   WindowClass, WindowRect, ToScreen(hwnd, x, y)
//
// Input (input.h), real SendInput; x, y are window coordinates (from the
// window's top-left corner; for the borderless installer, its client area):
//   MoveMouse, PressLeft, ReleaseLeft, Click, DoubleClick, RightClick (hwnd, x, y)
//   Drag(hwnd, x1, y1, x2, y2); MoveMouseOnScreen(x, y)
//   TypeText(L"any Unicode"), PressKey(VK_RETURN), PressChord({VK_CONTROL, 'A'})
//   A click gives the window keyboard focus. After input, wait for its effect.
//
// Message boxes (message_box.h):
//   WaitForMessageBox(pid) -> optional<MessageBoxView{box, title, text, icon}>
//   ClickOk(view) (real click)
//   CaptureBoxIcon(view), RenderSystemIcon(IDI_HAND, w, h): compare the two
//
// Screen (screen.h): CaptureWindow(hwnd), CaptureScreenRect(rect)
//   -> Image (BGRA); image.Pixel(x, y) -> Color{r, g, b}; ColorNear(a, b, tol);
//   CountDifferent(other, tol), SavePng(path), SaveForPerson(image, name)
//   Layered (per-pixel alpha) windows are captured as shown.
//
// Paths (paths.h): WindowsPathFromUnix("/x/y"), MakeFreshFolder(prefix),
//   FreshFilePath(name), WideFromUtf8, Utf8FromWide
//
// Files (files.h): FileExists, IsFolder, ReadWholeFile, WriteWholeFile,
//   FileEquals(path, bytes), FolderEntries, DeleteTree
// Installed tree (payload_tree.h): DifferenceFromPayload(root) -> "" or what
//   differs first; BytesOf(block), to compare a file with a block
// Shortcuts (shortcut.h): ReadShortcut(path) -> optional<Shortcut{target,
//   arguments, description, folder, show}>
// PE files (pe_image.h): PeImage(bytes).Headers() -> {valid, machine, magic,
//   subsystem, dll, imageEnd}; ImportedDlls(), Resource(type, id)
//
// Stand-ins (stand_ins.h): <build>/test-bin/xdg-open, first on the Unix PATH,
//   appends its arguments (e.g. "http://www.vantorix.com/") to the file named
//   by VX_OPENED_LOG, else to <build>/test-bin/opened.log. ctest gives each e2e
//   test program its own VX_OPENED_LOG: OpenedLogPath(), ClearOpenedLog().
//   Only the Unix environment of the test program reaches xdg-open, not an
//   environment block given to CreateProcessW.
#include "tests/driver/files.h"
#include "tests/driver/input.h"
#include "tests/driver/installer.h"
#include "tests/driver/message_box.h"
#include "tests/driver/paths.h"
#include "tests/driver/payload_tree.h"
#include "tests/driver/pe_image.h"
#include "tests/driver/process.h"
#include "tests/driver/screen.h"
#include "tests/driver/shortcut.h"
#include "tests/driver/stand_ins.h"
#include "tests/driver/top_windows.h"
#include "tests/driver/trace_file.h"
#include "tests/driver/trace_lines.h"
#include "tests/driver/wait.h"
