/*
 * Routes the runtime's property reads and writes to a window or control through two tables: window
 * rows by number, and control rows by kind and number. Each row pairs a reader and a writer that
 * reach the window only through PropertyHost. A number or kind without a row reads as a default
 * result and writes nothing.
 */
#include "kit/property_table.h"

#include <algorithm>

#include "kit/property_numbers.h"
#include "runtime/text.h"

namespace kit {
namespace {

PropertyResult ReadPosition(PropertyHost& host) { return PropertyResult::Integer(static_cast<int32_t>(host.position())); }
void WritePosition(PropertyHost& host, const PropertyInput& value) {
  // Out-of-range numbers are clamped before becoming a WindowPosition: -5 gives 0, 9 gives 3.
  host.SetPosition(static_cast<WindowPosition>(std::clamp(value.integer, 0, 3)));
}

// A visible flag reads as last written, before the pass applies it.
PropertyResult ReadVisible(PropertyHost& host, SceneIndex i) {
  return PropertyResult::Integer(host.scene().OwnVisible(i));
}
void WriteVisible(PropertyHost& host, SceneIndex i, const PropertyInput& value) {
  // Only a request is recorded here; ReadVisible returns it at once, through OwnVisible.
  host.scene().RequestVisible(i, value.integer != 0);
}

PropertyResult ReadTicked(PropertyHost& host, SceneIndex i) {
  return PropertyResult::Integer(host.scene().node(i).ticked);
}
void WriteTicked(PropertyHost& host, SceneIndex i, const PropertyInput& value) {
  // The tick changes immediately, unlike visibility, which waits for the pass.
  host.scene().SetTicked(i, value.integer != 0);
}

PropertyResult ReadText(PropertyHost& host, SceneIndex i) {
  // The edit box keeps wide text, so each read and write converts between it and the runtime's
  // text.
  return PropertyResult::Text(TextFromWide(host.edit(i).text().text().c_str()));
}
void WriteText(PropertyHost& host, SceneIndex i, const PropertyInput& value) {
  host.edit(i).text().Set(WideFromText(TextOrEmpty(value.text)));
}

PropertyResult ReadPicture(PropertyHost& host, SceneIndex) {
  const ByteBlock* picture = host.picture();
  // An absent or empty picture reads as a null block rather than as an empty copy.
  return PropertyResult::Block(picture && picture->length ? CopyBlock(picture) : nullptr);
}
void WritePicture(PropertyHost& host, SceneIndex, const PropertyInput& value) { host.SetPicture(value.block); }

struct WindowRow {
  int number;
  PropertyResult (*read)(PropertyHost&);
  void (*write)(PropertyHost&, const PropertyInput&);
};
const WindowRow kWindowRows[] = {
    {kWindowPositionProperty, ReadPosition, WritePosition},
};

struct ControlRow {
  Kind kind;
  int number;
  PropertyResult (*read)(PropertyHost&, SceneIndex index);
  void (*write)(PropertyHost&, SceneIndex index, const PropertyInput&);
};
// Shapeframe visible and choicebox ticked share number 10; the kind column keeps them apart.
const ControlRow kControlRows[] = {
    {Kind::ShapeframeEx, kShapeframeVisible, ReadVisible, WriteVisible},
    {Kind::ButtonEx, kButtonVisible, ReadVisible, WriteVisible},
    {Kind::LabelEx, kLabelVisible, ReadVisible, WriteVisible},
    {Kind::ChoiceboxEx, kChoiceboxTicked, ReadTicked, WriteTicked},
    {Kind::EditboxEx, kEditboxText, ReadText, WriteText},
    {Kind::WindowEx, kWindowExPicture, ReadPicture, WritePicture},
};

const WindowRow* FindWindowRow(int number) {
  for (const WindowRow& row : kWindowRows)
    if (row.number == number) return &row;
  return nullptr;
}

const ControlRow* FindControlRow(PropertyHost& host, SceneIndex index, int number) {
  // A control the window does not have gives a none index, and so no row.
  if (index.none()) return nullptr;
  for (const ControlRow& row : kControlRows)
    if (row.kind == host.scene().kind(index) && row.number == number) return &row;
  return nullptr;
}

}  // namespace

PropertyResult ReadKitProperty(PropertyHost& host, int control, int number) {
  if (control == kWindowItself) {
    const WindowRow* row = FindWindowRow(number);
    return row ? row->read(host) : PropertyResult{};
  }
  SceneIndex index = host.scene().IndexOf(ControlId{control});
  const ControlRow* row = FindControlRow(host, index, number);
  return row ? row->read(host, index) : PropertyResult{};
}

bool WriteKitProperty(PropertyHost& host, int control, int number, const PropertyInput& value) {
  if (control == kWindowItself) {
    if (const WindowRow* row = FindWindowRow(number)) row->write(host, value);
    // Window writes return false even when applied: a position change is not control state waiting
    // for the redraw pass.
    return false;
  }
  SceneIndex index = host.scene().IndexOf(ControlId{control});
  const ControlRow* row = FindControlRow(host, index, number);
  if (!row) return false;
  row->write(host, index, value);
  return true;
}

}  // namespace kit
