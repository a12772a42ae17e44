/*
 * Checks ReadPrintIM, which turns a PrintIM block into rows: a version row tagged 0x960000, then
 * one row per entry tagged 0x960000 plus the entry's tag. Each test builds a block with
 * fixtures::PrintIMBlock and places it in an in-memory file. It then passes the TIFF base and the
 * block's position relative to that base, so the absolute offset is their sum. The cases cover
 * value formatting, byte order chosen by maker code, the cap on entries, a missing signature,
 * negative positions, truncation and the blocks found in the corpus files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/makernote/maker_code.h"
#include "engine/makernote/makernote.h"
#include "tests/fixtures/byte_builder.h"
#include "tests/makernote/corpus_peek.h"
#include "tests/makernote/maker_fixtures.h"
#include "tests/makernote/maker_rows.h"

namespace kelvane {
namespace {

using fixtures::Bytes;
using fixtures::PrintIMBlock;
using fixtures::PrintIMEntry;

// TIFF header offset used by Decode; with the relative position 20 the block starts at absolute
// byte 32, the padding FileWith writes in 'x'.
constexpr uint32_t kBase = 12;

// A file with `block` at kBase + 20.
std::string FileWith(const std::string& block) { return std::string(kBase + 20, 'x') + block; }

// Reads `block` as if found 20 bytes after a TIFF header at kBase and returns the rows ReadPrintIM
// fills; with no maker and an empty locator the block is read in the order `intel` gives.
TMakerResult Decode(const std::string& block, bool intel, MakerCode maker_code = MakerCode::kNone,
                    const std::string& locator = "") {
  MemoryReader f(FileWith(block));
  TMakerResult r;
  ReadPrintIM(f, intel, kBase, 20, maker_code, locator, r);
  return r;
}

// Both byte orders must give the same rows: tags 9 and 10 show their first byte as a signed value
// (0xFF gives -1, 0x7F gives 127), while tags 11 to 13 and unknown tags show all four bytes in
// hex, each followed by a space.
TEST(PrintIM, VersionAndNamedEntries) {
  for (bool intel : {true, false}) {
    const std::string block =
        PrintIMBlock(intel, std::string("0300\0", 5),
                     {{9, Bytes({0xFF, 0, 0, 0})},
                      {10, Bytes({0x7F, 1, 2, 3})},
                      {11, Bytes({0x01, 0x02, 0xAB, 0x00})},
                      {12, Bytes({0, 0, 0, 0x10})},
                      {13, Bytes({0x80, 0, 0, 0})},
                      {1, Bytes({0x00, 0x01, 0x00, 0x00})},
                      {0xE0A, Bytes({0x80, 0, 0, 0})}});
    TMakerResult r = Decode(block, intel);
    SCOPED_TRACE(intel ? "Intel" : "Motorola");
    // Seven entries plus the version row.
    ASSERT_EQ(r.Count, 8);
    EXPECT_EQ(r.Items[0].Tag, 0x960000);
    EXPECT_EQ(r.Items[0].Name, "バージョン");
    // The version keeps its trailing NUL, five bytes in all.
    EXPECT_EQ(r.Items[0].Value, std::string("0300\0", 5));
    const struct {
      int32_t tag;
      const char* name;
      const char* value;
    } want[] = {
        {0x960009, "コントラスト", "-1 (-128～127)"},
        {0x96000A, "明るさ", "127 (-128～127)"},
        {0x96000B, "カラーバランス", "01 02 AB 00 "},
        {0x96000C, "彩度", "00 00 00 10 "},
        {0x96000D, "シャープネス", "80 00 00 00 "},
        {0x960001, "Unknown (0001)", "00 01 00 00 "},
        {0x960E0A, "Unknown (0E0A)", "80 00 00 00 "},
    };
    // Rows after the version keep the entries' order in the block, and unknown tags are named by
    // their four hex digits.
    for (size_t i = 0; i < std::size(want); ++i) {
      EXPECT_EQ(r.Items[i + 1].Tag, want[i].tag);
      EXPECT_EQ(r.Items[i + 1].Name, want[i].name);
      EXPECT_EQ(r.Items[i + 1].Value, want[i].value);
    }
  }
}

TEST(PrintIM, ByteOrderByMaker) {
  // Two entries as written in `written` order; read back right only in the
  // order the maker code selects.
  struct Case {
    bool file_intel;
    MakerCode maker_code;
    const char* locator;
    bool block_intel;
  } cases[] = {
      {true, MakerCode::kNone, "", true},
      {false, MakerCode::kNikon, "", false},
      {true, MakerCode::kMinolta, "", false},          // Minolta: Motorola
      {false, MakerCode::kMinolta, "DiMAGE X", true},  // except the DiMAGE X family
      {true, MakerCode::kMinolta, "DiMAGE X", true},
      {true, MakerCode::kRicoh, "", false},          // Ricoh Caplio: Motorola
      {false, MakerCode::kFdi, "DiMAGE X", false}, // the text matters only for Minolta
  };
  // Each case writes the block in block_intel order; the contrast value 3 and the tag 0x0102 come
  // back right only if ReadPrintIM picks that same order from the file's order, the maker code and
  // the locator.
  for (const auto& c : cases) {
    const std::string block =
        PrintIMBlock(c.block_intel, "0100", {{9, Bytes({3, 0, 0, 0})}, {0x0102, Bytes({1, 2, 3, 4})}});
    TMakerResult r = Decode(block, c.file_intel, c.maker_code, c.locator);
    SCOPED_TRACE(::testing::Message() << "code " << c.maker_code << " " << c.locator);
    ASSERT_EQ(r.Count, 3);
    EXPECT_EQ(r.Items[1].Name, "コントラスト");
    EXPECT_EQ(r.Items[1].Value, "3 (-128～127)");
    EXPECT_EQ(r.Items[2].Tag, 0x960102);
  }
}

// The row count is the version row plus at most 21 entries: 20 entries give 21 rows, while 22 or
// 300 entries stop at 22.
TEST(PrintIM, AtMostTwentyOneEntries) {
  struct Case {
    size_t entries;
    int32_t rows;
  } cases[] = {{0, 1}, {20, 21}, {21, 22}, {22, 22}, {300, 22}};
  for (const auto& c : cases) {
    std::vector<PrintIMEntry> entries(c.entries, PrintIMEntry{2, Bytes({0, 0, 0, 0})});
    EXPECT_EQ(Decode(PrintIMBlock(true, "0300", entries), true).Count, c.rows) << c.entries;
  }
}

TEST(PrintIM, NothingWithoutTheSignature) {
  std::string block = PrintIMBlock(true, "0300", {{9, Bytes({1, 0, 0, 0})}});
  block[0] = 'p';
  TMakerResult r;
  // The stale row shows that a block without the "PrintIM" signature leaves the result empty
  // rather than untouched.
  r.Add(5, "stale", "row");
  MemoryReader f(FileWith(block));
  ReadPrintIM(f, true, kBase, 20, MakerCode::kNone, "", r);
  EXPECT_EQ(r.Count, 0);
}

TEST(PrintIM, BlockBeforeTheTiffHeader) {
  // The file-wide search can find a block in front of the TIFF header: its
  // position relative to the header is negative.
  const std::string block = PrintIMBlock(true, "0250", {{10, Bytes({0xF6, 0, 0, 0})}});
  MemoryReader f("ab" + block + std::string(40, 'x'));
  TMakerResult r;
  // base is where the TIFF header would sit, just past the block; the relative position of minus
  // block.size() brings the absolute offset back to 2, the block's first byte.
  const uint32_t base = 2 + static_cast<uint32_t>(block.size());
  ReadPrintIM(f, true, base, -static_cast<int64_t>(block.size()), MakerCode::kNone, "", r);
  ASSERT_EQ(r.Count, 2);
  EXPECT_EQ(r.Items[1].Value, "-10 (-128～127)");

  // A position before the file's first byte holds nothing.
  ReadPrintIM(f, true, 2, -3, MakerCode::kNone, "", r);
  // Absolute offset 2 - 3 = -1; the two rows from the first read are cleared as well.
  EXPECT_EQ(r.Count, 0);
}

TEST(PrintIM, EntriesPastTheEndOfTheFileFail) {
  std::string block = PrintIMBlock(true, "0300", {{9, Bytes({1, 0, 0, 0})}, {10, Bytes({1, 0, 0, 0})}});
  // Cutting 5 bytes leaves the second entry incomplete, so reading it throws ReadError.
  block.resize(block.size() - 5);
  MemoryReader f(FileWith(block));
  TMakerResult r;
  EXPECT_THROW(ReadPrintIM(f, true, kBase, 20, MakerCode::kNone, "", r), ReadError);
}

// Every corpus file that holds a PrintIM block: found by its signature, read
// in the byte order of the file's TIFF data.
TEST(PrintIM, CorpusBlocks) {
  // Skipped when no corpus folder is configured.
  if (corpus_peek::Folder().empty()) GTEST_SKIP() << testing::kNoCorpus;
  struct Case {
    const char* file;
    MakerCode maker_code;
    int32_t rows;  // the version and up to 21 entries
  } cases[] = {
      {"ExifTool.jpg", MakerCode::kNone, 6},  {"FujiFilm.raf", MakerCode::kFujifilm, 4}, {"JVC.jpg", MakerCode::kNone, 14},
      {"Minolta.mrw", MakerCode::kMinolta, 6},  {"Nikon.jpg", MakerCode::kNikon, 14},    {"OlympusE1.jpg", MakerCode::kOlympus, 21},
      {"Panasonic.jpg", MakerCode::kPanasonic, 15}, {"Pentax.jpg", MakerCode::kNone, 22}, {"Ricoh.jpg", MakerCode::kRicoh, 14},
      {"Sanyo.jpg", MakerCode::kSanyo, 2},     {"Sony.jpg", MakerCode::kSony, 3},     {"Unknown.jpg", MakerCode::kNone, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = corpus_peek::Contents(c.file);
    const auto tiff = corpus_peek::FindTiff(bytes);
    ASSERT_TRUE(tiff);
    // The first "PrintIM" in the file is taken as the block; its offset minus the TIFF base is the
    // relative position passed below, and it may be negative.
    const size_t block = bytes.find("PrintIM");
    ASSERT_NE(block, std::string::npos);
    auto reader = FileReader::Open(corpus_peek::Path(c.file));
    ASSERT_TRUE(reader);
    TMakerResult r;
    ReadPrintIM(*reader, tiff->intel, static_cast<uint32_t>(tiff->base),
                static_cast<int64_t>(block) - static_cast<int64_t>(tiff->base), c.maker_code, "",
                r);
    const std::string rows = testing_rows::RowsText(r);
    // Pentax.jpg's 22 rows are the capped maximum of version plus 21 entries.
    EXPECT_EQ(r.Count, c.rows) << rows;
    ASSERT_GE(r.Count, 1);
    const std::string version = r.Items[0].Value;
    // Every corpus version is four digits followed by a NUL.
    ASSERT_EQ(version.size(), 5u);
    EXPECT_EQ(version.find_first_not_of("0123456789"), 4u) << rows;
    EXPECT_EQ(version[4], '\0');
  }
}

}  // namespace
}  // namespace kelvane
