// The notes of phones and drones: Apple, Samsung (second layout), Huawei,
// Motorola, DJI and the notes that are plain text; recognised by the
// locator and read as the loader reads an Exif MakerNote.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/makernote/maker_code.h"
#include "engine/makernote/maker_dispatch.h"
#include "engine/makernote/makernote.h"
#include "engine/reader/primitives.h"
#include "tests/fixtures/byte_builder.h"
#include "tests/makernote/maker_rows.h"

namespace kelvane {
namespace {

using fixtures::BE16;
using fixtures::BE32;
using fixtures::Bytes;
using fixtures::Ifd;
using testing_rows::FindRow;
using testing_rows::RowValue;
using testing_rows::RowsText;

// Every note here starts this far into the file, so positions the locator reports are this plus
// the note's own offsets, as in kNoteAt + 14 for Apple's IFD.
constexpr uint32_t kNoteAt = 100;  // the note's offset from the TIFF header

// One note as the loader sees it: code goes in as the provisional code and comes back as the one
// LocateMakerNote settles on.
struct Note {
  MakerCode code{};
  std::string text;  // the MakerNote row's value
  // Holds rows only when an IFD was found and the settled code is decodable; otherwise it stays
  // default-built.
  TMakerResult rows;
};

// A file with the note `kNoteAt` bytes after its TIFF header (at 0), read as
// the loader reads it: located with the provisional `code`, then walked
// with its extent known.
Note ReadNote(const std::string& note, MakerCode code, bool intel) {
  // Zero bytes fill the file up to kNoteAt, and 16 more follow the note, so the note does not end
  // the file.
  MemoryReader f(std::string(kNoteAt, '\0') + note + std::string(16, '\0'));
  Note out;
  TSubIFDResult sub;
  out.code = code;
  out.text = LocateMakerNote(f, intel, 0, kNoteAt, static_cast<uint32_t>(note.size()), out.code, sub);
  // A zero MakerNoteIFD means no directory was found, so for such notes only the located text can
  // be checked.
  if (sub.MakerNoteIFD != 0 && IsMakerNoteDecodable(out.code)) {
    // The walk's byte order comes from MakerNoteIntel and can differ from the file's: an Apple
    // note carries "MM" although these tests read the file as Intel.
    ReadMakerNote(f, MakerNoteIntel(out.code, intel, sub.MakerNoteText), 0, sub.MakerNoteIFD,
                  out.code, out.rows, MakerNoteExtent{kNoteAt, note.size()});
  }
  return out;
}

int32_t Key(MakerCode code, uint16_t tag) { return MakerKey(code, tag); }

// An iPhone's RunTime list (value 39772089846958 in 1/1000000000 s, valid).
std::string RunTimeList(bool refers_to_itself = false) {
  // An Apple binary property list built by hand: nine objects whose offsets are one byte each, so
  // the whole list must stay under 256 bytes.
  std::string out = "bplist00";
  // Markers follow the binary plist format: 0xD4 is a dict of four pairs, 0x55 and 0x59 are ASCII
  // strings of 5 and 9 bytes, 0x10, 0x12 and 0x13 are integers of 1, 4 and 8 bytes.
  const std::string objects[] = {
      // dict: keys 1..4, values 5..8; the damaged one holds itself as "epoch".
      Bytes({0xD4, 1, 2, 3, 4, 5, 6, 7, refers_to_itself ? 0 : 8}),
      "\x55" "flags", "\x55" "value", "\x59" "timescale", "\x55" "epoch",
      Bytes({0x10, 1}), Bytes({0x13, 0, 0, 0x24, 0x2C, 0x29, 0x49, 0x8C, 0xAE}),
      Bytes({0x12, 0x3B, 0x9A, 0xCA, 0x00}), Bytes({0x10, 0})};
  std::string table;
  for (const std::string& o : objects) {
    table.push_back(static_cast<char>(out.size()));
    out += o;
  }
  const auto table_at = static_cast<char>(out.size());
  // The 32-byte trailer: six unused bytes, offset and reference sizes of 1, then the object count
  // 9, the top object 0 (the dict) and the offset table's position, each as eight big-endian
  // bytes.
  out += table + std::string(6, '\0') + Bytes({1, 1}) + std::string(7, '\0') + '\x09' +
         std::string(8, '\0') + std::string(7, '\0') + table_at;
  return out;
}

// The 14-byte header ends in "MM", so the IFD is built big-endian.
std::string AppleNote(const Ifd& ifd) {
  // Offsets count from the note's first byte; the IFD is 14 bytes in.
  return std::string("Apple iOS\0\0\x01MM", 14) + ifd.Build(false, 14);
}

// Each pair is written as numerator then denominator, four big-endian bytes each, as the type-10
// (signed rational) entries below expect.
std::string SRationals(std::initializer_list<std::pair<int32_t, int32_t>> values) {
  std::string out;
  for (auto [n, d] : values) out += BE32(static_cast<uint32_t>(n)) + BE32(static_cast<uint32_t>(d));
  return out;
}

TEST(AppleNote, NamesTheDocumentedTags) {
  Ifd ifd;
  ifd.SLong(0x0001, {14})
      .Undefined(0x0002, std::string(12, '\x01'))
      .Undefined(0x0003, RunTimeList())
      .SLong(0x0004, {1})
      .SLong(0x0007, {0})
      .Raw(0x0008, 10, 3, SRationals({{-1213, 1871}, {107, 47259}, {-2443, 3257}}))
      .SLong(0x000A, {3})
      .Ascii(0x0011, "609DFDB4-F4B4-4761-9F84-204A968ECF1B")
      .SLong(0x0014, {99})
      .Raw(0x0017, 16, 1, BE32(0) + BE32(1112709120))
      .Raw(0x0021, 10, 1, SRationals({{22307, 25388}}))
      .Raw(0x0027, 10, 1, SRationals({{1, 0}}))
      .SLong(0x002D, {3577})
      .SLong(0x002E, {6});
  const Note n = ReadNote(AppleNote(ifd), MakerCode::kNone, true);
  EXPECT_EQ(n.code, MakerCode::kApple);
  // The located text is built from the label, the note's whole size and the IFD's position, 14
  // bytes past the note's start.
  EXPECT_EQ(n.text, BlockText("Apple iOS", static_cast<int64_t>(AppleNote(ifd).size()), kNoteAt + 14));
  const auto row = [&](uint16_t tag) { return RowValue(n.rows, Key(MakerCode::kApple, tag)); };
  EXPECT_EQ(row(0x0001), "14") << RowsText(n.rows);
  // 39772089846958 / 1000000000 is 39772.089846958 s, shown as 39772.090; 39772 s is 11 h (39600
  // s) plus 172 s, so 11:02:52.
  EXPECT_EQ(row(0x0003), "39772.090秒 (11:02:52)");
  EXPECT_EQ(row(0x0004), "はい");
  EXPECT_EQ(row(0x0007), "いいえ");
  // -1213/1871 gives -0.648316 and 107/47259 gives 0.002264, each to six places.
  EXPECT_EQ(row(0x0008), "-0.648316,0.002264,-0.750077");
  EXPECT_EQ(row(0x000A), "HDR画像");
  EXPECT_EQ(row(0x0011), "609DFDB4-F4B4-4761-9F84-204A968ECF1B");
  EXPECT_EQ(row(0x0014), "Unknown (99)");
  // The type-16 value holds eight bytes; a high word of 0 and a low word of 1112709120 read as
  // that one 64-bit number.
  EXPECT_EQ(row(0x0017), "1112709120");
  EXPECT_EQ(row(0x0021), "0.878643");
  EXPECT_EQ(row(0x0027), "");  // a zero denominator has no text
  EXPECT_EQ(row(0x002D), "3577K");
  EXPECT_EQ(row(0x002E), "前面");
  // A tag the public list does not understand stays unnamed.
  const TIFDItem* unknown = FindRow(n.rows, Key(MakerCode::kApple, 0x0002));
  ASSERT_TRUE(unknown);
  // The name holds the tag in hex, then type 7 (undefined) and the count of 12.
  EXPECT_EQ(unknown->Name, "Unknown (0002)7,12");
}

TEST(AppleNote, HostileNotes) {
  {
    // A RunTime list that holds itself is shown as far as it goes.
    Ifd ifd;
    // The dict's "epoch" now refers to object 0, the dict itself; flags, value and timescale still
    // read, so the text is unchanged.
    ifd.Undefined(0x0003, RunTimeList(true));
    const Note n = ReadNote(AppleNote(ifd), MakerCode::kNone, true);
    const std::string v = RowValue(n.rows, Key(MakerCode::kApple, 0x0003));
    EXPECT_EQ(v, "39772.090秒 (11:02:52)");
  }
  {
    // A block that is no property list keeps the offset text.
    Ifd ifd;
    // Only the magic matches; the 0xFF bytes after it cannot be read as a list, so the row falls
    // back to its offset text.
    ifd.Undefined(0x0003, "bplist00" + std::string(40, '\xFF'));
    const Note n = ReadNote(AppleNote(ifd), MakerCode::kNone, true);
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kApple, 0x0003)).rfind("Offset:", 0), 0u);
  }
  {
    // An entry count above 500 gives no rows.
    const std::string note = std::string("Apple iOS\0\0\x01MM", 14) + BE16(0xFFFF) + std::string(24, '\0');
    const Note n = ReadNote(note, MakerCode::kNone, true);
    EXPECT_EQ(n.code, MakerCode::kApple);
    EXPECT_EQ(n.rows.Count, 0);
  }
  {
    // A value whose offset lies past the file costs that value only.
    std::string note = AppleNote(Ifd().Ascii(0x000B, "burst-0123456789").SLong(0x0004, {0}));
    // This is the first entry's value field: the IFD starts at 14, its count takes 2 bytes, and
    // the offset sits 8 bytes into the 12-byte entry.
    note.replace(14 + 2 + 8, 4, BE32(0x7FFFFFF0));
    const Note n = ReadNote(note, MakerCode::kNone, true);
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kApple, 0x000B)), "");
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kApple, 0x0004)), "いいえ");
  }
}

TEST(PhoneNotes, Recognised) {
  // One LONG entry with offsets counted from 0, used where an IFD must open the note.
  const std::string plain_ifd = Ifd().Long(0x0002, {0x12000}).Build(true, 0);
  struct Case {
    const char* what;
    MakerCode provisional;
    std::string note;
    bool intel;
    MakerCode code;
    std::string text;
  } cases[] = {
      {"Apple, no byte order", MakerCode::kNone, std::string("Apple iOS\0\0\x01XX", 14) + std::string(20, '\0'),
       false, MakerCode::kNone, BlockText("Unknown", 34, kNoteAt)},
      {"Motorola", MakerCode::kNone, std::string("MOT\0\1\1\1\1", 8) + Ifd().Ascii(0x5501, "NX0A3S0075").Build(false, 8),
       false, MakerCode::kMotorola, ""},
      {"Huawei", MakerCode::kNone, std::string("HUAWEI\0\0II*\0\x08\0\0\0", 16) + std::string(20, '\0'), true,
       MakerCode::kHuawei, BlockText("HUAWEI", 36, kNoteAt + 16)},
      {"Huawei without its header", MakerCode::kNone, std::string("HUAWEI\0\0", 8) + std::string(20, '\x01'), true,
       MakerCode::kNone, BlockText("Unknown", 28, kNoteAt)},
      {"Samsung", MakerCode::kSamsung, plain_ifd, true, MakerCode::kSamsung,
       BlockText("SAMSUNG", static_cast<int64_t>(plain_ifd.size()), kNoteAt)},
      {"Samsung, no IFD at the start", MakerCode::kSamsung, std::string(20, '\0'), true,
       MakerCode::kNone, BlockText("Unknown", 20, kNoteAt)},
      {"Samsung, a note of another maker", MakerCode::kSamsung, "SANYO" + std::string(20, '\0'),
       true, MakerCode::kSanyo, BlockText("SANYO", 25, kNoteAt)},
      {"DJI", MakerCode::kDji, plain_ifd, true, MakerCode::kDji,
       BlockText("DJI", static_cast<int64_t>(plain_ifd.size()), kNoteAt)},
      {"text note", MakerCode::kNone, std::string("vivo X60 mode=night hdr=1\0\0\0", 29), true, MakerCode::kTextNote,
       "Text Format : vivo X60 mode=night hdr=1"},
      {"text followed by bytes is no text note", MakerCode::kNone, std::string("abcdef\0\x05", 8), true,
       MakerCode::kNone, BlockText("Unknown", 8, kNoteAt)},
      {"binary is no text note", MakerCode::kNone, std::string("abcdefghij\x01klmnopqrstu", 22), true,
       MakerCode::kNone, BlockText("Unknown", 22, kNoteAt)},
      {"a name padded with NULs is no text note", MakerCode::kNone, std::string("SOMEPHONE\0\0\0\0\0\0\0", 16),
       true, MakerCode::kNone, BlockText("Unknown", 16, kNoteAt)},
  };
  // Each case pairs a provisional code with the code expected after location: "SANYO" under a
  // Samsung guess becomes Sanyo, while a Huawei note without its TIFF header, or a Samsung guess
  // with no IFD at the start, drops to kNone.
  for (const Case& c : cases) {
    const Note n = ReadNote(c.note, c.provisional, c.intel);
    EXPECT_EQ(n.code, c.code) << c.what;
    // An empty expected text leaves the located text unchecked, as for Motorola.
    if (!c.text.empty()) {
      EXPECT_EQ(n.text, c.text) << c.what;
    }
  }
}

TEST(PhoneNotes, RowsOfEachLayout) {
  {
    // Motorola's IFD is big-endian and its offsets count from the note's start, 8 bytes in.
    const std::string note = std::string("MOT\0\1\1\1\1", 8) +
                             Ifd().Ascii(0x5500, "LPH23.116-18").Ascii(0x5501, "NX0A3S0075").Build(false, 8);
    const Note n = ReadNote(note, MakerCode::kNone, false);
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kMotorola, 0x5500)), "LPH23.116-18") << RowsText(n.rows);
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kMotorola, 0x5501)), "NX0A3S0075");
  }
  {
    // Samsung's offsets count from the TIFF header.
    Ifd ifd;
    ifd.Undefined(0x0001, "0100").Long(0x0002, {0x12000}).Short(0xA003, {2, 0}).Ascii(0xA002, "R58M1234");
    // There is no header: the IFD opens the note and is built for kNoteAt, the note's position
    // from the TIFF header.
    const std::string note = ifd.Build(true, kNoteAt);
    const Note n = ReadNote(note, MakerCode::kSamsung, true);
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kSamsung, 0x0001)), "0100") << RowsText(n.rows);
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kSamsung, 0x0002)), "携帯電話");
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kSamsung, 0xA002)), "R58M1234");
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kSamsung, 0xA003)), "Samsung NX 18-55mm F3.5-5.6 OIS");
    // The lens and the serial number are key rows; the others detail.
    EXPECT_EQ(FindRow(n.rows, Key(MakerCode::kSamsung, 0xA002))->Style, kStyleKey);
    EXPECT_EQ(FindRow(n.rows, Key(MakerCode::kSamsung, 0xA003))->Style, kStyleKey);
    EXPECT_EQ(FindRow(n.rows, Key(MakerCode::kSamsung, 0x0002))->Style, kStyleDetail);
  }
  {
    // Numbers takes unsigned words, so each float's four bytes are copied into one; type 11 is the
    // TIFF single-precision float.
    const auto f = [](float v) {
      uint32_t u;
      std::memcpy(&u, &v, 4);
      return u;
    };
    Ifd ifd;
    ifd.Ascii(0x0001, "DJI").Numbers(0x0003, 11, {f(1.5f)}).Numbers(0x0009, 11, {f(-90.0f)});
    const Note n = ReadNote(ifd.Build(true, kNoteAt), MakerCode::kDji, true);
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kDji, 0x0001)), "DJI") << RowsText(n.rows);
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kDji, 0x0003)), "1.5");
    // -90.0 shows as "-90": a whole value loses its decimals, while 1.5 keeps its one.
    EXPECT_EQ(RowValue(n.rows, Key(MakerCode::kDji, 0x0009)), "-90");
  }
}

}  // namespace
}  // namespace kelvane
