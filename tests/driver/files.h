#pragma once
// Files and folders on the (Wine) drive, as tests look at and clean them.
#include <string>
#include <string_view>
#include <vector>

namespace driver {

bool FileExists(const std::wstring& path);  // a file or a folder
bool IsFolder(const std::wstring& path);
// The whole file as bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::wstring& path);
// Creates or replaces the file; false when it cannot be written whole.
bool WriteWholeFile(const std::wstring& path, std::string_view bytes);
// The file exists and holds exactly these bytes.
bool FileEquals(const std::wstring& path, std::string_view bytes);
// Names in a folder, "." and ".." left out; empty when it cannot be read.
std::vector<std::wstring> FolderEntries(const std::wstring& folder);
// Deletes a file or a whole tree, whatever the attributes of what it holds.
void DeleteTree(const std::wstring& path);

}  // namespace driver
