#pragma once
// The controls of one kit window as plain state: places, nesting, visible
// flags and pending visibility requests, and hit testing. No drawing here.
#include <vector>

#include "kit/description.h"

namespace kit {

class Scene {
 public:
  struct Node {
    const ControlDescription* description;
    int parent;  // index, or -1 for the window
    bool visible;
    bool pending;  // a visibility request waits for the redraw pass
    bool requested;
    bool ticked;
  };

  explicit Scene(const WindowDescription& window);

  size_t size() const { return nodes_.size(); }
  int IndexOf(int id) const;  // -1: no such control
  const Node& node(int index) const { return nodes_[index]; }
  Kind kind(int index) const { return nodes_[index].description->kind; }

  Rect Bounds(int index) const;  // in window coordinates
  Rect VisibleBounds(int index) const;  // Bounds clipped by every enclosing panel
  bool Shown(int index) const;   // own flag and every enclosing panel's
  // The topmost shown control under the point, by creation order; -1 is the
  // bare background (the window-skin control catches nothing of its own).
  int HitTest(int x, int y) const;

  // A visibility write is a request; a later one replaces it. The pass
  // applies them all at once and answers the controls that stopped showing.
  void RequestVisible(int index, bool visible);
  bool OwnVisible(int index) const;  // as last written
  bool HasPending() const;
  std::vector<int> ApplyPending();

  void SetTicked(int index, bool ticked) { nodes_[index].ticked = ticked; }

 private:
  std::vector<Node> nodes_;
};

}  // namespace kit
