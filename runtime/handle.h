#pragma once
// Move-only owners for system handles and COM pointers: one template, then one
// line per kind; a scope guard for a pairing that no kind fits. Copying is
// impossible, so nothing is closed twice.
#include <windows.h>
#include <objbase.h>

#include <utility>

// Traits give the invalid value and the release call of one kind of handle.
template <class Traits>
class UniqueResource {
 public:
  using T = typename Traits::Type;
  UniqueResource() = default;
  explicit UniqueResource(T value) : value_(value) {}
  UniqueResource(const UniqueResource&) = delete;
  UniqueResource& operator=(const UniqueResource&) = delete;
  UniqueResource(UniqueResource&& other) noexcept : value_(other.release()) {}
  UniqueResource& operator=(UniqueResource&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~UniqueResource() { reset(); }

  T get() const { return value_; }
  explicit operator bool() const { return value_ != Traits::Invalid(); }
  T release() { return std::exchange(value_, Traits::Invalid()); }
  // For out-parameters: frees what is held, then gives the address to fill.
  T* put() {
    reset();
    return &value_;
  }
  void reset(T value = Traits::Invalid()) {
    T old = std::exchange(value_, value);
    if (old != Traits::Invalid()) Traits::Close(old);
  }

 private:
  T value_ = Traits::Invalid();
};

namespace handle_detail {
template <class H, void (*CloseFn)(H)>
struct NullInvalid {
  using Type = H;
  static H Invalid() { return nullptr; }
  static void Close(H h) { CloseFn(h); }
};
inline void CloseKernel(HANDLE h) { ::CloseHandle(h); }
inline void DeleteGdi(HGDIOBJ h) { ::DeleteObject(h); }
inline void DeleteBitmapHandle(HBITMAP h) { ::DeleteObject(h); }
inline void DeleteMemoryDc(HDC h) { ::DeleteDC(h); }
inline void ReleaseScreenDc(HDC h) { ::ReleaseDC(nullptr, h); }
inline void FreeGlobal(HGLOBAL h) { ::GlobalFree(h); }
inline void UnloadModule(HMODULE h) { ::FreeLibrary(h); }
inline void Unhook(HHOOK h) { ::UnhookWindowsHookEx(h); }
inline void CloseFind(HANDLE h) { ::FindClose(h); }
template <class T>
void FreeLocal(T* p) {
  ::LocalFree(p);
}
template <class T>
void FreeCoTask(T* p) {
  ::CoTaskMemFree(p);
}
// Puts the previously selected object back into its DC.
struct Selection {
  HDC dc;
  HGDIOBJ old;
  // A failed selection displaced nothing: there is nothing to put back.
  bool operator!=(const Selection& other) const { return old != other.old; }
};
struct SelectionTraits {
  using Type = Selection;
  static Selection Invalid() { return {nullptr, nullptr}; }
  static void Close(Selection s) { ::SelectObject(s.dc, s.old); }
};
// A global memory block and where its lock put it.
struct LockedBlock {
  HGLOBAL memory;
  void* bytes;
  // A failed lock holds nothing: there is nothing to unlock.
  bool operator!=(const LockedBlock& other) const { return bytes != other.bytes; }
};
struct GlobalLockTraits {
  using Type = LockedBlock;
  static LockedBlock Invalid() { return {nullptr, nullptr}; }
  static void Close(LockedBlock l) { ::GlobalUnlock(l.memory); }
};
// Handles that the system gives as INVALID_HANDLE_VALUE, not null, on failure.
template <void (*CloseFn)(HANDLE)>
struct InvalidHandleValue {
  using Type = HANDLE;
  static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(HANDLE h) { CloseFn(h); }
};
}  // namespace handle_detail

using UniqueHandle = UniqueResource<handle_detail::NullInvalid<HANDLE, handle_detail::CloseKernel>>;
using UniqueFileHandle = UniqueResource<handle_detail::InvalidHandleValue<handle_detail::CloseKernel>>;
using UniqueFindHandle = UniqueResource<handle_detail::InvalidHandleValue<handle_detail::CloseFind>>;
using UniqueGdiObject = UniqueResource<handle_detail::NullInvalid<HGDIOBJ, handle_detail::DeleteGdi>>;
using UniqueBitmap = UniqueResource<handle_detail::NullInvalid<HBITMAP, handle_detail::DeleteBitmapHandle>>;
using UniqueMemoryDc = UniqueResource<handle_detail::NullInvalid<HDC, handle_detail::DeleteMemoryDc>>;
using ScreenDc = UniqueResource<handle_detail::NullInvalid<HDC, handle_detail::ReleaseScreenDc>>;
using UniqueGlobalMemory = UniqueResource<handle_detail::NullInvalid<HGLOBAL, handle_detail::FreeGlobal>>;
using UniqueModule = UniqueResource<handle_detail::NullInvalid<HMODULE, handle_detail::UnloadModule>>;
using UniqueHook = UniqueResource<handle_detail::NullInvalid<HHOOK, handle_detail::Unhook>>;
// Memory that the system allocated for the caller: LocalAlloc (FormatMessage's
// buffer) or the COM task allocator (the shell's item lists).
template <class T>
using UniqueLocalMemory = UniqueResource<handle_detail::NullInvalid<T*, handle_detail::FreeLocal<T>>>;
template <class T>
using UniqueCoTaskMemory = UniqueResource<handle_detail::NullInvalid<T*, handle_detail::FreeCoTask<T>>>;

// An object selected into a DC; the one it displaced goes back when it goes.
class SelectedObject : public UniqueResource<handle_detail::SelectionTraits> {
 public:
  SelectedObject() = default;
  SelectedObject(HDC dc, HGDIOBJ object) : UniqueResource({dc, ::SelectObject(dc, object)}) {}
};

// A global memory block locked in place; unlocked once, when its owner goes.
class LockedGlobalMemory : public UniqueResource<handle_detail::GlobalLockTraits> {
 public:
  LockedGlobalMemory() = default;
  explicit LockedGlobalMemory(HGLOBAL memory) : UniqueResource({memory, ::GlobalLock(memory)}) {}
  void* bytes() const { return get().bytes; }
};

// A COM interface pointer, released once.
template <class I>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      reset();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  ~ComPtr() { reset(); }

  I* get() const { return p_; }
  I* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // For out-parameters: releases what is held, then gives its address.
  I** put() {
    reset();
    return &p_;
  }
  void** put_void() { return reinterpret_cast<void**>(put()); }
  void reset() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }

 private:
  I* p_ = nullptr;
};

// Runs `undo` once, when the scope that holds the guard ends: for a call that
// another undoes and that no owner above holds (a clipboard opened, a folder
// moved away for a while).
template <class F>
class ScopeGuard {
 public:
  explicit ScopeGuard(F undo) : undo_(std::move(undo)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ScopeGuard(ScopeGuard&& other) noexcept : undo_(std::move(other.undo_)), armed_(std::exchange(other.armed_, false)) {}
  ScopeGuard& operator=(ScopeGuard&&) = delete;
  ~ScopeGuard() {
    if (armed_) undo_();
  }

 private:
  F undo_;
  bool armed_ = true;
};
