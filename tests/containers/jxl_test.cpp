// JPEG XL files: the size header of the bare codestream and of the box
// form's codestream boxes, the Exif box behind its offset, XMP located,
// brotli-compressed boxes and their bombs.
#include <gtest/gtest.h>

#include <brotli/encode.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/containers/decompress.h"
#include "engine/containers/jxl.h"
#include "tests/fixtures/byte_builder.h"
#include "tests/support/has_row.h"
#include "tests/support/load_helpers.h"
#include "tests/support/corpus.h"

namespace kelvane {
namespace {

using fixtures::Atom;
using fixtures::BE32;
using fixtures::Ifd;
using fixtures::JxlFile;
using testing::LoadBytes;
using testing::Row;

using testing::HasRow;

// Bits written least significant first, as the codestream holds them.
class Bits {
 public:
  // Appends the low n bits of value, lowest first. A new zero byte is started whenever count_ is a
  // multiple of 8, and each set bit is ORed in at position count_ % 8. Example: Put(1,1).Put(3,5)
  // gives the single byte 0x07, bit 0 from the 1 and bits 1 and 2 from the 3.
  Bits& Put(uint32_t value, int n) {
    for (int i = 0; i < n; ++i) {
      if (count_ % 8 == 0) bytes_.push_back('\0');
      if ((value >> i) & 1) bytes_.back() = static_cast<char>(bytes_.back() | (1 << (count_ % 8)));
      ++count_;
    }
    return *this;
  }
  std::string Take() const { return bytes_; }

 private:
  // The packed bytes so far; the high bits of the last byte stay zero until written.
  std::string bytes_;
  // Bits written so far; count_ % 8 is the position of the next bit in the last byte.
  int count_ = 0;
};

// A bare codestream: the two signature bytes, the packed size header, then eight zero bytes.
std::string Codestream(const Bits& size_header) { return "\xFF\x0A" + size_header.Take() + std::string(8, '\0'); }

// One-shot Brotli compression into a buffer of the encoder's worst-case size, trimmed to the size
// the encoder writes back.
std::string Brotli(const std::string& data) {
  size_t size = BrotliEncoderMaxCompressedSize(data.size());
  std::string out(size, '\0');
  BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                        reinterpret_cast<const uint8_t*>(data.data()), &size,
                        reinterpret_cast<uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

// A little-endian TIFF whose IFD at offset 8 holds only the maker text that kMaker expects.
std::string SmallTiff() {
  return fixtures::TiffHeader(true, 8) + Ifd().Ascii(0x010F, "Canon").Build(true, 8);
}

const Row kMaker{0, "メーカー名", "Canon"};

TEST(Jxl, SizeHeaderForms) {
  struct Case {
    const char* what;
    Bits bits;
    uint32_t width, height;
  } cases[] = {
      // small: (n + 1) x 8 each, ratio 0
      {"small", Bits().Put(1, 1).Put(3, 5).Put(0, 3).Put(7, 5), 64, 32},
      // 9-bit height, ratio 7 (2:1)
      {"ratio 2:1", Bits().Put(0, 1).Put(0, 2).Put(99, 9).Put(7, 3), 200, 100},
      // 13-bit height, 18-bit width
      {"long sizes", Bits().Put(0, 1).Put(1, 2).Put(4999, 13).Put(0, 3).Put(2, 2).Put(100000, 18), 100001, 5000},
      // ratio 5 (16:9)
      {"ratio 16:9", Bits().Put(0, 1).Put(0, 2).Put(89, 9).Put(5, 3), 160, 90},
  };
  // Each header is read both as a bare codestream and inside a jxlc box. Traced: the small case
  // stores 3 and 7 in 5-bit fields, so height is (3+1)*8 = 32 and width (7+1)*8 = 64; the long
  // case stores 4999 in 13 bits and 100000 in 18 bits, each read back plus one.
  for (const auto& c : cases) {
    for (bool boxed : {false, true}) {
      const std::string stream = Codestream(c.bits);
      // The boxed form wraps the same stream in an ftyp of brand "jxl " and one jxlc box; the
      // format row must name the form that was read.
      const std::string file = boxed ? JxlFile(Atom("ftyp", "jxl ") + Atom("jxlc", stream)) : stream;
      auto got = LoadBytes(file, "a.jxl");
      EXPECT_TRUE(HasRow(got.rows, {1, "画像の幅", std::to_string(c.width)})) << c.what << boxed;
      EXPECT_TRUE(HasRow(got.rows, {1, "画像の高さ", std::to_string(c.height)})) << c.what << boxed;
      EXPECT_TRUE(HasRow(got.rows, {1, "形式", boxed ? "ボックス形式" : "コードストリーム"})) << c.what;
    }
  }
}

TEST(Jxl, ExifBoxOffsetLeadsToTheTiffHeader) {
  // Offset 0 puts the TIFF header right after the 4-byte offset field; offset 6 first skips the
  // six-byte identifier, whose two NULs survive because the length is passed explicitly.
  for (uint32_t offset : {0u, 6u}) {
    const std::string exif = BE32(offset) + std::string(offset == 6 ? "Exif\0\0" : "", offset) + SmallTiff();
    // A jxlp box with the top bit of its index set, then a small-form header of height (0+1)*8 = 8
    // and ratio 1, which the test expects to read as width 8.
    auto got = LoadBytes(JxlFile(Atom("Exif", exif) + Atom("jxlp", BE32(0x80000000) + Codestream(Bits().Put(1, 1).Put(0, 5).Put(1, 3)))),
                         "a.jxl");
    EXPECT_TRUE(HasRow(got.rows, kMaker)) << offset;
    EXPECT_TRUE(HasRow(got.rows, {1, "画像の幅", "8"})) << offset;
  }
  // An offset past the box leads nowhere.
  auto got = LoadBytes(JxlFile(Atom("Exif", BE32(1000) + SmallTiff())), "a.jxl");
  // The offset 1000 overruns the box, so no main-information heading may appear.
  EXPECT_FALSE(HasRow(got.rows, {3, "メイン情報", ""}));
}

TEST(Jxl, XmlBoxIsLocated) {
  const std::string file = JxlFile(Atom("xml ", "<x:xmpmeta/>"));
  MemoryReader f(file);
  TMakerResult rows;
  EmbeddedMetadata found;
  // ReadJxl is called directly for EmbeddedMetadata: xmp_pos must be the file offset of the box
  // content and xmp_length the 12 bytes of the packet.
  ASSERT_TRUE(ReadJxl(f, rows, found));
  EXPECT_EQ(found.xmp_pos, file.find("<x:"));
  EXPECT_EQ(found.xmp_length, 12u);
}

TEST(Jxl, BrotliBoxesAreDecompressed) {
  if (!CanDecompressBrotli()) GTEST_SKIP() << "this build has no brotli";
  // Each brob box holds the type of the box it replaces, then the Brotli stream of that box's
  // content; the Exif content still carries its 4-byte offset field.
  const std::string file = JxlFile(Atom("brob", "Exif" + Brotli(BE32(0) + SmallTiff())) +
                                   Atom("brob", "xml " + Brotli("<x:xmpmeta/>")));
  auto got = LoadBytes(file, "a.jxl");
  EXPECT_TRUE(HasRow(got.rows, kMaker));
  // The Exif bytes exist only after decompression, so no thumbnail position in the file is
  // recorded.
  EXPECT_EQ(got.page.ThumbPos, 0u);
  MemoryReader f(file);
  TMakerResult rows;
  EmbeddedMetadata found;
  ASSERT_TRUE(ReadJxl(f, rows, found));
  EXPECT_TRUE(found.xmp_compressed);
}

TEST(Jxl, BrotliBombStopsAtTheCap) {
  if (!CanDecompressBrotli()) GTEST_SKIP() << "this build has no brotli";
  // 64 MiB of one letter compresses to very little. The load must report the cap on a brob(Exif)
  // row.
  const std::string bomb = Brotli(std::string(64 << 20, 'A'));
  auto got = LoadBytes(JxlFile(Atom("brob", "Exif" + bomb)), "a.jxl");
  EXPECT_TRUE(HasRow(got.rows, {1, "brob(Exif)", "展開サイズが上限を超えています"}));
  MemoryReader f(bomb);
  // Decompressing the bare stream directly shows the cap: the result is flagged capped and keeps
  // exactly kDecompressCap bytes.
  const Decompressed d = DecompressBrotli(f, 0, bomb.size());
  EXPECT_TRUE(d.capped);
  EXPECT_EQ(d.bytes.size(), kDecompressCap);
  // Damaged data: reported, nothing walked.
  got = LoadBytes(JxlFile(Atom("brob", "Exif" + std::string(40, '\x55'))), "a.jxl");
  EXPECT_TRUE(HasRow(got.rows, {1, "brob(Exif)", "情報が破損"}));
}

// Each case lies about a box size. 0x7FFFFFFF overruns the file. Size 1 announces a 64-bit size,
// here 0xFFFFFFFF00000000. Size 4 is smaller than the 8-byte header. Two bytes cannot hold a
// header. In each, the JPEG XL heading must still come first and the Exif content must not be
// walked.
TEST(Jxl, BoxSizesThatLie) {
  struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"box past the end", JxlFile(BE32(0x7FFFFFFF) + "Exif" + SmallTiff())},
      {"64-bit size past the end", JxlFile(BE32(1) + "Exif" + BE32(0xFFFFFFFF) + BE32(0) + SmallTiff())},
      {"size below its header", JxlFile(BE32(4) + "Exif" + SmallTiff())},
      {"cut in a header", JxlFile("\0\0")},
  };
  for (const auto& c : cases) {
    auto got = LoadBytes(c.file, "a.jxl");
    ASSERT_FALSE(got.rows.empty()) << c.what;
    EXPECT_EQ(got.rows[0], (Row{3, "JPEG XL情報", ""})) << c.what;
    EXPECT_FALSE(HasRow(got.rows, kMaker)) << c.what;
  }
  // A box of size 0 runs to the end of the file.
  EXPECT_TRUE(HasRow(LoadBytes(JxlFile(BE32(0) + "Exif" + BE32(0) + SmallTiff()), "a.jxl").rows, kMaker));
}

TEST(Jxl, CorpusFilesShowTheirFacts) {
  const std::string dir = kelvane::testing::CorpusFolder().string();
  if (dir.empty()) GTEST_SKIP() << kelvane::testing::kNoCorpus;
  struct Case {
    const char* file;
    std::vector<Row> rows;
  } cases[] = {
      {"JXL.jxl", {{1, "画像の幅", "200"}, {1, "画像の高さ", "130"}}},
      {"JXLBrotli.jxl", {{1, "画像の幅", "1"}, {0, "タイトル", "Exif description"}, {1, "著作権", "Exif copyright"}}},
      {"JXL2.jxl", {{2, "アーティスト", "me"}}},
  };
  for (const auto& c : cases) {
    // Without Brotli support only JXL.jxl is checked; the other files are skipped, not failed.
    if (!CanDecompressBrotli() && std::string(c.file) != "JXL.jxl") continue;
    InfoTree tree;
    PageFields page;
    Load(std::string(dir) + "/" + c.file, {}, tree, page);
    // RowsOf flattens the loaded tree into rows so HasRow can search them.
    const auto rows = testing::RowsOf(tree);
    for (const Row& row : c.rows) EXPECT_TRUE(HasRow(rows, row)) << c.file << " " << row;
  }
}

}  // namespace
}  // namespace kelvane
