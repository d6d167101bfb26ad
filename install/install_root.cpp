#include "install/install_root.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <vector>

#include "payload/payload_table.h"
#include "runtime/text.h"

namespace {

// A person may type an ideographic space as well.
bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\x3000'; }

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

bool HasBadCharacter(const std::wstring& name) {
  return std::any_of(name.begin(), name.end(), [](wchar_t c) { return c < 32 || std::wcschr(L"<>:\"|?*", c); });
}

bool StartsWithNoCase(const std::wstring& text, const wchar_t* prefix) {
  size_t n = std::wcslen(prefix);
  return text.size() >= n && _wcsnicmp(text.c_str(), prefix, n) == 0;
}

// The system opens a device for these names, whatever extension follows.
bool IsDeviceName(const std::wstring& name) {
  std::wstring base = name.substr(0, name.find(L'.'));
  while (!base.empty() && base.back() == L' ') base.pop_back();
  static const wchar_t* const kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  for (const wchar_t* device : kDevices)
    if (_wcsicmp(base.c_str(), device) == 0) return true;
  return base.size() == 4 && (StartsWithNoCase(base, L"COM") || StartsWithNoCase(base, L"LPT")) && base[3] >= L'1' &&
         base[3] <= L'9';
}

std::vector<std::wstring> SplitAtBackslashes(const std::wstring& text) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(L'\\', start)) != std::wstring::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The longest path that the install forms below a root. A folder must leave
// room for an 8.3 name (the system's limit less 12), a file need not.
int LongestPathBelowRoot() {
  static const int longest = [] {
    size_t n = 0;
    for (const char* folder : PayloadFolders) n = std::max(n, std::strlen(folder) + 12);
    for (const PayloadEntry& entry : PayloadTable) n = std::max(n, std::strlen(entry.path));
    return static_cast<int>(n);
  }();
  return longest;
}

CheckedRoot Problem(RootProblem problem) { return {problem, {}}; }

}  // namespace

int LongestInstallRoot() { return kSystemPathLimit - 1 - LongestPathBelowRoot(); }

CheckedRoot CheckInstallRoot(const char* typed) {
  std::wstring text = WideFromText(typed);
  size_t first = 0, last = text.size();
  while (first < last && IsSpace(text[first])) ++first;
  while (last > first && IsSpace(text[last - 1])) --last;
  text = text.substr(first, last - first);
  if (text.empty()) return Problem(RootProblem::Empty);
  // Every path is handed on in code page 936: a character lost there would
  // name another folder.
  if (text.find(static_cast<wchar_t>(kNotInCodePage)) != std::wstring::npos) return Problem(RootProblem::NotInCodePage);
  std::replace(text.begin(), text.end(), L'/', L'\\');
  if (StartsWithNoCase(text, L"\\\\?\\UNC\\"))
    text = L"\\\\" + text.substr(8);
  else if (StartsWithNoCase(text, L"\\\\?\\"))
    text = text.substr(4);

  // The part that names a drive or a share; ".." never climbs above it.
  std::wstring path;
  std::vector<std::wstring> names;
  if (text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == L':') {
    if (text.size() > 2 && text[2] != L'\\') return Problem(RootProblem::NotFullPath);
    path = {static_cast<wchar_t>(std::towupper(text[0])), L':'};
    names = SplitAtBackslashes(text.substr(2));
  } else if (StartsWithNoCase(text, L"\\\\")) {
    names = SplitAtBackslashes(text.substr(2));
    if (names.size() < 2 || names[0].empty() || names[1].empty() || names[0] == L"." || names[0] == L"?")
      return Problem(RootProblem::NotFullPath);
    if (HasBadCharacter(names[0]) || HasBadCharacter(names[1])) return Problem(RootProblem::BadCharacter);
    path = L"\\\\" + names[0] + L"\\" + names[1];
    names.erase(names.begin(), names.begin() + 2);
  } else {
    return Problem(RootProblem::NotFullPath);
  }

  std::vector<std::wstring> kept;
  for (std::wstring& name : names) {
    if (HasBadCharacter(name)) return Problem(RootProblem::BadCharacter);
    if (name == L"..") {
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    // The system drops trailing dots and spaces of a name; "." and "..." vanish.
    while (!name.empty() && (name.back() == L'.' || name.back() == L' ')) name.pop_back();
    if (name.empty()) continue;
    if (IsDeviceName(name)) return Problem(RootProblem::DeviceName);
    kept.push_back(name);
  }
  for (const std::wstring& name : kept) path += L"\\" + name;

  if (static_cast<int>(path.size()) > LongestInstallRoot()) return Problem(RootProblem::TooLong);
  OwnedText root(TextFromWide(path.c_str()));
  return {RootProblem::None, root.get()};
}
