/*
 * Checks the embedded payload: the folder and file tables must match their expected paths and
 * order, each block must equal its input file byte for byte, and the numbered background pictures
 * must match their JPEG files. Every block, whether a table entry or a background picture, must
 * sit 4-byte aligned in read-only program constants, and FreeBlock must leave it untouched.
 * Background pictures follow one another in that data, each padded to a multiple of 4 bytes. Tests
 * built only with VX_SAMPLE_PRODUCT also check the exact lengths, the JPEG previews, the PE
 * headers of the program and module, and the INI texts with their encodings.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "payload/background_pictures.h"
#include "payload/payload_table.h"
#include "runtime/memory.h"
#include "runtime/text.h"
#include "tests/driver/files.h"
#include "tests/driver/payload_tree.h"
#include "tests/driver/pe_image.h"
#include "tests/payload/picture_checks.h"

namespace {

// One expected payload entry. The length is checked only in sample-product builds.
struct Expected {
  const char* path;
  uint32_t length;
};

// Order matters, because later tests pick entries by index: 0 is the program, 1 the config, 2 the
// module checked as a DLL, 3 the INI, and 4 onward the previews.
const Expected kTable[kPayloadEntryCount] = {
    {"\\Vantorix\\VxBox.exe", 1053184},
    {"\\Vantorix\\VxGn.cfg", 2125},
    {"\\Vantorix\\VxGn.Vx", 101784},
    {"\\Vantorix\\Data\\VxBaby.ini", 2205},
    {"\\Vantorix\\Data\\Preview\\VxAdorable.Dat", 169452},
    {"\\Vantorix\\Data\\Preview\\VxAnimation.Dat", 143488},
    {"\\Vantorix\\Data\\Preview\\VxArthorn.Dat", 182770},
    {"\\Vantorix\\Data\\Preview\\VxArthorn2.Dat", 190552},
    {"\\Vantorix\\Data\\Preview\\VxArthorn3.Dat", 180352},
    {"\\Vantorix\\Data\\Preview\\VxBlue.Dat", 83717},
    {"\\Vantorix\\Data\\Preview\\VxChristmas.Dat", 173314},
    {"\\Vantorix\\Data\\Preview\\VxColourful.Dat", 88620},
    {"\\Vantorix\\Data\\Preview\\VxDark.Dat", 169322},
    {"\\Vantorix\\Data\\Preview\\VxDiamonds.Dat", 144727},
    {"\\Vantorix\\Data\\Preview\\VxGolden.Dat", 91406},
    {"\\Vantorix\\Data\\Preview\\VxJeanCos.Dat", 88244},
    {"\\Vantorix\\Data\\Preview\\VxKing.Dat", 140943},
    {"\\Vantorix\\Data\\Preview\\VxKing2.Dat", 164605},
    {"\\Vantorix\\Data\\Preview\\VxKing3.Dat", 284410},
    {"\\Vantorix\\Data\\Preview\\VxLightning.Dat", 165516},
    {"\\Vantorix\\Data\\Preview\\VxLover.Dat", 175370},
    {"\\Vantorix\\Data\\Preview\\VxLulu.Dat", 170261},
    {"\\Vantorix\\Data\\Preview\\VxPink.Dat", 102755},
    {"\\Vantorix\\Data\\Preview\\VxPlatinum.Dat", 166139},
    {"\\Vantorix\\Data\\Preview\\VxTransparent.Dat", 160055},
    {"\\Vantorix\\Data\\Preview\\VxTransparent2.Dat", 159994},
    {"\\Vantorix\\Data\\Preview\\VxTron.Dat", 164083},
    {"\\Vantorix\\Data\\Preview\\VxViolet.Dat", 92367},
    {"\\Vantorix\\Data\\Preview\\VxYellow.Dat", 102803},
};

struct Background {
  uint32_t length;
  unsigned width, height;
};
// Indexed by picture number minus one, since picture numbers start at 1.
const Background kBackgrounds[3] = {{97710, 1215, 717}, {246155, 1215, 717}, {343128, 792, 559}};

// The product folder's file for a relative path that begins "\Vantorix\".
std::wstring InputPath(const char* relative) {
  // Drops the leading root folder name and keeps the rest. For example, "\…\Data\VxBaby.ini"
  // becomes VX_PRODUCT_DIR followed by "\Data\VxBaby.ini". The path must begin with that prefix.
  return WideFromText(VX_PRODUCT_DIR) + WideFromText(relative + std::strlen("\\Vantorix"));
}

// Table entries come first, then background pictures 1 through kBackgroundPictureCount.
std::vector<const ByteBlock*> AllBlocks() {
  std::vector<const ByteBlock*> blocks;
  for (const PayloadEntry& entry : PayloadTable) blocks.push_back(entry.block);
  for (int k = 1; k <= kBackgroundPictureCount; ++k) blocks.push_back(BackgroundPictureBlock(k));
  return blocks;
}

TEST(PayloadTable, FoldersAndFilesInTheirOrder) {
  // Folders are compared by exact string and position, so reordering the generated table fails
  // here.
  const char* folders[kPayloadFolderCount] = {"\\Vantorix",           "\\Vantorix\\Data",
                                              "\\Vantorix\\Data\\Frame", "\\Vantorix\\Data\\Interface",
                                              "\\Vantorix\\Data\\Load",  "\\Vantorix\\Data\\Preview",
                                              "\\Vantorix\\Data\\Skin"};
  for (size_t i = 0; i < kPayloadFolderCount; ++i) EXPECT_STREQ(PayloadFolders[i], folders[i]) << i;
  for (size_t i = 0; i < kPayloadEntryCount; ++i) EXPECT_STREQ(PayloadTable[i].path, kTable[i].path) << i;
}

TEST(PayloadTable, EveryBlockIsItsInputByteForByte) {
  for (const PayloadEntry& entry : PayloadTable)
    EXPECT_TRUE(driver::FileEquals(InputPath(entry.path), driver::BytesOf(entry.block))) << entry.path;
  for (int k = 1; k <= kBackgroundPictureCount; ++k) {
    // Background picture k comes from the file "k.jpg" in VX_BACKGROUND_DIR.
    std::wstring picture = WideFromText(VX_BACKGROUND_DIR) + L"\\" + std::to_wstring(k) + L".jpg";
    EXPECT_TRUE(driver::FileEquals(picture, driver::BytesOf(BackgroundPictureBlock(k)))) << k;
  }
}

#if VX_SAMPLE_PRODUCT
TEST(SampleProduct, LengthsAreTheTables) {
  // Summed in 64 bits so that a long table cannot wrap the total.
  uint64_t total = 0;
  for (size_t i = 0; i < kPayloadEntryCount; ++i) {
    EXPECT_EQ(PayloadTable[i].block->length, kTable[i].length) << kTable[i].path;
    total += PayloadTable[i].block->length;
  }
  EXPECT_EQ(total, 4914563u);
}
#endif

TEST(EmbeddedBlocks, LieInReadOnlyDataInTheStoredForm) {
  for (const ByteBlock* block : AllBlocks()) {
    EXPECT_EQ(block->dimensions, 1u);
    // Both the first and the last byte must lie in program constants, and the page must be exactly
    // PAGE_READONLY.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 4, 0u);
    EXPECT_TRUE(IsProgramConstant(block));
    EXPECT_TRUE(IsProgramConstant(block->Bytes() + block->length - 1));
    MEMORY_BASIC_INFORMATION info;
    ASSERT_NE(::VirtualQuery(block->Bytes(), &info, sizeof info), 0u);
    EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_READONLY));
  }
}

TEST(EmbeddedBlocks, FreeBlockPassesOverThem) {
  long before = LiveBlockCount();
  for (const ByteBlock* block : AllBlocks()) {
    uint32_t length = block->length;
    uint8_t first = block->Bytes()[0];
    // The block is still readable after FreeBlock because it is constant data; the live count must
    // not move either.
    FreeBlock(block);
    EXPECT_EQ(block->length, length);
    EXPECT_EQ(block->Bytes()[0], first);
  }
  EXPECT_EQ(LiveBlockCount(), before);
}

TEST(BackgroundPictures, FollowOneAnotherInTheConstantData) {
  EXPECT_EQ(BackgroundPictureBlock(0), nullptr);
  EXPECT_EQ(BackgroundPictureBlock(4), nullptr);
  for (int k = 1; k < kBackgroundPictureCount; ++k) {
    uintptr_t end = reinterpret_cast<uintptr_t>(BackgroundPictureBlock(k)) + BackgroundPictureBlock(k)->StoredSize();
    // Each picture starts at the previous one's stored end, rounded up to 4. For example, an end
    // at 1001 gives (1004/4)*4 = 1004, and an end at 1004 stays 1004.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(BackgroundPictureBlock(k + 1)), (end + 3) / 4 * 4) << k;
  }
}

TEST(BackgroundPictures, AreBaselineJpegsOfTheirSizes) {
  for (int k = 1; k <= kBackgroundPictureCount; ++k) {
    const ByteBlock* block = BackgroundPictureBlock(k);
    const Background& expected = kBackgrounds[k - 1];
    EXPECT_EQ(block->length, expected.length) << k;
    // The headers must declare baseline coding, and GDI+ must decode the picture to the listed
    // size.
    JpegFacts facts = ReadJpegHeaders(block->Bytes(), block->length);
    EXPECT_TRUE(facts.baseline) << k << ": " << facts.problem;
    DecodedSize size = DecodeWithGdiplus(block->Bytes(), block->length);
    EXPECT_EQ(size.width, expected.width) << k;
    EXPECT_EQ(size.height, expected.height) << k;
  }
}

#if VX_SAMPLE_PRODUCT
TEST(SampleProduct, PreviewsAreBaselineJfifPicturesThatDecode) {
  for (size_t i = 4; i < kPayloadEntryCount; ++i) {
    const ByteBlock* block = PayloadTable[i].block;
    JpegFacts facts = ReadJpegHeaders(block->Bytes(), block->length);
    EXPECT_TRUE(facts.baseline) << kTable[i].path << ": " << facts.problem;
    DecodedSize size = DecodeWithGdiplus(block->Bytes(), block->length);
    // The decoded size must equal the size in the JPEG headers, and the width must be nonzero, so
    // an empty frame fails.
    EXPECT_EQ(size.width, static_cast<unsigned>(facts.width)) << kTable[i].path;
    EXPECT_EQ(size.height, static_cast<unsigned>(facts.height)) << kTable[i].path;
    EXPECT_GT(size.width, 0u) << kTable[i].path;
  }
}

TEST(SampleProduct, ProgramAndModuleArePeImagesOfThisArchitecture) {
#ifdef _WIN64
  const uint16_t machine = IMAGE_FILE_MACHINE_AMD64;
#else
  const uint16_t machine = IMAGE_FILE_MACHINE_I386;
#endif
  struct Case {
    const ByteBlock* block;
    bool dll;
  };
  // The architecture comes from the build. Both images must end within their blocks, and only the
  // program is checked for the GUI subsystem.
  for (const Case& c : {Case{PayloadTable[0].block, false}, Case{PayloadTable[2].block, true}}) {
    driver::PeHeaders headers = driver::PeImage(std::string(driver::BytesOf(c.block))).Headers();
    ASSERT_TRUE(headers.valid);
    EXPECT_EQ(headers.dll, c.dll);
    EXPECT_EQ(headers.machine, machine);
    EXPECT_LE(headers.imageEnd, c.block->length);
    if (!c.dll) {
      EXPECT_EQ(headers.subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    }
  }
}

// Every line ends in CRLF and is a section, a key=value pair, a comment or empty.
void ExpectIniText(const ByteBlock* block, const char* name) {
  std::string text(reinterpret_cast<const char*>(block->Bytes()), block->length);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
  size_t start = 0;
  while (start < text.size()) {
    // Lines are split at CRLF, so a lone CR or LF left inside a line fails. The final CRLF is
    // checked first, so a last line without one stops at the assert.
    size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << name;
    std::string line = text.substr(start, end - start);
    EXPECT_EQ(line.find('\n'), std::string::npos) << name << ": a bare LF";
    EXPECT_EQ(line.find('\r'), std::string::npos) << name << ": a bare CR";
    // For example, "[a]", "k=v", ";x" and "" all pass, while "word" fails.
    bool ok = line.empty() || line[0] == ';' || (line[0] == '[' && line.back() == ']') ||
              line.find('=') != std::string::npos;
    EXPECT_TRUE(ok) << name << ": " << line;
    start = end + 2;
  }
}

TEST(SampleProduct, TextsAreIniWithCrlfInTheirCodePages) {
  const ByteBlock* config = PayloadTable[1].block;
  const ByteBlock* baby = PayloadTable[3].block;
  ExpectIniText(config, "VxGn.cfg");
  ExpectIniText(baby, "VxBaby.ini");
  // Each byte of the config must be below 0x80, that is plain ASCII.
  for (uint32_t i = 0; i < config->length; ++i) ASSERT_LT(config->Bytes()[i], 0x80) << "VxGn.cfg byte " << i;

  std::string text(reinterpret_cast<const char*>(baby->Bytes()), baby->length);
  // The first call only measures, and MB_ERR_INVALID_CHARS makes any byte invalid in code page 936
  // give 0. The second call fills a buffer of that size.
  int n = ::MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0);
  ASSERT_GT(n, 0) << "VxBaby.ini is not valid code page 936";
  std::wstring wide(n, L'\0');
  ::MultiByteToWideChar(936, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  EXPECT_NE(wide.find(L"[信息]"), std::wstring::npos);
}
#endif

}  // namespace
