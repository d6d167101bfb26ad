#include "kit/property_table.h"

#include <algorithm>

#include "kit/property_numbers.h"
#include "runtime/text.h"

namespace kit {
namespace {

PropertyResult ReadPosition(PropertyHost& host, int) {
  return PropertyResult::Integer(static_cast<int32_t>(host.position()));
}
void WritePosition(PropertyHost& host, int, const PropertyInput& value) {
  host.SetPosition(static_cast<WindowPosition>(std::clamp(value.integer, 0, 3)));
}

// A visible flag reads as last written, before the pass applies it.
PropertyResult ReadVisible(PropertyHost& host, int i) { return PropertyResult::Integer(host.scene().OwnVisible(i)); }
void WriteVisible(PropertyHost& host, int i, const PropertyInput& value) {
  host.scene().RequestVisible(i, value.integer != 0);
}

PropertyResult ReadTicked(PropertyHost& host, int i) { return PropertyResult::Integer(host.scene().node(i).ticked); }
void WriteTicked(PropertyHost& host, int i, const PropertyInput& value) {
  host.scene().SetTicked(i, value.integer != 0);
}

PropertyResult ReadText(PropertyHost& host, int i) {
  return PropertyResult::Text(TextFromWide(host.edit(i).text().text().c_str()));
}
void WriteText(PropertyHost& host, int i, const PropertyInput& value) {
  host.edit(i).text().Set(WideFromText(TextOrEmpty(value.text)));
}

PropertyResult ReadPicture(PropertyHost& host, int) {
  const ByteBlock* picture = host.picture();
  return PropertyResult::Block(picture && picture->length ? CopyBlock(picture) : nullptr);
}
void WritePicture(PropertyHost& host, int, const PropertyInput& value) { host.SetPicture(value.block); }

struct Row {
  int owner;  // a Kind, or kTheWindow
  int number;
  PropertyResult (*read)(PropertyHost&, int index);
  void (*write)(PropertyHost&, int index, const PropertyInput&);
};
constexpr int Of(Kind kind) { return static_cast<int>(kind); }

const Row kRows[] = {
    {kTheWindow, kWindowPositionProperty, ReadPosition, WritePosition},
    {Of(Kind::ShapeframeEx), kShapeframeVisible, ReadVisible, WriteVisible},
    {Of(Kind::ButtonEx), kButtonVisible, ReadVisible, WriteVisible},
    {Of(Kind::LabelEx), kLabelVisible, ReadVisible, WriteVisible},
    {Of(Kind::ChoiceboxEx), kChoiceboxTicked, ReadTicked, WriteTicked},
    {Of(Kind::EditboxEx), kEditboxText, ReadText, WriteText},
    {Of(Kind::WindowEx), kWindowExPicture, ReadPicture, WritePicture},
};

const Row* Find(PropertyHost& host, int index, int number) {
  int owner = index == kTheWindow ? kTheWindow : Of(host.scene().kind(index));
  for (const Row& row : kRows)
    if (row.owner == owner && row.number == number) return &row;
  return nullptr;
}

}  // namespace

PropertyResult ReadKitProperty(PropertyHost& host, int index, int number) {
  const Row* row = Find(host, index, number);
  return row ? row->read(host, index) : PropertyResult{};
}

bool WriteKitProperty(PropertyHost& host, int index, int number, const PropertyInput& value) {
  const Row* row = Find(host, index, number);
  if (!row) return false;
  row->write(host, index, value);
  return index != kTheWindow;
}

}  // namespace kit
