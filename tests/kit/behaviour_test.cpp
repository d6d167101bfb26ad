// The mouse state table of kit/mouse_behaviour.h, case by case, and the
// visibility requests that wait for the redraw pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/mouse_behaviour.h"
#include "kit/scene.h"
#include "tests/kit/kit_test_support.h"

namespace kit {
namespace {

enum Id { kSkin = 1, kButtonA, kButtonB, kLabel, kCheck, kPicture, kEdit, kPanel, kInPanel };
// Side by side on a 400 by 100 window; the panel holds one button.
const ControlDescription kRows[] = {
    Row(kSkin, Kind::WindowEx, {0, 0, 400, 100}),
    Row(kButtonA, Kind::ButtonEx, {0, 0, 40, 20}),
    Row(kButtonB, Kind::SuperbuttonEx, {50, 0, 40, 20}),
    Row(kLabel, Kind::LabelEx, {100, 0, 40, 20}),
    Row(kCheck, Kind::ChoiceboxEx, {150, 0, 40, 20}),
    Row(kPicture, Kind::PictureEx, {200, 0, 40, 20}),
    Row(kEdit, Kind::EditboxEx, {250, 0, 40, 20}),
    Row(kPanel, Kind::ShapeframeEx, {300, 0, 100, 100}),
    Row(kInPanel, Kind::ButtonEx, {10, 10, 20, 20}).In(kPanel),
};
const WindowDescription kWindow{L"test", 400, 100, WindowPosition::Centred, kRows, sizeof kRows / sizeof kRows[0], nullptr};

// The middle of a control, or of the bare background below it.
struct Point {
  int x, y;
};
Point At(int id) {
  switch (id) {
    case kButtonA: return {20, 10};
    case kButtonB: return {70, 10};
    case kLabel: return {120, 10};
    case kCheck: return {170, 10};
    case kPicture: return {220, 10};
    case kEdit: return {270, 10};
    case kPanel: return {350, 80};
    case kInPanel: return {320, 20};
    default: return {20, 60};  // the background
  }
}

struct Step {
  char action;  // 'p' press, 'd' second press of a double click, 'r' release
  int where;    // a control, or kSkin for the bare background
};
struct Case {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::pair<int, int>> events;  // control, event number
};

std::vector<std::pair<int, int>> RunSteps(Scene& scene, MouseBehaviour& mouse, const std::vector<Step>& steps) {
  std::vector<std::pair<int, int>> raised;
  for (const Step& s : steps) {
    Point p = At(s.where);
    if (s.action == 'r') {
      for (const RaisedEvent& e : mouse.Release(p.x, p.y).events)
        raised.push_back({scene.id(e.index).value, e.event});
    } else {
      mouse.Press(p.x, p.y, s.action == 'd');
    }
  }
  return raised;
}

class Behaviour : public ::testing::Test {
 protected:
  SceneIndex IndexOf(Id id) const { return scene.IndexOf(ControlId{id}); }
  Scene scene{kWindow};
  MouseBehaviour mouse{scene};
  std::vector<std::pair<int, int>> Run(const std::vector<Step>& steps) { return RunSteps(scene, mouse, steps); }
};

TEST_F(Behaviour, EventsFollowTheStateTable) {
  const Case cases[] = {
      {"click on a button", {{'p', kButtonA}, {'r', kButtonA}}, {{kButtonA, 0}, {kButtonA, 5}}},
      {"click on an image button", {{'p', kButtonB}, {'r', kButtonB}}, {{kButtonB, 0}, {kButtonB, 5}}},
      {"pressed on one button, released on another", {{'p', kButtonA}, {'r', kButtonB}}, {{kButtonB, 5}}},
      {"pressed on a label, released on a button", {{'p', kLabel}, {'r', kButtonA}}, {{kButtonA, 5}}},
      {"pressed on the background, released on a button", {{'p', kSkin}, {'r', kButtonA}}, {{kButtonA, 5}}},
      {"pressed on a button, released on the background", {{'p', kButtonA}, {'r', kSkin}}, {}},
      {"double click on a button",
       {{'p', kButtonA}, {'r', kButtonA}, {'d', kButtonA}, {'r', kButtonA}},
       {{kButtonA, 0}, {kButtonA, 5}, {kButtonA, 5}}},
      {"a label has no click", {{'p', kLabel}, {'r', kLabel}}, {{kLabel, 5}}},
      {"a check box clicks", {{'p', kCheck}, {'r', kCheck}}, {{kCheck, 0}, {kCheck, 5}}},
      {"a picture box raises nothing", {{'p', kPicture}, {'r', kPicture}}, {}},
      {"an edit box raises nothing", {{'p', kEdit}, {'r', kEdit}}, {}},
      {"a panel raises nothing", {{'p', kPanel}, {'r', kPanel}}, {}},
      {"a panel's button clicks", {{'p', kInPanel}, {'r', kInPanel}}, {{kInPanel, 0}, {kInPanel, 5}}},
      {"a release is not a click twice", {{'p', kButtonA}, {'r', kButtonA}, {'r', kButtonA}},
       {{kButtonA, 0}, {kButtonA, 5}, {kButtonA, 5}}},
  };
  for (const Case& c : cases) {
    Scene fresh{kWindow};
    MouseBehaviour freshMouse{fresh};
    EXPECT_EQ(RunSteps(fresh, freshMouse, c.steps), c.events) << c.name;
  }
}

TEST_F(Behaviour, OnlyTheBareBackgroundMovesTheWindow) {
  for (int id : {kButtonA, kButtonB, kLabel, kCheck, kPicture, kEdit, kPanel, kInPanel})
    EXPECT_FALSE(mouse.Press(At(id).x, At(id).y, false)) << id;
  EXPECT_TRUE(mouse.Press(At(kSkin).x, At(kSkin).y, false));
  EXPECT_TRUE(mouse.Press(At(kSkin).x, At(kSkin).y, true));
  EXPECT_TRUE(mouse.held().none());
}

// The release says whether it toggled; only a check box's click does.
TEST_F(Behaviour, CheckBoxTogglesWhenItClicksOnly) {
  SceneIndex check = IndexOf(kCheck);
  bool before = scene.node(check).ticked;
  Point p = At(kCheck);
  mouse.Press(p.x, p.y, false);
  EXPECT_TRUE(mouse.Release(p.x, p.y).toggled);
  EXPECT_NE(scene.node(check).ticked, before);
  // A release without a press on it, and the second press of a double click, do not toggle.
  mouse.Press(At(kButtonA).x, At(kButtonA).y, false);
  EXPECT_FALSE(mouse.Release(p.x, p.y).toggled);
  mouse.Press(p.x, p.y, true);
  EXPECT_FALSE(mouse.Release(p.x, p.y).toggled);
  EXPECT_NE(scene.node(check).ticked, before);
  // A button's click toggles nothing.
  mouse.Press(At(kButtonA).x, At(kButtonA).y, false);
  EXPECT_FALSE(mouse.Release(At(kButtonA).x, At(kButtonA).y).toggled);
}

TEST_F(Behaviour, FocusGoesToTheEditBoxAndLeavesOnAnyOtherPress) {
  SceneIndex edit = IndexOf(kEdit);
  Run({{'p', kEdit}});
  EXPECT_EQ(mouse.focused(), edit);
  Run({{'r', kEdit}, {'p', kButtonA}});
  EXPECT_TRUE(mouse.focused().none());
  Run({{'p', kEdit}, {'p', kSkin}});
  EXPECT_TRUE(mouse.focused().none());
}

TEST_F(Behaviour, VisibilityWaitsForThePassAndHiddenControlsLoseTheirState) {
  SceneIndex panel = IndexOf(kPanel), inPanel = IndexOf(kInPanel), edit = IndexOf(kEdit);
  Point p = At(kInPanel);
  mouse.Move(p.x, p.y);
  mouse.Press(p.x, p.y, false);
  ASSERT_EQ(mouse.held(), inPanel);

  scene.RequestVisible(panel, false);
  scene.RequestVisible(edit, false);
  scene.RequestVisible(edit, true);  // a later write replaces the earlier one
  EXPECT_TRUE(scene.HasPending());
  EXPECT_FALSE(scene.OwnVisible(panel));
  // Until the pass everything follows the earlier state.
  EXPECT_TRUE(scene.Shown(inPanel));
  EXPECT_EQ(scene.HitTest(p.x, p.y), inPanel);

  std::vector<SceneIndex> hidden = scene.ApplyPending();
  EXPECT_EQ(hidden, (std::vector<SceneIndex>{panel, inPanel}));
  EXPECT_FALSE(scene.HasPending());
  EXPECT_TRUE(scene.Shown(edit));
  EXPECT_TRUE(scene.node(inPanel).visible);  // a child keeps its own flag
  EXPECT_FALSE(scene.Shown(inPanel));
  EXPECT_TRUE(scene.HitTest(p.x, p.y).none());
  for (SceneIndex i : hidden) mouse.Forget(i);
  EXPECT_TRUE(mouse.hovered().none());
  EXPECT_TRUE(mouse.held().none());
  // Released where the hidden button was: nothing.
  EXPECT_TRUE(mouse.Release(p.x, p.y).events.empty());

  scene.RequestVisible(panel, true);
  EXPECT_TRUE(scene.ApplyPending().empty());
  EXPECT_EQ(scene.HitTest(p.x, p.y), inPanel);
}

TEST_F(Behaviour, HiddenEditBoxLosesFocus) {
  SceneIndex edit = IndexOf(kEdit);
  Run({{'p', kEdit}});
  scene.RequestVisible(edit, false);
  for (SceneIndex i : scene.ApplyPending()) mouse.Forget(i);
  EXPECT_TRUE(mouse.focused().none());
}

}  // namespace
}  // namespace kit
