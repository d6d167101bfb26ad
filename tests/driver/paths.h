#pragma once
// Paths between the Unix side (what CMake and ctest know) and Windows.
#include <string>

namespace driver {

// "/a/b" -> "Z:\a\b" (Wine's own mapping when it has one). A Windows path
// is returned unchanged.
std::wstring WindowsPathFromUnix(const std::string& unixPath);

// A new empty folder under the temporary folder, unique to this call.
std::wstring MakeFreshFolder(const std::wstring& prefix);
// A path in a fresh folder for a file that does not exist yet.
std::wstring FreshFilePath(const std::wstring& name);

std::wstring WideFromUtf8(const std::string& utf8);
std::string Utf8FromWide(const std::wstring& wide);

}  // namespace driver
