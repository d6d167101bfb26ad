#pragma once
// The kit window's class, for the kit's own files and for benchmarks and
// tests that draw or present its frames themselves. Its parts live in
// kit_window.cpp (creation, properties, the window procedure), kit_frame.cpp
// (the redraw pass, drawing and presenting) and kit_input.cpp (mouse and keys).
#include <string>
#include <vector>

#include "kit/control_painter.h"
#include "kit/edit_box.h"
#include "kit/gdiplus_headers.h"
#include "kit/kind_traits.h"
#include "kit/kit_window.h"
#include "kit/layered_surface.h"
#include "kit/mouse_behaviour.h"
#include "kit/property_table.h"
#include "kit/queued_input.h"
#include "kit/scene.h"
#include "runtime/block.h"
#include "runtime/loaded_windows.h"

namespace kit {

// The redraw pass runs on a timer: the system makes WM_TIMER only when no
// other message waits, so every input that waits is taken in before a frame.
constexpr UINT_PTR kPassTimer = 1;
constexpr UINT kPassMilliseconds = 20;

// What one control looked like when it was last drawn: a control is drawn
// again only when this changes.
struct DrawnControl {
  bool shown = false;
  ControlLook look;
  bool caret = false;
  std::wstring text;  // an edit box's line, with its caret and selection
  size_t caretAt = 0, anchor = 0;
  int picture = 0;  // the window picture's generation, for the window-skin control
  bool operator==(const DrawnControl& o) const;
};

class KitWindow : public LoadedWindow, private PropertyHost {
 public:
  explicit KitWindow(const WindowDescription& description);
  ~KitWindow() override;
  bool Create();

  HWND Handle() const override { return hwnd_; }
  PropertyResult ReadProperty(int control, int number) override;
  void WriteProperty(int control, int number, const PropertyInput& value) override;
  void RaiseCreated() override {
    if (description_.onCreated) description_.onCreated();
  }
  void Show() override;

  // Draws the window's pixels that lie inside the clip of `g`, onto anything.
  void DrawFrame(Gdiplus::Graphics& g);
  // Hands the surface's pixels inside `area` to the system.
  void Present(const Rect& area);
  // The redraw pass: applies the visibility writes that wait, then draws and
  // presents what changed since the last frame. Answers the area presented.
  Rect RunPass();
  Rect WholeWindow() const { return {0, 0, description_.width, description_.height}; }

 private:
  // PropertyHost
  Scene& scene() override { return scene_; }
  EditBox& edit(SceneIndex index) override { return edits_[index.at()]; }
  const ByteBlock* picture() const override { return picture_.get(); }
  void SetPicture(const ByteBlock* block) override;
  WindowPosition position() const override { return position_; }
  void SetPosition(WindowPosition position) override;

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
  LRESULT OnMessage(UINT message, WPARAM wp, LPARAM lp);
  void AttachSkin();
  POINT CentredPlace() const;

  // kit_frame.cpp
  void RequestPass();
  Rect DrawChanges();
  Rect TakeChanged();
  DrawnControl StateToDraw(SceneIndex index) const;
  Rect CaptionRoom(SceneIndex index) const;
  Rect ClipOf(SceneIndex index) const;
  ControlLook LookOf(SceneIndex index) const;

  // kit_input.cpp
  void OnMouseMove(int x, int y);
  void OnMouseLeave();
  // The messages; then what a press or release does that the queued-input
  // rule let count.
  void OnLeftButtonDown(int x, int y, bool secondOfDoubleClick);
  void OnLeftButtonUp(int x, int y);
  void ActOnPress(int x, int y, bool secondOfDoubleClick);
  void ActOnRelease(int x, int y);
  void EndHold();
  void Raise(const RaisedEvent& event, int x, int y);
  size_t EditIndexAt(SceneIndex index, int x);
  bool OnKeyDown(WPARAM key);
  void OnChar(wchar_t ch);
  EditBox* FocusedEdit() { return mouse_.focused().none() ? nullptr : &edits_[mouse_.focused().at()]; }

  const WindowDescription& description_;
  Scene scene_;
  MouseBehaviour mouse_;
  QueuedInputRule queued_;
  LayeredSurface surface_;
  ControlPainter painter_;
  // Each by scene index.
  std::vector<std::wstring> captions_;
  std::vector<EditBox> edits_;
  std::vector<DrawnControl> drawn_;              // as the last frame drew them
  bool wholeFrame_ = true;                       // the next frame draws every pixel
  Owned<ByteBlock> picture_;                     // the window picture as written
  std::unique_ptr<Gdiplus::Bitmap> background_;  // ... decoded at window size
  int pictureGeneration_ = 0;
  WindowPosition position_;
  WPARAM sizeState_ = SIZE_RESTORED;  // as the last WM_SIZE gave it
  bool timerRunning_ = false;
  bool trackingLeave_ = false;
  bool selectingText_ = false;
  HWND hwnd_ = nullptr;
};

}  // namespace kit
