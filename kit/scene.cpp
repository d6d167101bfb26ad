/*
 * Builds one node per control of a window description, in creation order, and answers questions
 * about place, clipping, visibility and hit testing by walking parent links up to the window. Each
 * place is relative to its parent, so Bounds recurses upward, and Shown needs every ancestor's
 * flag. Visibility writes only mark a node pending until ApplyPending applies them all together.
 * ApplyPending compares shown state before and after to list the controls that stopped showing.
 * Because a parent must come first, every parent's index is lower than its child's.
 */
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
    SceneIndex parent;
    // A parent of kWindowItself leaves parent as none, which makes the control top level.
    if (c.parent.value != kWindowItself) {
      // Only the nodes pushed so far are searched, so a parent listed after its child is not
      // found.
      parent = IndexOf(c.parent);
      if (parent.none()) {
        char message[96];
        std::snprintf(message, sizeof message, "载入启动窗口失败：窗口组件 %d 的父组件 %d 不在它之前", c.id.value,
                      c.parent.value);
        RaiseRuntimeError(kErrorGeneral, message);
      }
    }
    // The requested value starts equal to visible, and pending starts false.
    nodes_.push_back({&c, parent, c.visible, false, c.visible, c.extras.ticked});
  }
}

// The search is linear from the bottom, so if ids repeat, the lowest index wins.
SceneIndex Scene::IndexOf(ControlId id) const {
  for (SceneIndex i : All())
    if (this->id(i) == id) return i;
  return {};
}

Rect Scene::Bounds(SceneIndex index) const {
  const Node& n = node(index);
  if (n.parent.none()) return n.description->place;
  Rect p = Bounds(n.parent);
  // For example, a child placed at (5, 5) in a panel at (10, 20) in the window lands at (15, 25).
  return n.description->place.Offset(p.left, p.top);
}

Rect Scene::VisibleBounds(SceneIndex index) const {
  Rect r = Bounds(index);
  // Intersecting with each ancestor's full bounds gives the same result as clipping by each
  // clipped parent in turn.
  for (SceneIndex p = node(index).parent; !p.none(); p = node(p).parent) r = r.Intersect(Bounds(p));
  return r;
}

// Only applied flags count here; a pending request has no effect until ApplyPending.
bool Scene::Shown(SceneIndex index) const {
  for (SceneIndex i = index; !i.none(); i = node(i).parent)
    if (!node(i).visible) return false;
  return true;
}

SceneIndex Scene::HitTest(int x, int y) const {
  // The search goes from the top down, because a later-created control stacks above earlier ones.
  // The post-decrement test also ends cleanly on an empty scene.
  for (size_t at = nodes_.size(); at-- > 0;) {
    SceneIndex i(at);
    if (Has(kind(i), kWindowSkin) || !Shown(i)) continue;
    if (VisibleBounds(i).Contains(x, y)) return i;
  }
  return {};
}

void Scene::RequestVisible(SceneIndex index, bool visible) {
  nodes_[index.at()].pending = true;
  nodes_[index.at()].requested = visible;
}

bool Scene::OwnVisible(SceneIndex index) const {
  const Node& n = node(index);
  return n.pending ? n.requested : n.visible;
}

bool Scene::HasPending() const {
  for (const Node& n : nodes_)
    if (n.pending) return true;
  return false;
}

std::vector<SceneIndex> Scene::ApplyPending() {
  // Shown state is taken for every node before any flag changes, so a hide applied to a panel can
  // be seen in its children.
  std::vector<bool> before(nodes_.size());
  for (SceneIndex i : All()) before[i.at()] = Shown(i);
  for (Node& n : nodes_) {
    // Pending is cleared even when the request equals the current flag.
    if (n.pending && n.visible != n.requested) {
      n.visible = n.requested;
      VX_TRACE("shown %d %d", n.description->id.value, n.visible ? 1 : 0);
    }
    n.pending = false;
  }
  std::vector<SceneIndex> hidden;
  // A control whose own flag never changed is still listed when an enclosing panel stopped
  // showing.
  for (SceneIndex i : All())
    if (before[i.at()] && !Shown(i)) hidden.push_back(i);
  return hidden;
}

}  // namespace kit
