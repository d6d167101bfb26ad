// The edit box's cached caret offsets: after any edit they equal a fresh
// measurement of the whole text, character by character, and lie where GDI+
// puts the end of each prefix; scrolling and hit testing follow them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/edit_box.h"
#include "kit/fonts.h"
#include "kit/gdiplus_session.h"

namespace kit {
namespace {

class EditBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGdiplus());
    family = std::make_unique<Gdiplus::FontFamily>(ResolveFace(nullptr).c_str());
    font = std::make_unique<Gdiplus::Font>(family.get(), 12.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    canvas = std::make_unique<Gdiplus::Bitmap>(400, 30, PixelFormat32bppPARGB);
    g = std::make_unique<Gdiplus::Graphics>(canvas.get());
  }
  // Where GDI+ ends each prefix of the text, as the box measured it before caching.
  std::vector<float> PrefixEnds(const std::wstring& text) {
    Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
    format.SetFormatFlags(format.GetFormatFlags() | Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                          Gdiplus::StringFormatFlagsNoWrap);
    std::vector<float> ends(text.size() + 1, 0.0f);
    for (size_t i = 1; i <= text.size(); ++i) {
      Gdiplus::RectF bounds;
      g->MeasureString(text.c_str(), static_cast<INT>(i), font.get(), Gdiplus::PointF(0, 0), &format, &bounds);
      ends[i] = std::max(ends[i - 1], bounds.Width);
    }
    return ends;
  }
  void ExpectFreshAndPrefixOffsets(EditBox& box, const char* step) {
    box.Layout(*g, font.get(), kWidth);
    EditBox fresh;
    fresh.text().Set(box.text().text());
    fresh.Layout(*g, font.get(), kWidth);
    EXPECT_EQ(box.offsets(), fresh.offsets()) << step;
    std::vector<float> ends = PrefixEnds(box.text().text());
    ASSERT_EQ(box.offsets().size(), ends.size()) << step;
    for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(box.offsets()[i], ends[i], 0.5f) << step << " at " << i;
  }
  static constexpr int kWidth = 120;
  std::unique_ptr<Gdiplus::FontFamily> family;
  std::unique_ptr<Gdiplus::Font> font;
  std::unique_ptr<Gdiplus::Bitmap> canvas;
  std::unique_ptr<Gdiplus::Graphics> g;
};

TEST_F(EditBoxTest, CachedOffsetsMatchAFreshMeasurementAfterEachEdit) {
  EditBox box;
  box.text().Set(L"C:\\游戏 ab");
  ExpectFreshAndPrefixOffsets(box, "set");
  box.text().MoveTo(3, false);
  box.text().Type(L'W');
  ExpectFreshAndPrefixOffsets(box, "typed in the middle");
  box.text().Insert(L"\xD83D\xDE00  x");
  ExpectFreshAndPrefixOffsets(box, "a surrogate pair and spaces");
  box.text().Home(false);
  box.text().Delete();
  ExpectFreshAndPrefixOffsets(box, "deleted the first");
  box.text().SelectAll();
  box.text().Insert(L"D:\\");
  ExpectFreshAndPrefixOffsets(box, "replaced all");
  EXPECT_GT(box.offsets()[1], 0.0f);
}

TEST_F(EditBoxTest, ScrollKeepsTheCaretInViewAndHitsFollowTheOffsets) {
  EditBox box;
  box.text().Set(std::wstring(60, L'字'));
  box.Layout(*g, font.get(), kWidth);
  float inner = kWidth - 2 * kEditInset - 1;
  EXPECT_FLOAT_EQ(box.scroll(), box.offsets().back() - inner);
  // A point just right of a caret position, scrolled, hits that position.
  for (size_t k : {size_t{55}, size_t{59}}) {
    float x = box.offsets()[k] - box.scroll() + kEditInset + 1;
    EXPECT_EQ(box.IndexAt(static_cast<int>(std::ceil(x))), k);
  }
  box.text().Home(false);
  box.Layout(*g, font.get(), kWidth);
  EXPECT_FLOAT_EQ(box.scroll(), 0.0f);
  EXPECT_EQ(box.IndexAt(-20), 0u);
  EXPECT_EQ(box.IndexAt(static_cast<int>(std::lround(box.offsets()[3])) + kEditInset), 3u);
}

}  // namespace
}  // namespace kit
