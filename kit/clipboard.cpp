/*
 * Moves Unicode text to and from the system clipboard; each call opens the clipboard for the owner
 * window, and a guard closes it on every return path.
 */
#include "kit/clipboard.h"

#include <cstring>

#include "runtime/handle.h"

namespace kit {

void CopyToClipboard(HWND owner, const std::wstring& text) {
  if (!::OpenClipboard(owner)) return;
  ScopeGuard closed([] { ::CloseClipboard(); });
  if (!::EmptyClipboard()) return;
  // The byte count includes the terminator: 5 characters take (5 + 1) * 2 = 12 bytes.
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  UniqueGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) return;
  {
    LockedGlobalMemory target(memory.get());
    if (!target) return;
    std::memcpy(target.bytes(), text.c_str(), bytes);
  }
  // The clipboard owns the memory once it has taken it.
  if (::SetClipboardData(CF_UNICODETEXT, memory.get())) memory.release();
}

std::wstring PasteFromClipboard(HWND owner) {
  if (!::OpenClipboard(owner)) return {};
  ScopeGuard closed([] { ::CloseClipboard(); });
  HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  LockedGlobalMemory locked(data);
  if (!locked) return {};
  const auto* text = static_cast<const wchar_t*>(locked.bytes());
  // The length is capped by the block's size, so text without a terminator still stops at the
  // block's end.
  return std::wstring(text, ::wcsnlen(text, ::GlobalSize(data) / sizeof(wchar_t)));
}

}  // namespace kit
