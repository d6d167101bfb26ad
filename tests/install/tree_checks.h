#pragma once
// Looking at an installed tree on disk, for the install tests.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/block.h"

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path);
bool WriteWholeFile(const std::wstring& path, const std::string& bytes);
bool FileEquals(const std::wstring& path, const ByteBlock* block);
bool FileEquals(const std::wstring& path, const std::string& bytes);
bool IsFolder(const std::wstring& path);
// Names in a folder, "." and ".." left out.
std::vector<std::wstring> FolderEntries(const std::wstring& folder);
// Deletes a tree whatever the attributes of its files.
void RemoveTree(const std::wstring& path);
// The new files that the file command makes before putting them in place.
std::vector<std::wstring> LeftOverNewFiles(const std::wstring& productFolder);
std::wstring Wide(const std::string& text);  // code page 936 to UTF-16
