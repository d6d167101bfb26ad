#include "kit/scene.h"

#include <cstdio>

#include "kit/kind_traits.h"
#include "runtime/fatal.h"
#include "runtime/trace.h"

namespace kit {

// A panel is created before its children: a child listed before its panel
// would have nothing to be placed in, clipped by or hidden with.
Scene::Scene(const WindowDescription& window) {
  nodes_.reserve(window.controlCount);
  for (size_t i = 0; i < window.controlCount; ++i) {
    const ControlDescription& c = window.controls[i];
    int parent = c.parent == kWindowItself ? -1 : IndexOf(c.parent);
    if (c.parent != kWindowItself && parent < 0) {
      char message[96];
      std::snprintf(message, sizeof message, "载入启动窗口失败：窗口组件 %d 的父组件 %d 不在它之前", c.id, c.parent);
      RaiseRuntimeError(kErrorGeneral, message);
    }
    nodes_.push_back({&c, parent, c.visible, false, c.visible, c.extras.ticked});
  }
}

int Scene::IndexOf(int id) const {
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].description->id == id) return static_cast<int>(i);
  return -1;
}

Rect Scene::Bounds(int index) const {
  const Node& n = nodes_[index];
  if (n.parent < 0) return n.description->place;
  Rect p = Bounds(n.parent);
  return n.description->place.Offset(p.left, p.top);
}

Rect Scene::VisibleBounds(int index) const {
  Rect r = Bounds(index);
  for (int p = nodes_[index].parent; p >= 0; p = nodes_[p].parent) r = r.Intersect(Bounds(p));
  return r;
}

bool Scene::Shown(int index) const {
  for (int i = index; i >= 0; i = nodes_[i].parent)
    if (!nodes_[i].visible) return false;
  return true;
}

int Scene::HitTest(int x, int y) const {
  for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
    if (Has(kind(i), kWindowSkin) || !Shown(i)) continue;
    if (VisibleBounds(i).Contains(x, y)) return i;
  }
  return -1;
}

void Scene::RequestVisible(int index, bool visible) {
  nodes_[index].pending = true;
  nodes_[index].requested = visible;
}

bool Scene::OwnVisible(int index) const {
  const Node& n = nodes_[index];
  return n.pending ? n.requested : n.visible;
}

bool Scene::HasPending() const {
  for (const Node& n : nodes_)
    if (n.pending) return true;
  return false;
}

std::vector<int> Scene::ApplyPending() {
  std::vector<bool> before(nodes_.size());
  for (size_t i = 0; i < nodes_.size(); ++i) before[i] = Shown(static_cast<int>(i));
  for (Node& n : nodes_) {
    if (n.pending && n.visible != n.requested) {
      n.visible = n.requested;
      VX_TRACE("shown %d %d", n.description->id, n.visible ? 1 : 0);
    }
    n.pending = false;
  }
  std::vector<int> hidden;
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (before[i] && !Shown(static_cast<int>(i))) hidden.push_back(static_cast<int>(i));
  return hidden;
}

}  // namespace kit
