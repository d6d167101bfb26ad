#pragma once
// A shell link (.lnk) read back as the shell reads it.
#include <optional>
#include <string>

namespace driver {

struct Shortcut {
  std::wstring target;
  std::wstring arguments;
  std::wstring description;
  std::wstring folder;  // the working folder
  int show = -1;        // the show command, as the file's header stores it
};

// nullopt when the file cannot be loaded as a link.
std::optional<Shortcut> ReadShortcut(const std::wstring& path);

}  // namespace driver
