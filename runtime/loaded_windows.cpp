/*
 * Keeps the window templates handed in by SetWindowTemplates and a list of loaded windows whose
 * entries own their objects. A window whose system window is gone is marked dead, not removed, and
 * lookups skip it. The last one reported destroyed posts the quit message. DestroyLoadedWindows
 * tears down the remaining system windows before freeing every object.
 */
#include "runtime/loaded_windows.h"

#include <vector>

#include "runtime/loaded_windows_internal.h"

namespace {

struct Entry {
  int id;
  std::unique_ptr<LoadedWindow> window;
  // Cleared by NotifyWindowDestroyed; the entry and its object stay until DestroyLoadedWindows, so
  // pointers already handed out stay valid.
  bool alive;
};

// Borrowed, not copied: the array must outlive every lookup.
const WindowTemplate* g_templates = nullptr;
size_t g_templateCount = 0;
std::vector<Entry> g_loaded;

}  // namespace

void SetWindowTemplates(const WindowTemplate* templates, size_t count) {
  g_templates = templates;
  g_templateCount = count;
}

const WindowTemplate* FindWindowTemplate(int window) {
  for (size_t i = 0; i < g_templateCount; ++i)
    if (g_templates[i].window == window) return &g_templates[i];
  return nullptr;
}

LoadedWindow* AddLoadedWindow(int id, std::unique_ptr<LoadedWindow> window) {
  g_loaded.push_back({id, std::move(window), true});
  return g_loaded.back().window.get();
}

LoadedWindow* FindLiveWindow(int window) {
  for (Entry& e : g_loaded)
    if (e.id == window && e.alive) return e.window.get();
  return nullptr;
}

bool AnyWindowAlive() {
  for (const Entry& e : g_loaded)
    if (e.alive) return true;
  return false;
}

std::vector<HWND> LiveWindowHandles() {
  std::vector<HWND> handles;
  for (const Entry& e : g_loaded)
    if (e.alive) handles.push_back(e.window->Handle());
  return handles;
}

void NotifyWindowDestroyed(const LoadedWindow* window) {
  for (Entry& e : g_loaded)
    if (e.window.get() == window) e.alive = false;
  if (!AnyWindowAlive()) ::PostQuitMessage(0);
}

void DestroyLoadedWindows() {
  for (Entry& e : g_loaded)
    if (e.alive && ::IsWindow(e.window->Handle())) ::DestroyWindow(e.window->Handle());
  // Objects go only after every system window is gone: a destroyed window
  // may still reach its object while it is being torn down.
  g_loaded.clear();
}
