/*
 * Hands out blocks from the process heap and counts those still live. FreeBlock skips null and any
 * address in a read-only section of the program's own image, so constants may be passed to it like
 * owned blocks. A failed allocation ends the program through the runtime's fatal error.
 */
#include "runtime/memory.h"

#include <windows.h>

#include <cstdio>

#include "runtime/fatal.h"

namespace {

long g_liveBlocks = 0;

// True when address lies in a read-only section of the program's own image:
// that is where its constant texts and embedded blocks are.
bool InReadOnlySection(HMODULE module, const void* address) {
  // Walks the image's section headers, reached through its DOS and NT headers; writable sections
  // are skipped, so a writable global is not taken for a constant.
  auto* base = reinterpret_cast<const BYTE*>(module);
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  auto* p = static_cast<const BYTE*>(address);
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
    if (section->Characteristics & IMAGE_SCN_MEM_WRITE) continue;
    const BYTE* start = base + section->VirtualAddress;
    const BYTE* end = start + section->Misc.VirtualSize;
    if (p >= start && p < end) return true;
  }
  return false;
}

}  // namespace

bool IsProgramConstant(const void* address) {
  return address && InReadOnlySection(::GetModuleHandleW(nullptr), address);
}

void* AllocateBlock(size_t size) {
  // A zero size asks for one byte, so each call gets a real block to give back later.
  void* block = ::HeapAlloc(::GetProcessHeap(), 0, size ? size : 1);
  if (!block) {
    char message[64];
    std::snprintf(message, sizeof message, "分配 %u 字节内存失败!", static_cast<unsigned>(size));
    RaiseRuntimeError(kErrorGeneral, message);
  }
  ++g_liveBlocks;
  return block;
}

void FreeBlock(const void* block) {
  if (!block || IsProgramConstant(block)) return;
  ::HeapFree(::GetProcessHeap(), 0, const_cast<void*>(block));
  --g_liveBlocks;
}

long LiveBlockCount() { return g_liveBlocks; }
