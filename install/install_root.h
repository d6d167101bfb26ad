#pragma once
// The root that a person typed for a custom install, made into the full path
// under which every product path is joined, or the reason it cannot be one.
#include <string>

enum class RootProblem {
  None,
  Empty,            // nothing but spaces
  NotFullPath,      // relative, drive-relative or no path of a drive or share
  NotInCodePage,    // a character that code page 936 cannot hold (an emoji, Korean, â, µ)
  BadCharacter,     // < > : " | ? * or a control character
  DeviceName,       // CON, NUL, COM1, ... as a folder name
  TooLong,          // the longest product path would pass the system's limit
};

struct CheckedRoot {
  RootProblem problem = RootProblem::None;
  // Code page 936, when there is no problem: a drive root as "D:", otherwise
  // "D:\Games" or "\\server\share\Games", never with a trailing backslash.
  std::string path;
};

// The classic path limit of the system's file functions, terminator included.
constexpr int kSystemPathLimit = 260;

// Trims surrounding spaces, reads '/' as '\', drops a "\\?\" prefix, resolves
// "." and "..", and takes a bare drive ("C:") as that drive's root.
CheckedRoot CheckInstallRoot(const char* typed);

// The longest root that CheckInstallRoot accepts, in characters.
int LongestInstallRoot();
