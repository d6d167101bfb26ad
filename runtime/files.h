#pragma once
// File-system commands. Paths are code page 936 texts; they reach the system
// converted to UTF-16, so they are right whatever the Windows locale. Each
// gives 0 on success, else the system's error code of the failing step.
#include <cstdint>
#include <initializer_list>

#include "runtime/block.h"

// One folder level, with the security the parent passes on. A folder that
// exists already gives ERROR_ALREADY_EXISTS and is left as it is.
uint32_t CreateFolder(const char* path);

// Puts a file whose content is the blocks, in order, in place of `path`.
// The bytes go to a new file of its own in the same folder (sole access,
// normal attributes, one write per block straight from its stored bytes),
// which then takes the place of the old file in one step. So a failed or
// short write leaves the old file whole and removes the new one; a read-only,
// hidden or system file, a folder, or a file that another opener holds, is
// refused and stays unchanged. No other file is touched.
uint32_t WriteBytesToFile(const char* path, std::initializer_list<const ByteBlock*> blocks);
