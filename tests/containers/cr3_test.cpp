/*
 * Tests CR3 reading on a file built in memory. It holds an ftyp, then a moov with a uuid box that
 * carries a CNCV string, four CMT blocks that are each a complete TIFF block, and a THMB picture.
 * After the moov comes a second uuid box holding a PRVW preview. LoadBytes checks the rows, the
 * GPS map link and the thumbnail that the full load finds. ReadCr3 is called directly to check the
 * parts it returns when the thumbnail's stated length overruns its box.
 */
#include "engine/containers/cr3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/fixtures/byte_builder.h"
#include "tests/support/has_row.h"
#include "tests/support/load_helpers.h"

namespace kelvane {
namespace {

using fixtures::Atom;
using fixtures::BE16;
using fixtures::BE32;
using fixtures::Ifd;

const std::string kCanonUuid("\x85\xC0\xB6\x87\x82\x0F\x11\xE0\x81\x11\xF4\xCE\x46\x2B\x6A\x48", 16);
const std::string kPreviewUuid("\xEA\xF4\x2B\x5E\x1C\x98\x4B\x88\xB9\xFB\xB7\xDC\x40\x6E\x4D\x16", 16);
const std::string kJpeg = "\xFF\xD8 a tiny picture \xFF\xD9";

// Each block is a TIFF block of its own: header and one IFD at 8.
std::string Block(const char* type, const Ifd& ifd) {
  // The IFD is placed at offset 8, just after the 8-byte header, so each block's offsets count
  // from its own header and not from the file.
  return Atom(type, fixtures::TiffHeader(true) + ifd.Build(true, 8));
}

// The head is 4 zero bytes, then for a preview an extra 16-bit 1 before and after width and
// height, then the 32-bit JPEG length, then padding to 16 bytes. A thumbnail uses 4+2+2+4 = 12
// bytes, padded to 16. A preview uses 4+2+2+2+2+4 = 16 bytes, so it needs no padding.
std::string Picture(const char* type, uint16_t width, uint16_t height, bool preview,
                    uint32_t length) {
  std::string head = std::string(4, '\0');
  if (preview) head += BE16(1);
  head += BE16(width) + BE16(height);
  if (preview) head += BE16(1);
  head += BE32(length);
  head.resize(16, '\0');
  return Atom(type, head + kJpeg);
}

std::string Cr3(uint32_t thumb_length) {
  const std::string cmt = Block("CMT1", Ifd().Ascii(0x10F, "Canon").Ascii(0x110, "Canon EOS Test")) +
                          Block("CMT2", Ifd().Rational(0x829A, {{1, 80}})) +
                          Block("CMT3", Ifd().Short(0x0001, {0})) +
                          Block("CMT4", Ifd().Ascii(1, "N").Rational(2, {{35, 1}, {40, 1}, {0, 1}})
                                            .Ascii(3, "E").Rational(4, {{139, 1}, {45, 1}, {0, 1}})) +
                          Picture("THMB", 160, 120, false, thumb_length);
  return Atom("ftyp", std::string("crx ") + BE32(1) + "crx isom") +
         Atom("moov", Atom("uuid", kCanonUuid + Atom("CNCV", "CanonCR3_001/00.09.00/00.00.00") + cmt)) +
         Atom("uuid", kPreviewUuid + std::string(8, '\0') + Picture("PRVW", 1620, 1080, true, 
                                                                   static_cast<uint32_t>(kJpeg.size())));
}

using testing::HasRow;

TEST(Cr3Load, BlocksGoTheTiffStepsEachFromItsOwnHeader) {
  const std::string bytes = Cr3(static_cast<uint32_t>(kJpeg.size()));
  // The same rows are expected under a .jpg name, so the reader is chosen by the bytes and not by
  // the extension.
  for (const char* name : {"IMG_0001.CR3", "IMG_0001.jpg"}) {
    const testing::Loaded l = testing::LoadBytes(bytes, name);
    EXPECT_TRUE(HasRow(l.rows, "Canon CR3 情報", "")) << name;
    EXPECT_TRUE(HasRow(l.rows, "メーカー名", "Canon")) << name;
    EXPECT_TRUE(HasRow(l.rows, "サブ情報", "")) << name;
    EXPECT_TRUE(HasRow(l.rows, "露出時間", "1/80秒")) << name;
    EXPECT_TRUE(HasRow(l.rows, "GPS情報", "")) << name;
    EXPECT_TRUE(HasRow(l.rows, "緯度(数値)", "*")) << name;
    EXPECT_NE(l.page.MapURL, "") << name;
    // The THMB JPEG is the thumbnail; the preview is only recorded.
    EXPECT_EQ(bytes.substr(l.page.ThumbPos, l.page.ThumbLen), kJpeg) << name;
    EXPECT_TRUE(HasRow(l.rows, "プレビュー画像", "*")) << name;
  }
}

TEST(Cr3Parts, ThumbnailLongerThanItsBoxIsNone) {
  // 0x4280 is far more than the short JPEG that follows THMB's 16-byte head. The thumbnail is
  // therefore dropped, while IFD0, the GPS IFD and the preview are still located.
  const std::string bytes = Cr3(0x4280);
  MemoryReader f(bytes);
  TMakerResult r;
  const Cr3Parts parts = ReadCr3(f, r);
  EXPECT_EQ(parts.thumbnail.length, 0u);
  EXPECT_NE(parts.ifd0, 0u);
  EXPECT_NE(parts.gps, 0u);
  EXPECT_EQ(bytes.substr(parts.preview.offset, parts.preview.length), kJpeg);
}

}  // namespace
}  // namespace kelvane
