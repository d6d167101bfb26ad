#include "kit/clipboard.h"

#include <cstring>
#include <memory>

namespace kit {
namespace {

class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) : open_(::OpenClipboard(owner) != FALSE) {}
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  ~OpenedClipboard() {
    if (open_) ::CloseClipboard();
  }
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

struct GlobalFreer {
  void operator()(void* memory) const { ::GlobalFree(memory); }
};

}  // namespace

void CopyToClipboard(HWND owner, const std::wstring& text) {
  OpenedClipboard clipboard(owner);
  if (!clipboard || !::EmptyClipboard()) return;
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  std::unique_ptr<void, GlobalFreer> memory(::GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) return;
  void* target = ::GlobalLock(memory.get());
  if (!target) return;
  std::memcpy(target, text.c_str(), bytes);
  ::GlobalUnlock(memory.get());
  // The clipboard owns the memory once it has taken it.
  if (::SetClipboardData(CF_UNICODETEXT, memory.get())) memory.release();
}

std::wstring PasteFromClipboard(HWND owner) {
  OpenedClipboard clipboard(owner);
  if (!clipboard) return {};
  HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  if (!data) return {};
  const wchar_t* text = static_cast<const wchar_t*>(::GlobalLock(data));
  if (!text) return {};
  std::wstring copy(text, ::wcsnlen(text, ::GlobalSize(data) / sizeof(wchar_t)));
  ::GlobalUnlock(data);
  return copy;
}

}  // namespace kit
