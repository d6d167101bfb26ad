// Mouse routing on the installer window itself: which control a point
// reaches on each page, panel clipping, and where the window can be dragged.
#include <gtest/gtest.h>

#include "kit/mouse_behaviour.h"
#include "kit/scene.h"
#include "ui/controls.h"
#include "ui/pages.h"
#include "ui/window_description.h"

namespace kit {
namespace {

constexpr int kBackground = 0;

Scene SceneOn(Page page) {
  Scene scene(kInstallerWindowDescription);
  for (const PageControl& row : kPageControls)
    scene.RequestVisible(scene.IndexOf(ControlId{row.control}), row.page == page);
  scene.ApplyPending();
  return scene;
}

int IdAt(const Scene& scene, int x, int y) {
  SceneIndex hit = scene.HitTest(x, y);
  return hit.none() ? kBackground : scene.id(hit).value;
}

struct Case {
  Page page;
  int x, y;
  int expected;
};

TEST(Routing, TopmostShownControlUnderThePoint) {
  const Case cases[] = {
      {Page::First, 300, 100, kBackground},
      {Page::First, 24, 152, 公告},  // beside the notice's text, inside its box
      {Page::First, 551, 191, 公告},
      {Page::First, 552, 170, kBackground},
      {Page::First, 100, 195, kBackground},
      {Page::First, 10, 10, Logo},
      {Page::First, 200, 20, 标签EX4},
      {Page::First, 1, 100, 图片框EX3},
      {Page::First, 1, 1, 图片框EX4},      // the top strip lies above the left one
      {Page::First, 570, 374, 图片框EX1},  // the right strip above the bottom one
      {Page::First, 500, 10, 超级按钮_最小化},
      {Page::First, 562, 39, 超级按钮_关闭},
      {Page::First, 300, 300, 按钮_快速安装},
      {Page::First, 470, 335, 标签EX1},
      {Page::First, 556, 160, kBackground},  // the hidden panel's browse button
      {Page::Folder, 300, 100, 选择目录},
      {Page::Folder, 4, 200, kBackground},
      {Page::Folder, 300, 300, 选择目录},  // the hidden quick-install button catches nothing
      {Page::Folder, 470, 335, 按钮_下一步},
      {Page::Folder, 562, 160, 按钮_选择},
      {Page::Folder, 563, 160, kBackground},  // its right 5 pixels lie outside the panel
      {Page::Folder, 567, 160, kBackground},
      {Page::Folder, 110, 160, 编辑框EX1},
      {Page::Folder, 30, 160, 标签EX2},
      {Page::Folder, 100, 20, 标签EX4},
      {Page::Complete, 8, 160, 标签EX7},
      {Page::Complete, 7, 160, kBackground},  // its left 8 pixels lie outside the panel
      {Page::Complete, 559, 160, 标签EX7},
      {Page::Complete, 560, 160, 安装完成},
      {Page::Complete, 40, 250, 选择框EX1},
      {Page::Complete, 40, 310, 选择框EX3},
      {Page::Complete, 470, 335, 按钮_安装完成},
      {Page::Complete, 4, 200, kBackground},
  };
  for (const Case& c : cases) {
    Scene scene = SceneOn(c.page);
    EXPECT_EQ(IdAt(scene, c.x, c.y), c.expected) << "page " << static_cast<int>(c.page) << " at " << c.x << ","
                                                 << c.y;
  }
}

TEST(Routing, PanelsClipTheirChildren) {
  Scene scene(kInstallerWindowDescription);
  struct Clip {
    int id;
    Rect bounds, visible;
  };
  const Clip clips[] = {
      {按钮_选择, {518, 153, 50, 25}, {518, 153, 45, 25}},
      {标签EX7, {0, 147, 560, 40}, {8, 147, 552, 40}},
      {编辑框EX1, {105, 152, 407, 24}, {105, 152, 407, 24}},
      {按钮_安装完成, {468, 328, 88, 32}, {468, 328, 88, 32}},
  };
  for (const Clip& c : clips) {
    SceneIndex i = scene.IndexOf(ControlId{c.id});
    Rect b = scene.Bounds(i), v = scene.VisibleBounds(i);
    EXPECT_EQ((std::vector<int>{b.left, b.top, b.width, b.height}),
              (std::vector<int>{c.bounds.left, c.bounds.top, c.bounds.width, c.bounds.height}))
        << c.id;
    EXPECT_EQ((std::vector<int>{v.left, v.top, v.width, v.height}),
              (std::vector<int>{c.visible.left, c.visible.top, c.visible.width, c.visible.height}))
        << c.id;
  }
}

// The first show is the page table's first page: switching to it changes nothing.
TEST(Routing, FirstShowHasThePanelsAndTheirChildrenHidden) {
  Scene scene(kInstallerWindowDescription);
  Scene firstPage = SceneOn(Page::First);
  for (SceneIndex i : scene.All()) {
    int id = scene.id(i).value;
    bool onPanelPage = id == 选择目录 || id == 安装完成 || !scene.node(i).parent.none();
    EXPECT_EQ(scene.Shown(i), !onPanelPage) << id;
    EXPECT_EQ(firstPage.Shown(i), !onPanelPage) << id;
  }
}

TEST(Routing, DragStartsOnlyOnTheBareBackground) {
  struct Drag {
    Page page;
    int x, y;
    bool moves;
  };
  const Drag drags[] = {
      {Page::First, 300, 100, true}, {Page::First, 30, 160, false}, {Page::First, 20, 20, false},
      {Page::First, 1, 200, false},  {Page::Folder, 300, 100, false}, {Page::Folder, 4, 200, true},
      {Page::Complete, 4, 200, true}, {Page::Complete, 300, 100, false},
  };
  for (const Drag& d : drags) {
    Scene scene = SceneOn(d.page);
    MouseBehaviour mouse(scene);
    EXPECT_EQ(mouse.Press(d.x, d.y, false), d.moves) << d.x << "," << d.y;
  }
}

}  // namespace
}  // namespace kit
