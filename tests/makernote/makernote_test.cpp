/*
 * Checks ReadMakerNote as a whole. It covers row keys and captions, default value texts per TIFF
 * type, limits on entries and rows, reads that fail, and the side results reported besides rows.
 * It also covers notes whose offsets count from their own header or signature rather than from the
 * loader's base. Most cases build their file with the fixtures' Decode or NoteFile. The Nikon,
 * KDDI and Fujifilm cases lay out signature and header by hand so expected positions can be traced
 * byte by byte. A seeded random run feeds every maker number malformed entries.
 */
#include "engine/makernote/maker_code.h"
#include "engine/makernote/makernote.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/reader/primitives.h"
#include "tests/fixtures/byte_builder.h"
#include "tests/makernote/maker_fixtures.h"

namespace kelvane {
namespace {

using fixtures::BE32;
using fixtures::Bytes;
using fixtures::Ifd;
using fixtures::LE16;
using fixtures::LE32;
using fixtures::TiffHeader;
using maker_test::Decode;
using maker_test::NoteFile;
using maker_test::Row;

// The loop runs from −1 to 45, past both ends of the listed codes, so numbers outside the enum
// must answer false.
TEST(IsMakerNoteDecodable, ExactlyTheDecodableCodes) {
  const std::set<int32_t> decodable = {1,  2,  3,  5,  6,  7,  8,  9,  12, 14, 17, 18,
                                       19, 20, 24, 25, 26, 27, 28, 29, 31, 33, 35, 36,
                                       40, 41};
  for (int32_t number = -1; number <= 45; ++number)
    EXPECT_EQ(IsMakerNoteDecodable(MakerCode{number}), decodable.count(number) == 1) << number;
}

// A row key is the maker code shifted left 16 bits, joined with the tag: Olympus code 1 with tag
// 0x0012 gives 0x10012.
TEST(ReadMakerNote, RowKeysAndUnnamedTags) {
  Ifd ifd;
  ifd.Short(0x0012, {5}).Undefined(0x00AB, Bytes({1, 2, 3, 4})).Short(0x0202, {1});
  TMakerResult r = Decode(ifd, MakerCode::kOlympus);
  ASSERT_EQ(r.Count, 3);
  EXPECT_EQ(r.Items[0].Tag, 0x10012);
  EXPECT_EQ(r.Items[0].Name, "Unknown (0012)3,1");
  EXPECT_EQ(r.Items[1].Name, "Unknown (00AB)7,4");
  EXPECT_EQ(r.Items[2].Tag, 0x10202);
  EXPECT_EQ(r.Items[2].Name, "マクロモード");

  // Nikon's two newer layouts share code 6's keys and table.
  Ifd nikon;
  nikon.Short(0x0089, {1});
  // The embedded Nikon layout keys its rows as code 6 (0x60089) and uses code 6's table.
  r = Decode(nikon, MakerCode::kNikonEmbedded);
  ASSERT_EQ(r.Count, 1);
  EXPECT_EQ(r.Items[0].Tag, 0x60089);
  EXPECT_EQ(r.Items[0].Value, "連続撮影");
  // Codes without a table name nothing.
  r = Decode(nikon, MakerCode::kRicohRdc);
  EXPECT_EQ(r.Items[0].Name, "Unknown (0089)3,1");
  EXPECT_EQ(r.Items[0].Tag, 26 << 16 | 0x89);
}

// n SHORT entries with count 1, tags 0x1000 upward, and i in the value field written
// little-endian; built for Intel files.
Ifd ManyEntries(uint32_t n, uint16_t type = 3) {
  Ifd ifd;
  for (uint32_t i = 0; i < n; ++i) ifd.Raw(static_cast<uint16_t>(0x1000 + i), type, 1, LE32(i));
  return ifd;
}

// Rows stop at kRowCapacity, and Items[100] holds tag 0x1000 + 100 = 0x1064, so the first entries
// are kept in order. One entry more than 500 rejects the whole IFD.
TEST(ReadMakerNote, EntryLimitAndRowCapacity) {
  // 500 entries are decoded (the result keeps its 101 rows); 501 give none.
  TMakerResult r = Decode(ManyEntries(500), MakerCode::kRicohRdc);
  EXPECT_EQ(r.Count, kRowCapacity);
  EXPECT_EQ(r.Items[100].Name, "Unknown (1064)3,1");
  r = Decode(ManyEntries(501), MakerCode::kRicohRdc);
  EXPECT_EQ(r.Count, 0);
}

// For Sony, the type-31 entry ends decoding, so only the first row remains.
TEST(ReadMakerNote, SonyStopsAtTheFirstTypeAbove30) {
  Ifd ifd;
  ifd.Short(0x0001, {1}).Raw(0x0002, 31, 1, LE32(0)).Short(0x0003, {3});
  EXPECT_EQ(Decode(ifd, MakerCode::kSony).Count, 1);
  // Other makers go on: an unknown type is a row with an empty value.
  TMakerResult r = Decode(ifd, MakerCode::kRicohRdc);
  ASSERT_EQ(r.Count, 3);
  EXPECT_EQ(r.Items[1].Name, "Unknown (0002)31,1");
  EXPECT_EQ(r.Items[1].Value, "");
}

// Every reported field is pre-filled, so each must be reset by ReadMakerNote rather than only
// overwritten when found; the old row must go too.
TEST(ReadMakerNote, StartsFromAClearedResult) {
  MemoryReader f(NoteFile(Ifd().Short(0x0001, {1}), true, 0, 16));
  TMakerResult r;
  r.Add(1, "old", "row");
  r.InnerIFD = 5;
  r.LinkOffset = 7;
  r.LinkSize = 21;
  r.PrintIMOffset = -1;
  r.ThumbOffset = 3;
  r.ThumbLength = 4;
  ReadMakerNote(f, true, 0, 16, MakerCode::kRicohRdc, r);
  EXPECT_EQ(r.Count, 1);
  EXPECT_EQ(r.InnerIFD, 0u);
  EXPECT_EQ(r.LinkOffset, 0u);
  EXPECT_EQ(r.LinkSize, 0u);
  EXPECT_EQ(r.PrintIMOffset, 0);
  EXPECT_EQ(r.ThumbOffset, 0u);
  EXPECT_EQ(r.ThumbLength, 0u);
}

// Offsets far past the end make only that value empty, with no throw, and the entry after them
// still decodes.
TEST(ReadMakerNote, ValuePastTheEndCostsThatValueOnly) {
  Ifd ifd;
  ifd.Raw(0x0007, 2, 10, LE32(0xFFFFFF00))   // ASCII far past the end
      .Raw(0x0008, 3, 4, LE32(0x7FFFFFF0))   // SHORT array past the end
      .Raw(0x0209, 7, 40, LE32(0xFFFFFF00))  // a text block past the end
      .Short(0x0202, {2});
  TMakerResult r = Decode(ifd, MakerCode::kOlympus);
  ASSERT_EQ(r.Count, 4);
  EXPECT_EQ(r.Items[0].Value, "");
  EXPECT_EQ(r.Items[1].Value, "");
  EXPECT_EQ(r.Items[2].Value, "");
  EXPECT_EQ(r.Items[3].Value, "スーパーマクロモード");
}

// A count of 3 needs 36 bytes of entries, but only 20 follow it, so reading the entry block throws
// ReadError.
TEST(ReadMakerNote, TruncatedEntryBlockThrows) {
  std::string file = std::string(16, '\0') + fixtures::LE16(3) + std::string(20, '\0');
  MemoryReader f(file);
  TMakerResult r;
  EXPECT_THROW(ReadMakerNote(f, true, 0, 16, MakerCode::kOlympus, r), ReadError);
}

// Default texts for tags with no table entry. Data over 1000 bytes shows as a byte count: 1001
// LONGs are 4004 bytes. An ASCII count includes its NUL, so 1000 characters make 1001 bytes and
// show only the count, while 999 characters are shown. Signed values are two's complement (0xFFFF
// is −1). FLOAT fields are IEEE bits (0x3FC00000 is 1.5). A NaN or a type outside 1..12 gives an
// empty value.
TEST(ReadMakerNote, DefaultValueTexts) {
  struct Case {
    const char* what;
    Ifd ifd;
    MakerCode code;
    std::string want;
  } cases[] = {
      {"BYTE, one", Ifd().Byte(0x0100, Bytes({7})), MakerCode::kRicohRdc, "7"},
      {"BYTE array: dotted hex", Ifd().Byte(0x0100, Bytes({0x0A, 1, 0xFF, 0x10, 0})), MakerCode::kRicohRdc,
       "A.1.FF.10.0"},
      {"ASCII up to its NUL", Ifd().Ascii(0x0100, "AB C"), MakerCode::kRicohRdc, "AB C"},
      {"ASCII of Canon keeps its spaces", Ifd().Ascii(0x0100, "Canon EOS 10D"), MakerCode::kCanon, "Canon EOS 10D"},
      {"ASCII of Nikon keeps its spaces", Ifd().Ascii(0x0100, "AF-S 18-55mm"), MakerCode::kNikon, "AF-S 18-55mm"},
      {"ASCII of Sigma", Ifd().Ascii(0x0100, "SD 9"), MakerCode::kSigma, "SD 9"},
      {"SHORT, one", Ifd().Short(0x0100, {65535}), MakerCode::kRicohRdc, "65535"},
      {"SHORT array", Ifd().Short(0x0100, {1, 2, 3}), MakerCode::kRicohRdc, "1,2,3"},
      {"SHORT pair in the entry", Ifd().Short(0x0100, {4, 5}), MakerCode::kRicohRdc, "4,5"},
      {"LONG array", Ifd().Long(0x0100, {1, 4000000000u}), MakerCode::kRicohRdc, "1,4000000000"},
      {"LONG array over 1000 values", Ifd().Long(0x0100, std::vector<uint32_t>(1001, 1)), MakerCode::kRicohRdc,
       "4004Bytes"},
      {"SHORT array over 1000 values", Ifd().Short(0x0100, std::vector<uint32_t>(1001, 1)), MakerCode::kRicohRdc,
       "2002Bytes"},
      {"BYTE array over 1000 values", Ifd().Byte(0x0100, std::string(1001, 'a')), MakerCode::kRicohRdc, "1001Bytes"},
      {"RATIONAL", Ifd().Rational(0x0100, {{1, 3}, {5, 2}}), MakerCode::kRicohRdc, "1/3,5/2"},
      {"RATIONAL, zero denominator", Ifd().Rational(0x0100, {{1, 0}}), MakerCode::kRicohRdc, "1/0"},
      {"SRATIONAL", Ifd().Rational(0x0100, {{0xFFFFFFFF, 3}}, true), MakerCode::kRicohRdc, "-1/3"},
      {"SSHORT", Ifd().SShort(0x0100, {0xFFFF, 2}), MakerCode::kRicohRdc, "-1,2"},
      {"SLONG", Ifd().SLong(0x0100, {0xFFFFFFFE}), MakerCode::kRicohRdc, "-2"},
      {"FLOAT", Ifd().Raw(0x0100, 11, 1, LE32(0x3FC00000)), MakerCode::kRicohRdc, "1.5"},
      {"FLOAT NaN has no text", Ifd().Raw(0x0100, 11, 1, LE32(0x7FC00000)), MakerCode::kRicohRdc, ""},
      // The fewest digits that read back as the same FLOAT, as in an IFD.
      {"FLOAT in its shortest form", Ifd().Raw(0x0100, 11, 2, LE32(0x3DCCCCCD) + LE32(0x3F99999A)), MakerCode::kRicohRdc,
       "0.1,1.2"},
      {"type outside 1..12", Ifd().Raw(0x0100, 13, 1, LE32(1)), MakerCode::kRicohRdc, ""},
      {"enumeration miss", Ifd().Short(0x0202, {9}), MakerCode::kOlympus, "Unknown (9)"},
      {"ASCII over 1000 characters", Ifd().Ascii(0x0100, std::string(1000, 'a')), MakerCode::kRicohRdc, "1001Bytes"},
      {"ASCII of 1000 characters", Ifd().Ascii(0x0100, std::string(999, 'a')), MakerCode::kRicohRdc,
       std::string(999, 'a')},
      {"text block over 1000 bytes", Ifd().Undefined(0x0209, std::string(1001, 'c')), MakerCode::kOlympus, "1001Bytes"},
  };
  for (auto& c : cases) {
    TMakerResult r = Decode(c.ifd, c.code);
    ASSERT_EQ(r.Count, 1) << c.what;
    EXPECT_EQ(r.Items[0].Value, c.want) << c.what;
  }
}

// 18 bytes = the 2-byte entry count + one 12-byte entry + the 4-byte next-IFD offset. The text
// shows 34, the offset from the base, not the file position 64.
TEST(ReadMakerNote, OffsetTextsCountFromTheBase) {
  // One entry: its data follows the entry count, the entry and the next-IFD
  // offset, 18 bytes after the IFD.
  constexpr uint32_t kBase = 30, kAt = 16, kData = kAt + 18;
  TMakerResult r = Decode(Ifd().Undefined(0x0100, std::string(10, 'u')), MakerCode::kRicohRdc, true, kBase, kAt);
  EXPECT_EQ(r.Items[0].Value, "Offset:" + std::to_string(kData) + " (10byte)");

  // A Canon SHORT array of more than 100 values shows its offset.
  r = Decode(Ifd().Short(0x0005, std::vector<uint32_t>(101, 1)), MakerCode::kCanon, false, kBase, kAt);
  EXPECT_EQ(r.Items[0].Value, "Offset:" + std::to_string(kData));
  // 100 values are listed, as a long list: its count and first values.
  r = Decode(Ifd().Short(0x0005, std::vector<uint32_t>(100, 1)), MakerCode::kCanon, false, kBase, kAt);
  EXPECT_EQ(r.Items[0].Value, "100 values: 1, 1, 1, 1, 1, 1, 1, 1, …");
}

// PrintIM and the Ricoh link are reported relative to the base, while previews are absolute: 30 +
// 34 = 64.
TEST(ReadMakerNote, SideResults) {
  constexpr uint32_t kBase = 30, kAt = 16, kData = kAt + 18;
  // PrintIM: the block's position relative to the base.
  TMakerResult r = Decode(Ifd().Undefined(0x0E00, std::string(32, 'p')), MakerCode::kEpson, true, kBase, kAt);
  EXPECT_EQ(r.PrintIMOffset, kData);
  EXPECT_EQ(r.Items[0].Name, "PrintIM IFD");
  EXPECT_EQ(r.Items[0].Value, "Offset:" + std::to_string(kData) + " (32byte)");
  // Olympus has no PrintIM tag of its own.
  r = Decode(Ifd().Undefined(0x0E00, std::string(32, 'p')), MakerCode::kOlympus, true, kBase, kAt);
  EXPECT_EQ(r.PrintIMOffset, 0);

  // An embedded preview: absolute position and size.
  struct {
    MakerCode code;
    uint16_t tag;
  } previews[] = {{MakerCode::kOlympus, 0x0100}, {MakerCode::kEpson, 0x0280}, {MakerCode::kSanyo, 0x0100}, {MakerCode::kMinolta, 0x0081}};
  for (auto p : previews) {
    r = Decode(Ifd().Byte(p.tag, std::string(100, 'j')), p.code, true, kBase, kAt);
    EXPECT_EQ(r.ThumbOffset, kBase + kData) << p.code;
    EXPECT_EQ(r.ThumbLength, 100u) << p.code;
    EXPECT_EQ(r.Items[0].Value, "Offset:" + std::to_string(kBase + kData) + " (100byte)");
  }

  // Ricoh's camera-info IFD follows its 20-byte title; the note links it
  // with its own code.
  std::string info = std::string("[Ricoh Camera Info]\0", 20) + std::string(30, 'i');
  // Reused across calls; the calls that find no camera-info title must reset it to offset 0 and
  // kNone.
  LinkedMakerIfd link;
  r = Decode(Ifd().Undefined(0x2001, info), MakerCode::kRicoh, false, kBase, kAt, &link);
  // 34 + 20: the linked IFD starts just after the 20-byte title.
  EXPECT_EQ(link.offset, kData + 20);
  EXPECT_EQ(link.code, MakerCode::kRicohCameraInfo);
  EXPECT_EQ(r.Items[0].Value, "Offset:" + std::to_string(kData) + " (50byte)");
  r = Decode(Ifd().Undefined(0x2001, std::string("Other\0data", 10)), MakerCode::kRicoh, false,
             kBase, kAt, &link);
  EXPECT_EQ(link.offset, 0u);
  EXPECT_EQ(link.code, MakerCode::kNone);
  // Without the title, the block shows as text with its NUL dropped.
  EXPECT_EQ(r.Items[0].Value, "Otherdata");
  // A long camera-info block is recognised by its title alone.
  r = Decode(Ifd().Undefined(0x2001, info + std::string(2000, 'i')), MakerCode::kRicoh, false,
             kBase, kAt, &link);
  EXPECT_EQ(link.offset, kData + 20);
  r = Decode(Ifd().Undefined(0x2001, std::string(2050, 'i')), MakerCode::kRicoh, false, kBase,
             kAt, &link);
  EXPECT_EQ(link.offset, 0u);
  EXPECT_EQ(r.Items[0].Value, "2050Bytes");
}

// The header lands at 40 + 6 + 4 = 50, and PrintIM offset 10 from it is file position 60. Base 100
// would give 60 − 100 < 0, so nothing is reported; base 20 gives 40.
TEST(ReadMakerNote, PrintIMBeforeTheBaseIsNotReported) {
  // A Nikon note counts from its own header: an offset that lands before
  // the loader's base cannot be handed on.
  Ifd ifd;
  ifd.Raw(0x0E00, 7, 32, fixtures::BE32(10));
  std::string file = std::string(40, 'x') + std::string("Nikon\0", 6) + Bytes({2, 0x10, 0, 0}) +
                     TiffHeader(false, 8) + ifd.Build(false, 8) + std::string(64, 'p');
  MemoryReader f(file);
  TMakerResult r;
  ReadMakerNote(f, false, 100, 58, MakerCode::kNikonEmbedded, r);
  ASSERT_EQ(r.Count, 1);
  EXPECT_EQ(r.PrintIMOffset, 0);
  ReadMakerNote(f, false, 20, 58, MakerCode::kNikonEmbedded, r);
  EXPECT_EQ(r.PrintIMOffset, 50 + 10 - 20);
}

// Pseudo-random maker IFDs for every code: whatever the entries say, the
// decoder returns or throws ReadError, and never keeps more than 101 rows.
TEST(ReadMakerNote, HostileNotesNeverCrash) {
  // A fixed-seed linear congruential generator makes every run feed the same bytes; the shift
  // drops the low bits, which vary least.
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  // Tags that some maker's table handles specially, so malformed entries reach the sub-decoders
  // and side results.
  const uint16_t tags[] = {0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0006, 0x0009, 0x000A,
                           0x000C, 0x000D, 0x000F, 0x0011, 0x0088, 0x0089, 0x00A0, 0x00A9,
                           0x00AB, 0x0081, 0x0100, 0x0200, 0x0207, 0x0209, 0x0280, 0x0E00,
                           0x1001, 0x2001, 0x3001, 0x9001};
  // Every number up to 40, named in the enum or not.
  for (int32_t number = 0; number <= 40; ++number) {
    const MakerCode code{number};
    for (int round = 0; round < 30; ++round) {
      std::string file(64, '\0');
      const uint16_t n = static_cast<uint16_t>(next() % 40);
      file += LE16(n);
      for (uint16_t i = 0; i < n; ++i) {
        file += LE16(tags[next() % std::size(tags)]);
        file += LE16(static_cast<uint16_t>(next() % 14));
        // The counts include 0, 1001 (just over the text limit), 0xFFFFFFFF and one random value.
        const uint32_t counts[] = {0, 1, 2, 4, 5, 200, 1001, 0xFFFFFFFF, next()};
        file += LE32(counts[next() % std::size(counts)]);
        // Half the offsets stay below 600, landing inside or near the file; the rest are
        // arbitrary.
        file += LE32(next() % 2 ? next() % 600 : next());
      }
      for (int i = 0; i < 500; ++i) file.push_back(static_cast<char>(next()));
      MemoryReader f(file);
      TMakerResult r;
      try {
        // Alternates byte order and base (0 or 12). A ReadError is accepted, but any other
        // exception fails the test.
        ReadMakerNote(f, round % 2 == 0, round % 3 == 0 ? 0 : 12, 64, code, r);
      } catch (const ReadError&) {
      }
      EXPECT_LE(r.Count, kRowCapacity);
    }
  }
}

// A Nikon note with its own TIFF header: "Nikon\0", the version, then the
// header at `note + 10` and the IFD 8 bytes after it.
struct NikonNote {
  std::string file;
  uint64_t ifd_position;
};
NikonNote NikonFile(const Ifd& ifd, bool header_intel, uint32_t note) {
  std::string bytes = std::string(note, 'x') + std::string("Nikon\0", 6) + Bytes({2, 0x10, 0, 0}) +
                      TiffHeader(header_intel, 8) + ifd.Build(header_intel, 8);
  return {bytes, uint64_t{note} + 18};
}

// The opposite byte order is passed, so the values come out right only if the note's own header is
// used. With the note at 40, the header is at 50 and the IFD at 58.
TEST(ReadMakerNote, NikonNotesCountFromTheirOwnHeader) {
  Ifd ifd;
  ifd.Ascii(0x0004, "FINE   ").Short(0x0089, {1}).Short(0x0002, {0, 200});
  for (bool header_intel : {true, false}) {
    NikonNote n = NikonFile(ifd, header_intel, 40);
    MemoryReader f(n.file);
    TMakerResult r;
    // The file's order is the opposite one: the note's header decides.
    ReadMakerNote(f, !header_intel, 6, n.ifd_position, MakerCode::kNikonEmbedded, r);
    ASSERT_EQ(r.Count, 3) << header_intel;
    EXPECT_EQ(r.Items[0].Value, "FINE");
    EXPECT_EQ(r.Items[1].Value, "連続撮影");
    EXPECT_EQ(r.Items[2].Name, "ISO設定");
    EXPECT_EQ(r.Items[2].Value, "200");

    // The header is found 8 bytes before the IFD position, at 50, with the header's own byte
    // order.
    auto header = FindEmbeddedTiffHeader(f, MakerCode::kNikonEmbedded, n.ifd_position);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->position, 50u);
    EXPECT_EQ(header->intel, header_intel);
  }
}

// Only kNikonEmbedded and kKddi look for a header; code 6 does not. At ifd_position + 1, the bytes
// 8 before are not "II" or "MM". From 5, the header would lie before the file's start.
TEST(FindEmbeddedTiffHeader, OnlyNikonAndKddiWithAByteOrderMark) {
  NikonNote n = NikonFile(Ifd().Short(1, {1}), true, 40);
  MemoryReader f(n.file);
  EXPECT_TRUE(FindEmbeddedTiffHeader(f, MakerCode::kKddi, n.ifd_position));
  EXPECT_FALSE(FindEmbeddedTiffHeader(f, MakerCode::kNikon, n.ifd_position));
  EXPECT_FALSE(FindEmbeddedTiffHeader(f, MakerCode::kNikonEmbedded, n.ifd_position + 1));  // not "II"/"MM"
  EXPECT_FALSE(FindEmbeddedTiffHeader(f, MakerCode::kNikonEmbedded, 5));                     // before the file
  EXPECT_FALSE(FindEmbeddedTiffHeader(f, MakerCode::kNikonEmbedded, n.file.size() + 20));    // past its end
}

// The note starts at 24, and its IFD, built with offsets counted from 8, sits at 32. Base 0 is
// passed, so the offsets must be counted from the note's start. "FINE\0SS" shows its parts joined
// with a space.
TEST(ReadMakerNote, KddiNotesCountFromTheirStart) {
  Ifd ifd;
  ifd.Raw(0x0000, 7, 4, "0100").Ascii(0x0001, std::string("FINE\0SS", 7));
  std::string file = std::string(24, 'x') + "KDDI" + std::string(4, '\0') + ifd.Build(true, 8);
  MemoryReader f(file);
  TMakerResult r;
  ReadMakerNote(f, true, 0, 32, MakerCode::kKddi, r);
  ASSERT_EQ(r.Count, 2);
  EXPECT_EQ(r.Items[0].Name, "バージョン");
  EXPECT_EQ(r.Items[0].Value, "0100");
  EXPECT_EQ(r.Items[1].Value, "FINE SS");
}

// The IFD's position comes from the LE32 after "FUJIFILM", and IFD offsets count from the
// signature, so every base gives the same rows.
TEST(ReadMakerNote, FujifilmOffsetsCountFromTheNotesSignature) {
  Ifd ifd;
  ifd.Raw(0x0000, 7, 4, "0130").Ascii(0x1000, "NORMAL ").Short(0x1002, {768});
  std::string note = "FUJIFILM" + LE32(12) + ifd.Build(true, 12);
  // The TIFF header is at 200 (an Exif segment after others); the note at
  // 300. Whatever base the loader passes, the values are found.
  std::string file = std::string(300, 'x') + note;
  for (int64_t base : {int64_t{200}, int64_t{12}, int64_t{0}}) {
    MemoryReader f(file);
    TMakerResult r;
    ReadMakerNote(f, true, base, 312, MakerCode::kFujifilm, r);
    ASSERT_EQ(r.Count, 3) << base;
    EXPECT_EQ(r.Items[0].Value, "0130");
    EXPECT_EQ(r.Items[1].Value, "NORMAL");
    EXPECT_EQ(r.Items[2].Value, "昼光色蛍光灯");
  }
  // A note whose IFD lies 16 bytes in.
  std::string longer = "FUJIFILM" + LE32(16) + "    " + ifd.Build(true, 16);
  MemoryReader f(std::string(50, 'x') + longer);
  TMakerResult r;
  ReadMakerNote(f, true, 0, 66, MakerCode::kFujifilm, r);
  EXPECT_EQ(r.Items[1].Value, "NORMAL");
}

TEST(ReadMakerNote, NikonThumbnailIfd) {
  struct Case {
    const char* version;
    MakerCode code;
    uint32_t inner;    // expected InnerIFD
    const char* name;  // expected row name
  };
  // Code 27: offset 0x100 from the note's header at 50, base 6.
  const uint32_t converted = 50 + 0x100 - 6;
  // Versions 0200 and 0101 report the thumbnail IFD as InnerIFD. Version 0100 gives 0 and the
  // caption サムネイル画像. Version 0210 keeps the IFD caption but also gives 0. All four show the
  // converted offset in their value.
  const Case cases[] = {
      {"0200", MakerCode::kNikonEmbedded, converted, "サムネイル情報 IFD"},
      {"0101", MakerCode::kNikonEmbedded, converted, "サムネイル情報 IFD"},
      {"0100", MakerCode::kNikonEmbedded, 0, "サムネイル画像"},
      {"0210", MakerCode::kNikonEmbedded, 0, "サムネイル情報 IFD"},
  };
  for (const auto& c : cases) {
    Ifd ifd;
    ifd.Raw(0x0001, 7, 4, c.version).Long(0x0011, {0x100});
    NikonNote n = NikonFile(ifd, false, 40);
    MemoryReader f(n.file);
    TMakerResult r;
    ReadMakerNote(f, false, 6, n.ifd_position, c.code, r);
    ASSERT_EQ(r.Count, 2) << c.version;
    EXPECT_EQ(r.Items[0].Value, c.version);
    EXPECT_EQ(r.Items[1].Tag, 0x60011);
    EXPECT_EQ(r.Items[1].Name, c.name) << c.version;
    EXPECT_EQ(r.InnerIFD, c.inner) << c.version;
    EXPECT_EQ(r.Items[1].Value.rfind("Offset:" + std::to_string(converted), 0), 0u) << c.version;
  }
  // Code 6 offsets count from the base.
  Ifd plain;
  plain.Raw(0x0001, 7, 4, "0200").Long(0x0011, {0x100});
  // Code 6 counts from the base, so InnerIFD is the raw 0x100 = 256.
  TMakerResult r = Decode(plain, MakerCode::kNikon, false, 30, 16);
  EXPECT_EQ(r.InnerIFD, 0x100u);
  EXPECT_EQ(r.Items[1].Value, "Offset:256");
}

TEST(ReadMakerNote, CameraTypeStartsEmptyEveryCall) {
  Ifd d60;
  d60.Ascii(0x0006, "Canon EOS D60").Short(0x000F, {4, 0x0101});
  Ifd other;
  other.Short(0x000F, {4, 0x0101});
  // The second note is appended to the same file and decoded into the same result, with offsets
  // built for its own position.
  std::string file = NoteFile(d60, false, 0, 16);
  const auto second_at = static_cast<uint32_t>(file.size());
  file += other.Build(false, second_at);
  MemoryReader f(file);
  TMakerResult r;
  ReadMakerNote(f, false, 0, 16, MakerCode::kCanon, r);
  ASSERT_TRUE(Row(r, 0x90F000) && Row(r, 0x90F002));
  EXPECT_EQ(Row(r, 0x90F000)->Value, "EOS D30/60 Format");
  EXPECT_EQ(Row(r, 0x90F002)->Name, "Fn1.ノイズリダクション");
  // That note has no 0x0006 entry, so the generic "Fn.1" caption shows that the first call's type
  // "Canon EOS D60" did not carry over.
  ReadMakerNote(f, false, 0, second_at, MakerCode::kCanon, r);
  ASSERT_TRUE(Row(r, 0x90F000) && Row(r, 0x90F002));
  EXPECT_EQ(Row(r, 0x90F000)->Value, "");
  EXPECT_EQ(Row(r, 0x90F002)->Name, "Fn.1");
}

}  // namespace
}  // namespace kelvane
