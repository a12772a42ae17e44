/*
 * Tests the QuickTime and 3GPP movie reader. Byte builders assemble user-data texts, keyed ilst
 * items and a video track into a phone movie, which is loaded under several file names to check
 * the maker, software, track and GPS rows. ISO 6709 strings are parsed directly by ReadIso6709 and
 * turned into rows by AddGpsRows. 3GPP asset boxes are checked whole through a load and cut short
 * through ReadMovieDetails. Further cases cover a Mac Roman text and a JPEG given a movie's name.
 */
#include "engine/containers/movie_details.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/tiff/gps.h"
#include "tests/fixtures/byte_builder.h"
#include "tests/support/has_row.h"
#include "tests/support/load_helpers.h"

namespace kelvane {
namespace {

using fixtures::Atom;
using fixtures::BE16;
using fixtures::BE32;
using fixtures::FullBox;

// A QuickTime user-data text: length, language code, text.
std::string UserText(const char* type, const std::string& text, uint16_t language = 0x55C4) {
  // The length counts bytes, not characters. The default language 0x55C4 is "und", as noted at
  // AssetText; language 0 is a Macintosh code.
  return Atom(type, BE16(static_cast<uint16_t>(text.size())) + BE16(language) + text);
}

// An ilst item holding a UTF-8 `data` box.
std::string Item(const std::string& type, const std::string& text) {
  // The item's type is a string so the keyed list can pass a BE32 key index where a four-character
  // code would go.
  return Atom(type, Atom("data", BE32(1) + BE32(0) + text));
}

// One keys entry; ilst item n takes the nth key's name, counting from 1, so item 1 "17.1" becomes
// the software row.
std::string Key(const std::string& key) { return Atom("mdta", key); }

std::string VideoTrack() {
  // avc1 sample entry: six reserved bytes, data reference index 1, sixteen bytes of zero fields,
  // then width 1920 and height 1080, then zero padding.
  std::string avc1 = std::string(6, '\0') + BE16(1) + std::string(16, '\0') + BE16(1920) +
                     BE16(1080) + std::string(50, '\0');
  // stts holds one run of 300 samples, each 1001 units long. With the mdhd timescale of 30000 that
  // is 30000/1001 = 29.97 frames per second, the rate the test expects.
  std::string stbl = Atom("stbl", FullBox("stsd", 0, 0, BE32(1) + Atom("avc1", avc1)) +
                                      FullBox("stts", 0, 0, BE32(1) + BE32(300) + BE32(1001)));
  // mdhd version 0: zero creation and modification times, timescale 30000, duration 300300 (300 x
  // 1001), language 0. The hdlr type "vide" is what the track row names.
  std::string mdia = Atom("mdia", FullBox("mdhd", 0, 0, BE32(0) + BE32(0) + BE32(30000) + BE32(300300) + BE32(0)) +
                                      FullBox("hdlr", 0, 0, BE32(0) + "vide" + std::string(13, '\0')) +
                                      Atom("minf", stbl));
  return Atom("trak", mdia);
}

// A phone movie: ftyp, the media first, then moov with a header, user data,
// a keyed meta list and one video track.
std::string PhoneMovie(const std::string& location) {
  // mvhd: timescale 600 and duration 6000, that is ten seconds. The 80 zero bytes fill the rest of
  // the version-0 fields.
  const std::string mvhd = FullBox("mvhd", 0, 0, BE32(0) + BE32(0) + BE32(600) + BE32(6000) + std::string(80, '\0'));
  // Three user-data texts and a ©zzz atom that lacks the text layout; the test expects ©zzz listed
  // under its own name.
  const std::string udta = Atom("udta", UserText("\xA9" "mak", "Kelvane") + UserText("\xA9" "mod", "Phone 1") +
                                            UserText("\xA9" "xyz", location) + Atom("\xA9" "zzz", "odd"));
  // The hdlr type mdta announces keyed metadata. keys holds three names. ilst holds four items,
  // and the last, indexed 9, matches no key.
  const std::string meta = Atom("meta", FullBox("hdlr", 0, 0, BE32(0) + "mdta" + std::string(12, '\0')) +
                                            FullBox("keys", 0, 0, BE32(3) + Key("com.apple.quicktime.software") +
                                                                      Key("com.apple.quicktime.creationdate") +
                                                                      Key("com.example.other")) +
                                            Atom("ilst", Item(BE32(1), "17.1") + Item(BE32(2), "2024-05-01T10:00:00+0900") +
                                                             Item(BE32(3), "else") + Item(BE32(9), "no key")));
  // mdat comes before moov, so the reader must walk past the media data to reach moov.
  return Atom("ftyp", std::string("mp42") + BE32(0) + "isommp42") + Atom("mdat", std::string(64, 'x')) +
         Atom("moov", mvhd + udta + meta + VideoTrack());
}

using testing::HasRow;

TEST(MovieDetails, PhoneRowsTracksAndLocation) {
  const std::string bytes = PhoneMovie("+35.6581+139.7414+040.000/");
  // The same bytes under four names, .jpg included, must all give the movie rows, so the content
  // chooses the reader.
  for (const char* name : {"clip.mp4", "clip.MOV", "clip.3gp", "clip.jpg"}) {
    const testing::Loaded l = testing::LoadBytes(bytes, name);
    EXPECT_TRUE(HasRow(l.rows, "メーカー名", "Kelvane")) << name;
    EXPECT_TRUE(HasRow(l.rows, "機種名", "Phone 1")) << name;
    EXPECT_TRUE(HasRow(l.rows, "ソフトウェア", "17.1")) << name;
    EXPECT_TRUE(HasRow(l.rows, "作成日時", "2024-05-01T10:00:00+0900")) << name;
    EXPECT_TRUE(HasRow(l.rows, "com.example.other", "else")) << name;
    EXPECT_TRUE(HasRow(l.rows, "©zzz", "*")) << name;  // not "ｩzzz"
    EXPECT_TRUE(HasRow(l.rows, "トラック1", "映像 (vide)")) << name;
    EXPECT_TRUE(HasRow(l.rows, "トラック1 形式", "avc1")) << name;
    EXPECT_TRUE(HasRow(l.rows, "トラック1 サイズ", "1920 x 1080")) << name;
    EXPECT_TRUE(HasRow(l.rows, "トラック1 フレームレート", "29.97fps")) << name;
    EXPECT_TRUE(HasRow(l.rows, "GPS情報", "")) << name;
    EXPECT_TRUE(HasRow(l.rows, "緯度(N/S)", "N")) << name;
    EXPECT_TRUE(HasRow(l.rows, "TOKYO測地系換算緯度", "*")) << name;
    // The map link writes latitude in degrees and minutes: 35.6581 degrees is 35 degrees 39.486
    // minutes, hence "nl=35/39/".
    EXPECT_NE(l.page.MapURL.find("nl=35/39/"), std::string::npos) << l.page.MapURL;
  }
}

// Accepted forms: decimal degrees, DDMM.M (+4043.4 is 40 degrees 43.4 minutes) and DDMMSS.
// Rejected: empty text, latitude 91, no longitude, no leading sign, and a single degree digit.
TEST(MovieDetails, Iso6709Forms) {
  struct Case {
    const char* text;
    bool position;
    const char* latitude_ref;
    const char* longitude_ref;
  } cases[] = {
      {"+35.6581+139.7414+040.000/", true, "N", "E"},
      {"-33.8688+151.2093/", true, "S", "E"},
      {"+4043.4-07400.3/", true, "N", "W"},      // DDMM.M
      {"+404326-0740017+10.5/", true, "N", "W"},  // DDMMSS
      {"", false, "", ""},
      {"+91.0+000.0/", false, "", ""},
      {"+35.0/", false, "", ""},
      {"35.0+139.0/", false, "", ""},
      {"+3.5+139.0/", false, "", ""},  // one degree digit is no form
  };
  // A rejected form must give no value. An accepted one is turned into GPS rows, and the rows
  // tagged 1 and 3 carry the N/S and E/W letters.
  for (const Case& c : cases) {
    const std::optional<GpsFix> fix = ReadIso6709(c.text);
    ASSERT_EQ(fix.has_value(), c.position) << c.text;
    if (!c.position) continue;
    TMakerResult gps;
    AddGpsRows(*fix, gps);
    std::string lat_ref, lon_ref;
    for (int i = 0; i < gps.Count; ++i) {
      const TIFDItem& row = gps.Items[static_cast<size_t>(i)];
      if (row.Tag == 1) lat_ref = row.Value;
      if (row.Tag == 3) lon_ref = row.Value;
    }
    EXPECT_EQ(lat_ref, c.latitude_ref) << c.text;
    EXPECT_EQ(lon_ref, c.longitude_ref) << c.text;
  }
}

// 3GPP asset boxes: a full box, a packed language ("jpn" is 0x2A0E, "und"
// 0x55C4) and a NUL-terminated UTF-8 or UTF-16 text.
std::string AssetText(const char* type, const std::string& text, uint16_t language = 0x55C4) {
  // One NUL follows the text. A UTF-16 caller adds its own terminator before it, as the titl case
  // does.
  return FullBox(type, 0, 0, BE16(language) + text + std::string(1, '\0'));
}

// 16.16 fixed point, truncated toward zero. Example: 150.0 becomes 9830400.
int32_t Fixed(double v) { return static_cast<int32_t>(v * 65536.0); }

TEST(MovieDetails, ThreeGppUserDataBoxes) {
  // loci: language jpn, name and NUL, role byte 0, then longitude, latitude and altitude in 16.16,
  // then body "earth" and the notes, each NUL-terminated. Role 0 must show as the shooting-place
  // row.
  const std::string loci =
      FullBox("loci", 0, 0,
              BE16(0x2A0E) + "東京タワー" + std::string(1, '\0') + std::string(1, '\0') +
                  BE32(static_cast<uint32_t>(Fixed(139.7454))) + BE32(static_cast<uint32_t>(Fixed(35.6586))) +
                  BE32(static_cast<uint32_t>(Fixed(150.0))) + "earth" + std::string(1, '\0') + "展望台" +
                  std::string(1, '\0'));
  // Big-endian UTF-16 text with its byte-order mark; the expected title value is its UTF-8 form.
  const std::string utf16 = std::string("\xFE\xFF\x30\xBF\x30\xA4\x30\xC8\x30\xEB", 10);
  // kywd: language, a count of 2, then each keyword as a length byte and NUL-terminated text. The
  // lengths include the NUL: "sky" gives 4 and "tree" gives 5.
  const std::string kywd =
      FullBox("kywd", 0, 0, BE16(0x55C4) + std::string(1, '\x02') + std::string(1, '\x04') + "sky" +
                                std::string(1, '\0') + std::string(1, '\x05') + "tree" + std::string(1, '\0'));
  // The payloads map to the rows below. albm's trailing byte 3 is the track number. yrrc holds
  // year 2024. clsf holds entity ABCD, table 7 and a text. rtng holds entity MPAA, criteria PG13
  // and an empty info text. date is a plain atom.
  const std::string udta = Atom(
      "udta", AssetText("titl", utf16 + std::string(2, '\0')) + AssetText("dscp", "夜景", 0x2A0E) +
                  AssetText("perf", "Ann") + AssetText("gnre", "Travel") +
                  FullBox("albm", 0, 0, BE16(0x55C4) + "Trip" + std::string(1, '\0') + std::string(1, '\x03')) +
                  FullBox("yrrc", 0, 0, BE16(2024)) +
                  FullBox("clsf", 0, 0, "ABCD" + BE16(7) + BE16(0x55C4) + "Family" + std::string(1, '\0')) +
                  kywd + FullBox("rtng", 0, 0, "MPAA" + std::string("PG13") + BE16(0x55C4) + std::string(1, '\0')) +
                  loci + Atom("date", "2024-05-01T10:00:00+0900"));
  const std::string movie =
      Atom("ftyp", std::string("3gp4") + BE32(0) + "3gp4isom") +
      Atom("moov", FullBox("mvhd", 0, 0, BE32(0) + BE32(0) + BE32(600) + BE32(300) + std::string(80, '\0')) + udta);
  const testing::Loaded l = testing::LoadBytes(movie, "clip.3gp");
  const std::vector<testing::Row> want = {
      {1, "タイトル", "タイトル"},      {1, "説明", "夜景"},          {1, "説明の言語", "jpn"},
      {1, "出演者", "Ann"},             {1, "ジャンル", "Travel"},    {1, "アルバム", "Trip (トラック3)"},
      {1, "録画年", "2024"},            {1, "分類", "ABCD 7: Family"}, {1, "キーワード", "sky, tree"},
      {1, "レーティング", "MPAA PG13"}, {1, "撮影場所", "東京タワー"}, {1, "撮影場所の言語", "jpn"},
      {1, "撮影場所の種類", "撮影した場所"}, {1, "天体", "earth"},  {1, "撮影場所の注記", "展望台"},
      {1, "撮影日時", "2024-05-01T10:00:00+0900"},
  };
  // Only presence is checked, not order.
  for (const auto& row : want)
    EXPECT_NE(std::find(l.rows.begin(), l.rows.end(), row), l.rows.end()) << row;
  // The place's position: GPS rows and the map link, as a photo's.
  EXPECT_TRUE(HasRow(l.rows, "緯度(N/S)", "N"));
  EXPECT_TRUE(HasRow(l.rows, "経度(E/W)", "E"));
  EXPECT_NE(l.page.MapURL.find("nl=35/39/"), std::string::npos) << l.page.MapURL;
  // The boxes are read, not listed by their offsets.
  EXPECT_FALSE(HasRow(l.rows, "loci", "*"));
}

TEST(MovieDetails, ThreeGppBoxesCutShortShowTheirFields) {
  // loci ends after the name, the role and four bytes of longitude. yrrc and titl carry no
  // payload.
  const std::string loci = FullBox("loci", 0, 0, BE16(0x55C4) + "Park" + std::string(1, '\0') + std::string(1, '\0') + BE32(5));
  MemoryReader f(Atom("moov", Atom("udta", loci + FullBox("yrrc", 0, 0, "") + FullBox("titl", 0, 0, ""))));
  TMakerResult r;
  const MovieDetails details = ReadMovieDetails(f, r);
  EXPECT_FALSE(details.location.has_value());
  // Only the first two rows are pinned, name then role; the empty boxes may add rows after them.
  ASSERT_GE(r.Count, 2);
  EXPECT_EQ(r.Items[0].Value, "Park");
  EXPECT_EQ(r.Items[1].Value, "撮影した場所");
}

TEST(MovieDetails, MacintoshTextsAreMacRoman) {
  // "çømménts" as a Mac OS Roman user-data text (language 0: English).
  const std::string udta = Atom("udta", UserText("\xA9" "cmt", "\x8D\xBFmm\x8Ents", 0));
  MemoryReader f(Atom("moov", udta));
  TMakerResult r;
  ReadMovieDetails(f, r);
  // Exactly one row, its text converted from Mac Roman.
  ASSERT_EQ(r.Count, 1);
  EXPECT_EQ(r.Items[0].Value, "çømménts");
}

TEST(MovieDetails, AJpegNamedLikeAMovieIsReadAsAJpeg) {
  // A big-endian TIFF naming the maker, wrapped as the Exif APP1 segment of a JPEG.
  const std::string tiff =
      fixtures::TiffHeader(false) + fixtures::Ifd().Ascii(0x10F, "Kelvane").Build(false, 8);
  const std::string jpeg = fixtures::Jpeg().Exif(tiff).Build();
  // Movie, HEIF and CR3 extensions must still reach the JPEG reader, as the APP1 and maker rows
  // show.
  for (const char* name : {"a.mp4", "a.heic", "a.cr3", "a.3gp"}) {
    const testing::Loaded l = testing::LoadBytes(jpeg, name);
    EXPECT_TRUE(HasRow(l.rows, "JFIF_APP1", "Exif")) << name;
    EXPECT_TRUE(HasRow(l.rows, "メーカー名", "Kelvane")) << name;
  }
}

}  // namespace
}  // namespace kelvane
