#pragma once
// The controls of one kit window as plain state: places, nesting, visible
// flags and pending visibility requests, and hit testing. No drawing here.
#include <cstddef>
#include <vector>

#include "kit/description.h"

namespace kit {

// Where a control stands in its window: its row in the description, which is
// also its place in the stacking order. Mouse state, raised events and what
// the window keeps for each control go by it; the scene alone turns a
// ControlId into one (IndexOf).
class SceneIndex {
 public:
  constexpr SceneIndex() = default;  // none: the window itself, or the bare background
  constexpr explicit SceneIndex(size_t at) : value_(static_cast<int>(at)) {}
  bool none() const { return value_ < 0; }
  size_t at() const { return static_cast<size_t>(value_); }
  bool operator==(SceneIndex o) const { return value_ == o.value_; }
  bool operator!=(SceneIndex o) const { return value_ != o.value_; }

 private:
  int value_ = -1;
};

// Every index of a scene, bottom to top, for a range-for.
class SceneIndices {
 public:
  class Iterator {
   public:
    explicit Iterator(size_t at) : at_(at) {}
    SceneIndex operator*() const { return SceneIndex(at_); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator!=(const Iterator& o) const { return at_ != o.at_; }

   private:
    size_t at_;
  };
  explicit SceneIndices(size_t count) : count_(count) {}
  Iterator begin() const { return Iterator(0); }
  Iterator end() const { return Iterator(count_); }

 private:
  size_t count_;
};

class Scene {
 public:
  struct Node {
    const ControlDescription* description;
    SceneIndex parent;  // none: the window
    bool visible;
    bool pending;  // a visibility request waits for the redraw pass
    bool requested;
    bool ticked;
  };

  // A control whose parent is not listed before it is the runtime's fatal
  // error, which names it.
  explicit Scene(const WindowDescription& window);

  size_t size() const { return nodes_.size(); }
  SceneIndices All() const { return SceneIndices(nodes_.size()); }
  SceneIndex IndexOf(ControlId id) const;  // none: no such control
  const Node& node(SceneIndex index) const { return nodes_[index.at()]; }
  ControlId id(SceneIndex index) const { return node(index).description->id; }
  Kind kind(SceneIndex index) const { return node(index).description->kind; }

  Rect Bounds(SceneIndex index) const;         // in window coordinates
  Rect VisibleBounds(SceneIndex index) const;  // Bounds clipped by every enclosing panel
  bool Shown(SceneIndex index) const;          // own flag and every enclosing panel's
  // The topmost shown control under the point, by creation order; none is
  // the bare background (the window-skin control catches nothing of its own).
  SceneIndex HitTest(int x, int y) const;

  // A visibility write is a request; a later one replaces it. The pass
  // applies them all at once and answers the controls that stopped showing.
  void RequestVisible(SceneIndex index, bool visible);
  bool OwnVisible(SceneIndex index) const;  // as last written
  bool HasPending() const;
  std::vector<SceneIndex> ApplyPending();

  void SetTicked(SceneIndex index, bool ticked) { nodes_[index.at()].ticked = ticked; }

 private:
  std::vector<Node> nodes_;
};

}  // namespace kit
