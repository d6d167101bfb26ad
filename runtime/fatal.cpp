/*
 * Builds the fatal error text, shows it in a message box, and ends the program with code -1.
 */
#include "runtime/fatal.h"

#include <windows.h>

#include "runtime/code_page.h"
#include "runtime/end.h"
#include "runtime/trace.h"

std::string RuntimeErrorText(int code, const char* message) {
  std::string text = "运行时出错!\r\n\r\n";
  // A code of 0 leaves out the code line, and a null or empty message leaves out the message line.
  if (code != 0) text += "错误代码：" + std::to_string(code) + "\r\n\r\n";
  if (message && *message) text += std::string("错误信息：") + message + "\r\n";
  return text;
}

void RaiseRuntimeError(int code, const char* message) {
  VX_TRACE("fatal %d", code);
  std::wstring text = WideFromText(RuntimeErrorText(code, message).c_str());
  ::MessageBoxW(nullptr, text.c_str(), L"错误", MB_OK | MB_ICONSTOP);
  // Dropping the routines means EndProgram still destroys the windows and tells the support
  // libraries, but runs no end routine.
  DropEndRoutines();
  EndProgram(-1);
}
