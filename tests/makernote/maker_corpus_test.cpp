// Real maker notes from the corpus (KELVANE_CORPUS), found by a small IFD
// scan of this test's own and decoded as the loader would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/makernote/maker_code.h"
#include "engine/makernote/maker_dispatch.h"
#include "tests/makernote/maker_fixtures.h"
#include "engine/makernote/makernote.h"
#include "engine/reader/primitives.h"
#include "tests/support/corpus.h"

namespace kelvane {
namespace {

// Reads a corpus file whole into a string, or gives nullopt when no corpus folder is set or the
// file will not open, which callers treat as "skip this case".
std::optional<std::string> CorpusFile(const std::string& name) {
  if (testing::CorpusFolder().empty()) return std::nullopt;
  std::ifstream in(testing::CorpusFile(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Where a TIFF header sits and its byte order. IFD and value offsets in the file are relative to
// base, and intel is true for an "II" (little-endian) header.
struct Tiff {
  uint32_t base = 0;
  bool intel = false;
};

// The TIFF header: the file's start, or the first Exif APP1 of a JPEG (in
// a RAF file, of the JPEG it embeds).
std::optional<Tiff> FindTiff(Reader& f) {
  // Absolute offset where a JPEG stream starts; it stays 0 unless the eight-byte signature below
  // is found.
  uint64_t jpeg = 0;
  f.Seek(0);
  // For a file that opens with that eight-byte signature, the big-endian 32-bit word at offset 84
  // holds the embedded JPEG's offset.
  if (ReadRaw(f, 8) == "FUJIFILM") {
    f.Seek(84);
    jpeg = ReadBigEndian(f, 4);
  }
  f.Seek(jpeg);
  std::string start = ReadRaw(f, 2);
  if (start == "II" || start == "MM") return Tiff{0, start == "II"};
  // Anything that is neither a byte-order mark nor a JPEG start-of-image gives no header.
  if (start != "\xFF\xD8") return std::nullopt;
  // Each segment begins with a two-byte marker and a two-byte big-endian length, so at least that
  // much must remain.
  while (f.Remaining() > 4) {
    uint16_t marker = ReadWord(f, false);
    uint16_t length = ReadWord(f, false);
    // A segment's length counts its own two length bytes, so after reading them the next segment
    // is length - 2 further on. For example, length 0x0010 read with the position at p gives next
    // = p + 14.
    uint64_t next = f.Position() + length - 2;
    // The identifier is built with an explicit length of 6 so its two NUL bytes are compared too.
    if (marker == 0xFFE1 && ReadRaw(f, 6) == std::string("Exif\0\0", 6)) {
      // Brace initialisers run left to right, so base is the position just past the identifier
      // (the TIFF header) before the byte-order read moves on.
      Tiff t{static_cast<uint32_t>(f.Position()), ReadRaw(f, 2) == "II"};
      return t;
    }
    // The start-of-scan marker ends the header segments, so no Exif block can follow.
    if (marker == 0xFFDA) break;
    f.Seek(next);
  }
  return std::nullopt;
}

// One looked-up IFD entry. A default value (found false) means the tag is absent.
struct EntryRef {
  uint32_t offset = 0;  // value offset relative to the base
  uint32_t count = 0;
  bool found = false;
};

// One entry of an IFD, with its value's offset as the walker computes it.
EntryRef FindEntry(Reader& f, const Tiff& t, uint32_t ifd, uint16_t wanted) {
  // The count word sits at the IFD's offset from the base; each entry is then reached by its own
  // seek.
  f.Seek(uint64_t{t.base} + ifd);
  uint16_t n = ReadWord(f, t.intel);
  for (uint32_t i = 0; i < n; ++i) {
    // Entries are 12 bytes each, after the 2-byte count. For example, entry 3 of an IFD at 0x08
    // starts at base + 8 + 2 + 36.
    const uint64_t at = uint64_t{t.base} + ifd + 2 + 12 * i;
    f.Seek(at);
    uint16_t tag = ReadWord(f, t.intel);
    uint16_t type = ReadWord(f, t.intel);
    uint32_t count = ReadLong(f, t.intel);
    uint32_t value = ReadLong(f, t.intel);
    if (tag != wanted) continue;
    // A value of at most 4 bytes is stored inside the entry's value field at entry + 8, so the
    // offset is rewritten to that spot relative to the base. For example, 2 SHORTs of size 2 is 4
    // bytes and stays inline. The product is taken in 64 bits so a huge count cannot wrap.
    if (uint64_t{count} * static_cast<uint64_t>(TypeSize(type)) <= 4) value = static_cast<uint32_t>(at + 8 - t.base);
    // The first entry with the wanted tag wins; later duplicates are never seen.
    return {value, count, true};
  }
  return {};
}

// The entry's text with trailing NULs, blanks and control bytes (anything up to and including ' ')
// removed; a missing entry gives an empty string.
std::string Text(Reader& f, const Tiff& t, const EntryRef& e) {
  if (!e.found) return {};
  f.Seek(uint64_t{t.base} + e.offset);
  std::string s = ReadTextSkipNul(f, e.count);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.pop_back();
  return s;
}

// What one file yields: the maker code after make, model and locator; the locator's description
// string; the decoded rows; and the link to a further IFD that ReadMakerNote reports.
struct Decoded {
  MakerCode code{};
  std::string makernote_value;
  TMakerResult rows;
  LinkedMakerIfd link;
};

// What the IFD walker's maker-code tests and the loader's maker-note step
// make of the file.
std::optional<Decoded> DecodeCorpusNote(const std::string& bytes) {
  // Steps run in the loader's order: find the header, read IFD0, set the code from make and model,
  // follow the Exif pointer to the MakerNote entry, locate the note, then decode it.
  MemoryReader f(bytes);
  auto tiff = FindTiff(f);
  if (!tiff) return std::nullopt;
  // The IFD0 offset follows the 2-byte order mark and 2-byte magic number, e.g. base 12 gives a
  // read at 16.
  f.Seek(tiff->base + 4);
  const uint32_t ifd0 = ReadLong(f, tiff->intel);
  Decoded d;
  TSubIFDResult main, sub;
  // The make (0x10F) is applied before the model (0x110) because the model tests start from the
  // code the make left, and can also set a text slot in main.
  MakerCodeFromMake(Text(f, *tiff, FindEntry(f, *tiff, ifd0, 0x10F)), d.code);
  MakerCodeFromModel(Text(f, *tiff, FindEntry(f, *tiff, ifd0, 0x110)), d.code, main);
  EntryRef exif = FindEntry(f, *tiff, ifd0, 0x8769);
  if (!exif.found) return std::nullopt;
  // The Exif pointer is a single LONG, so FindEntry returned its inline spot and the IFD offset is
  // read from there.
  f.Seek(tiff->base + exif.offset);
  const uint32_t exif_ifd = ReadLong(f, tiff->intel);
  EntryRef note = FindEntry(f, *tiff, exif_ifd, 0x927C);
  if (!note.found) return std::nullopt;
  // The locator may change the code and fills sub with the note's IFD offset (relative to base)
  // and any text such as a byte-order mark.
  d.makernote_value =
      LocateMakerNote(f, tiff->intel, tiff->base, note.offset, note.count, d.code, sub);
  // Rows are only decoded when the locator found an IFD and the code is one ReadMakerNote handles;
  // otherwise d returns with no rows, which the test then rejects.
  if (sub.MakerNoteIFD != 0 && IsMakerNoteDecodable(d.code)) {
    // Two codes override the file's order: one is always read little-endian, and the other is read
    // big-endian when the locator stored "MM" as the note's text.
    bool intel = tiff->intel;
    if (d.code == MakerCode::kFujifilm) intel = true;
    if (d.code == MakerCode::kSigma && sub.MakerNoteText == "MM") intel = false;
    // ReadMakerNote takes the IFD's absolute position (base plus the relative offset) and returns
    // the link to any further IFD.
    d.link =
        ReadMakerNote(f, intel, tiff->base, uint64_t{tiff->base} + sub.MakerNoteIFD, d.code, d.rows);
  }
  return d;
}

// Dumps the code, the locator string and every row. Values longer than 80 characters are cut to 80
// plus "...", and std::dec is restored after each hex tag.
void Print(const std::string& name, const Decoded& d) {
  std::cout << "== " << name << " code " << d.code << " : " << d.makernote_value << "\n";
  for (int32_t i = 0; i < d.rows.Count; ++i) {
    const TIFDItem& item = d.rows.Items[static_cast<size_t>(i)];
    std::string value = item.Value.size() > 80 ? item.Value.substr(0, 80) + "..." : item.Value;
    std::cout << "  " << std::hex << item.Tag << std::dec << " " << item.Name << " = " << value
              << "\n";
  }
}

// First row whose Tag equals key, by linear search, or nullptr when none matches.
const TIFDItem* Row(const TMakerResult& r, int32_t key) {
  for (int32_t i = 0; i < r.Count; ++i)
    if (r.Items[static_cast<size_t>(i)].Tag == key) return &r.Items[static_cast<size_t>(i)];
  return nullptr;
}

// Row keys carry a code number above bit 16 and the tag below it, the split that
// RicohCameraInfoLink checks with Tag >> 16.
struct CorpusCase {
  const char* file;
  MakerCode code;
  std::vector<std::pair<int32_t, std::string>> values;  // row key, value
};

// Values checked against the entries' raw numbers in the files.
TEST(MakerNoteCorpus, RealNotesDecode) {
  // Without a corpus folder the whole test is skipped, not failed.
  if (testing::CorpusFolder().empty()) GTEST_SKIP() << testing::kNoCorpus;
  // Any value of the variable, even an empty one, turns on the dump.
  const bool print = std::getenv("KELVANE_PRINT_MAKERNOTES") != nullptr;
  // A case with no expected values still requires at least one decoded row.
  const CorpusCase cases[] = {
      {"Canon.jpg", MakerCode::kCanon, {{0x800AE, "5200K"}, {0x800B4, "標準"}, {0x80009, "Phil Harvey"}}},
      // The 350D writes its serial number as ten decimal digits.
      {"CanonRaw.cr2", MakerCode::kCanon, {{0x8000C, "0123456789"}, {0x80007, "Firmware 1.0.2"},
                            {0x80006, "Canon EOS 350D DIGITAL"}}},
      {"Nikon.jpg", MakerCode::kNikon, {{0x60004, "FINE"}, {0x60001, "0.1.0.0"}}},
      {"NikonD70.jpg", MakerCode::kNikonEmbedded, {{0x60001, "0210"}, {0x60002, "200"}, {0x60089, "連続撮影"},
                            {0x600A9, "カスタマイズ"}, {0x600AB, "オフ"}}},
      {"Nikon.nef", MakerCode::kNikonEmbedded, {{0x60004, "RAW"}, {0x60089, "１コマ撮影"}}},
      {"Olympus.jpg", MakerCode::kOlympus, {{0, "通常撮影"}, {0x10202, "オフ"}, {0x10207, "SR951"}}},
      {"OlympusE1.jpg", MakerCode::kOlympus, {{0, "連写モード"}, {0x11029, "NORMAL"}}},
      {"FujiFilm.jpg", MakerCode::kFujifilm, {{0xC0000, "0130"}, {0xC1001, "NORMAL"}, {0xC1002, "オート"},
                            {0xC1010, "赤目軽減"}, {0xC1020, "オフ"}, {0xC1030, "オフ"}}},
      {"FujiFilm.raf", MakerCode::kFujifilm, {{0xC1010, "発光禁止"}, {0xC1031, "マニュアル"}}},
      {"FujiX100T.jpg", MakerCode::kFujifilm, {{0xC0010, "FFDT22794526     593332303134151113535030217060"},
                             {0xC1401, "F0/スタンダード (PROVIA)"}, {0xC1050, "メカニカル"},
                             {0xC1045, "オン"}, {0xC1436, "撮影した画像"}}},
      {"Sony.jpg", MakerCode::kSony, {}},
      // A K10D's "AOC\0" note.
      {"Pentax.jpg", MakerCode::kPentaxAoc, {{0x460008, "ファイン"}, {0x460019, "オート"}, {0x460037, "sRGB"},
                          {0x46005D, "1648"}, {0x460006, "2008:03:02"}}},
      {"Casio.jpg", MakerCode::kCasio, {{0x70004, "発光禁止"}, {0x70005, "標準"}, {0x70006, "2500(mm)"},
                        {0x7000A, "x1.0"}, {0x70014, "標準"}}},
      {"Sanyo.jpg", MakerCode::kSanyo, {{0x30202, "通常"}, {0x30225, "赤目軽減"}}},
      {"Ricoh.jpg", MakerCode::kRicoh, {{0x140002, "Rev0104"}}},
      {"Panasonic.jpg", MakerCode::kPanasonic, {{0x190001, "ファイン"}, {0x19001F, "プログラムAE"}}},
      {"Sigma.jpg", MakerCode::kSigma, {{0x210003, "SINGLE"}, {0x21000A, "24 to 70"}, {0x210018, "SIGMA PhotoPro 2.0.0.1586"}}},
  };
  for (const auto& c : cases) {
    auto bytes = CorpusFile(c.file);
    // Files missing from the corpus are passed over without failing.
    if (!bytes) continue;
    // Puts the file name on every failure reported in this iteration.
    SCOPED_TRACE(c.file);
    std::optional<Decoded> d;
    // An ASSERT failure returns from the whole test, so a throw or a missing result here leaves
    // the remaining cases unchecked.
    ASSERT_NO_THROW(d = DecodeCorpusNote(*bytes));
    ASSERT_TRUE(d);
    if (print) Print(c.file, *d);
    EXPECT_EQ(d->code, c.code);
    EXPECT_GT(d->rows.Count, 0);
    for (const auto& [key, value] : c.values) {
      const TIFDItem* row = Row(d->rows, key);
      // Stops at the first missing key and prints it in hex; the value check only runs once a row
      // exists.
      ASSERT_TRUE(row) << std::hex << key;
      EXPECT_EQ(row->Value, value) << std::hex << key;
    }
  }
}

// Ricoh's note links its camera-info IFD, which the loader decodes as
// code 21 (all its tags unnamed).
TEST(MakerNoteCorpus, RicohCameraInfoLink) {
  auto bytes = CorpusFile("Ricoh.jpg");
  // The corpus may be set yet lack this file, so absence skips rather than fails.
  if (!bytes) GTEST_SKIP() << "no corpus, or no Ricoh.jpg in it";
  auto d = DecodeCorpusNote(*bytes);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->link.code, MakerCode::kRicohCameraInfo);
  // The link offset is relative to the TIFF base, which the call below adds back.
  ASSERT_NE(d->link.offset, 0u);
  MemoryReader f(*bytes);
  auto tiff = FindTiff(f);
  ASSERT_TRUE(tiff);
  TMakerResult info;
  // The linked IFD is decoded the same way as the main note, in the file's own byte order and with
  // the link's code.
  ReadMakerNote(f, tiff->intel, tiff->base, uint64_t{tiff->base} + d->link.offset, d->link.code,
                info);
  EXPECT_GT(info.Count, 0);
  // Every row of the linked IFD must carry 21 in its key's upper 16 bits.
  for (int32_t i = 0; i < info.Count; ++i)
    EXPECT_EQ(info.Items[static_cast<size_t>(i)].Tag >> 16, 21);
}

}  // namespace
}  // namespace kelvane
