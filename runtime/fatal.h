#pragma once
// The runtime's fatal error: a message box without owner, then the end with -1.
#include <string>

enum RuntimeErrorCode {
  kErrorGeneral = 0,
  kErrorIndexAboveCount = 1,
  kErrorIndexBelowOne = 4,
};

// The box's text, code page 936, built exactly as the runtime shows it.
std::string RuntimeErrorText(int code, const char* message);

[[noreturn]] void RaiseRuntimeError(int code, const char* message);
