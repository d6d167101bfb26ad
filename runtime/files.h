#pragma once
// File-system commands. Paths are code page 936 texts; they reach the system
// converted to UTF-16, so they are right whatever the Windows locale. Each
// gives 0 on success, else the system's error code of the failing step.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/block.h"

// One folder level, with the security the parent passes on. A folder that
// exists already gives ERROR_ALREADY_EXISTS and is left as it is.
uint32_t CreateFolder(const char* path);

// Gives `path` the blocks, in order, as its content: one write per block
// straight from its stored bytes, sole access, normal attributes. A file that
// is not there yet is created in place. One that is there is replaced in one
// step by a new file written beside it, so a failed or short write leaves the
// old file whole; a read-only, hidden or system file, a folder, or a file that
// another opener holds is refused and stays unchanged. A file that could not
// be written whole is deleted again; no other file is touched.
uint32_t WriteBytesToFile(const char* path, std::initializer_list<const ByteBlock*> blocks);

// The paths, in the order they will be tried, of the next `count` new files
// that a replacement of `path` would write beside it; none is taken by asking.
std::vector<std::string> NextNewFilesBeside(const char* path, int count);
