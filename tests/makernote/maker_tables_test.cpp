/*
 * Checks how each maker's tables turn one IFD entry into a caption and a value text, and how the
 * sub-decoders expand a block into several rows. Most tests list one-entry cases, build a file
 * around each with the fixtures' Decode, and compare the single row through CheckValues in both
 * byte orders. The Canon custom-function and picture-information tests call their decoders
 * directly on a MemoryReader holding just the block. They then confirm that ReadMakerNote hands
 * the same blocks over and where the resulting rows fall among the note's own rows.
 */
#include <gtest/gtest.h>

#include "engine/makernote/maker_code.h"
#include "engine/makernote/maker_subdecoders.h"
#include "engine/makernote/makernote.h"
#include "engine/reader/primitives.h"
#include "tests/fixtures/byte_builder.h"
#include "tests/makernote/maker_fixtures.h"

namespace kelvane {
namespace {

using fixtures::BE16;
using fixtures::Bytes;
using fixtures::Ifd;
using fixtures::LE16;
using maker_test::Decode;
using maker_test::Row;

// Marks a case whose entry must give no row at all; its caption is then not checked.
constexpr const char* kNoRow = nullptr;

// One table case: a maker code and a one-entry IFD, with the caption and value text the decoder
// must give for that entry.
struct ValueCase {
  const char* what;
  MakerCode code;
  Ifd ifd;             // one entry
  const char* name;    // expected caption
  const char* value;   // expected value; kNoRow: the entry gives no row
};

// Decodes every case twice, once per byte order, so each expected text must hold for Intel and
// Motorola files alike. A kNoRow case must leave the result empty; any other case must give
// exactly one row.
void CheckValues(const ValueCase* cases, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const ValueCase& c = cases[i];
    for (bool intel : {true, false}) {
      TMakerResult r = Decode(c.ifd, c.code, intel);
      if (!c.value) {
        EXPECT_EQ(r.Count, 0) << c.what;
        continue;
      }
      // On a wrong count, ASSERT_EQ returns from CheckValues, so the cases after the first such
      // failure are not checked.
      ASSERT_EQ(r.Count, 1) << c.what;
      EXPECT_EQ(r.Items[0].Name, c.name) << c.what;
      EXPECT_EQ(r.Items[0].Value, c.value) << c.what << (intel ? " (Intel)" : " (Motorola)");
    }
  }
}

// Numbers looked up in each maker's enumerations. A miss shows as "Unknown (n)", and a BYTE or
// LONG entry reaches the same table as a SHORT where that maker allows it. Minolta's colour mode
// read as a SHORT falls back to the bare number. With several values, only the first is looked up:
// 256 gives HIGH and the 9 after it is ignored. The Casio flash intensity 12 gives no row under
// either tag.
TEST(MakerVocabulary, Enumerations) {
  const ValueCase cases[] = {
      {"Fujifilm white balance", MakerCode::kFujifilm, Ifd().Short(0x1002, {768}), "ホワイトバランス", "昼光色蛍光灯"},
      {"Fujifilm white balance", MakerCode::kFujifilm, Ifd().Short(0x1002, {3841}), "ホワイトバランス", "マニュアル・補正"},
      {"Fujifilm white balance, later bodies", MakerCode::kFujifilm, Ifd().Short(0x1002, {1}), "ホワイトバランス",
       "オート(ホワイト優先)"},
      {"Fujifilm white balance miss", MakerCode::kFujifilm, Ifd().Short(0x1002, {7}), "ホワイトバランス", "Unknown (7)"},
      {"Fujifilm sharpness", MakerCode::kFujifilm, Ifd().Short(0x1001, {5}), "シャープネス", "+"},
      {"Fujifilm slow sync", MakerCode::kFujifilm, Ifd().Short(0x1030, {1}), "スローシンクロ", "オン"},
      {"Fujifilm FinePix color", MakerCode::kFujifilm, Ifd().Short(0x1210, {48}), "FinePixカラー", "F-B&W"},
      {"Casio flash intensity 12: no row", MakerCode::kCasio, Ifd().Short(0x0005, {12}), "", kNoRow},
      {"Casio flash intensity (0x19) 12: no row", MakerCode::kCasio, Ifd().Short(0x0019, {12}), "", kNoRow},
      {"Casio flash intensity", MakerCode::kCasio, Ifd().Short(0x0019, {15}), "フラッシュ強度", "強"},
      {"Casio sub mode 1: empty value", MakerCode::kCasio2, Ifd().Short(0x3001, {1}), "サブ撮影モード", ""},
      {"Casio 2 image size", MakerCode::kCasio2, Ifd().Short(0x0009, {36}), "画像サイズ", "3040x2024"},
      {"Casio 2 exposure mode (BYTE)", MakerCode::kCasio2, Ifd().Byte(0x0033, Bytes({8})), "撮影モード", "マニュアル"},
      {"Olympus macro", MakerCode::kOlympus, Ifd().Short(0x0202, {2}), "マクロモード", "スーパーマクロモード"},
      {"Epson quality", MakerCode::kEpson, Ifd().Short(0x0201, {34}), "画質モード", "ハイパー"},
      {"Sanyo flash", MakerCode::kSanyo, Ifd().Short(0x0225, {1}), "フラッシュモード", "強制発行"},
      {"COOLPIX quality keeps its blank", MakerCode::kNikonCoolpix, Ifd().Short(0x0003, {20}), "撮影モード", "HI(UNCOMPRESS) "},
      {"Nikon drive mode (BYTE)", MakerCode::kNikon, Ifd().Byte(0x0089, Bytes({1})), "動作モード", "連続撮影"},
      {"Nikon drive mode (SHORT)", MakerCode::kNikon, Ifd().Short(0x0089, {2}), "動作モード", "セルフタイマー"},
      {"Minolta color mode (LONG)", MakerCode::kMinolta, Ifd().Long(0x0101, {4}), "カラーモード", "カラー(AdobeRGB)"},
      {"Minolta color mode as SHORT: no enumeration", MakerCode::kMinolta, Ifd().Short(0x0101, {4}), "カラーモード", "4"},
      {"Minolta quality (SHORT)", MakerCode::kMinolta, Ifd().Short(0x0201, {4}), "画質モード", "TIFF"},
      {"Pentax digital zoom (LONG)", MakerCode::kPentax, Ifd().Long(0x000A, {8}), "デジタルズーム", "2.00x"},
      {"Kodak effect type", MakerCode::kKodakEffects, Ifd().Short(0x0002, {7}), "エフェクトの種類", "TEXTURIZED/CANVAS"},
      {"Kodak border ID (LONG)", MakerCode::kKodakBorders, Ifd().Long(0x0002, {1}), "Border ID", "なし"},
      {"Kodak watermark", MakerCode::kKodakBorders, Ifd().Short(0x0008, {2}), "Watermark Type", "日付/時刻"},
      {"Panasonic macro", MakerCode::kPanasonic, Ifd().Short(0x001C, {2}), "マクロモード", "オフ"},
      {"Canon processing", MakerCode::kCanon, Ifd().Short(0x00B4, {2}), "現像パラメーター", "AdobeRGB"},
      {"enumeration of the first of several values", MakerCode::kFujifilm, Ifd().Short(0x1003, {256, 9}), "カラー", "HIGH"},
  };
  CheckValues(cases, std::size(cases));
}

// Worked formats. A Canon serial shows the high 16 bits as four hex digits and the low 16 bits as
// five decimal digits: 0x00A13039 gives 00A1 and 0x3039 = 12345. Casio zoom texts match the LONG
// divided by 65536: 0x19999 ≈ 1.59999 shows as x1.60, 0x10CCC ≈ 1.04999 as x1.05, and 0x1FFFF ≈
// 1.99998 as x2.0. A Nikon ISO pair shows its second value.
TEST(MakerVocabulary, FormatRules) {
  const ValueCase cases[] = {
      {"Canon serial number", MakerCode::kCanon, Ifd().Long(0x000C, {0x00A13039}), "シリアル番号", "00A1-12345"},
      {"Canon serial number, small", MakerCode::kCanon, Ifd().Long(0x000C, {0x0001002A}), "シリアル番号", "0001-00042"},
      {"Canon colour temperature", MakerCode::kCanon, Ifd().Short(0x00AE, {5200}), "色温度", "5200K"},
      {"Casio subject distance", MakerCode::kCasio, Ifd().Long(0x0006, {1500}), "被写体までの距離", "1500(mm)"},
      {"Casio digital zoom off", MakerCode::kCasio, Ifd().Long(0x000A, {0x10000}), "デジタルズーム", "x1.0"},
      {"Casio digital zoom 1.6", MakerCode::kCasio, Ifd().Long(0x000A, {0x19999}), "デジタルズーム", "x1.60"},
      {"Casio digital zoom 2", MakerCode::kCasio, Ifd().Long(0x000A, {0x20000}), "デジタルズーム", "x2.0"},
      {"Casio digital zoom 1.05", MakerCode::kCasio, Ifd().Long(0x000A, {0x10CCC}), "デジタルズーム", "x1.05"},
      {"Casio digital zoom, full fraction", MakerCode::kCasio, Ifd().Long(0x000A, {0x1FFFF}), "デジタルズーム", "x2.0"},
      {"Olympus 0x0F00 in hex", MakerCode::kOlympus, Ifd().Long(0x0F00, {0xBEEF}), "Unknown (0F00)4,1", "BEEF"},
      {"Nikon ISO pair", MakerCode::kNikon, Ifd().Short(0x0002, {0, 200}), "ISO設定", "200"},
      {"Nikon ISO single", MakerCode::kNikon, Ifd().Short(0x0002, {400}), "ISO設定", "400"},
      {"Nikon focus area", MakerCode::kNikon, Ifd().Undefined(0x0088, Bytes({0, 1, 0, 0})), "フォーカスエリア", "0,1,0,0"},
      {"Casio 2 focal length: the number", MakerCode::kCasio2, Ifd().Long(0x001D, {72}), "レンズの焦点距離", "72"},
      {"Casio 2 CCD sensitivity: the number", MakerCode::kCasio2, Ifd().Short(0x3014, {0}), "CCD感度", "0"},
      {"Sanyo quality: the numbers", MakerCode::kSanyo, Ifd().Short(0x0201, {2, 1}), "画質モード", "2,1"},
      {"Kodak borders version: dotted hex", MakerCode::kKodakBorders, Ifd().Byte(0x0000, Bytes({1, 0x0B})), "Borders Version", "1.B"},
      {"Casio 2 lens info: dotted hex", MakerCode::kCasio2, Ifd().Byte(0x003F, Bytes({0x10, 2, 3})), "レンズ情報", "10.2.3"},
  };
  CheckValues(cases, std::size(cases));
}

// Text handling differs per tag. Nikon values lose trailing blanks; an all-blank finish shows "-"
// and an all-blank program shows オフ. Finish words are mapped, and words not in the list lose their
// spaces. Olympus hardware types join their NUL-separated parts with a space, while the camera ID
// block simply drops its NULs. A Nikon data version shows printable bytes as text and binary bytes
// dotted.
TEST(MakerVocabulary, Texts) {
  const ValueCase cases[] = {
      {"Nikon finish", MakerCode::kNikon, Ifd().Ascii(0x00A9, "VIVID "), "仕上がり設定", "鮮やかに"},
      {"Nikon finish", MakerCode::kNikon, Ifd().Ascii(0x00A9, "DIRECTPRINT"), "仕上がり設定", "ダイレクトプリント"},
      {"Nikon finish all blanks", MakerCode::kNikon, Ifd().Ascii(0x00A9, "      "), "仕上がり設定", "-"},
      {"Nikon finish not in the list", MakerCode::kNikon, Ifd().Ascii(0x00A9, "B & W"), "仕上がり設定", "B&W"},
      {"Nikon program empty", MakerCode::kNikon, Ifd().Ascii(0x00AB, "    "), "デジタルイメージプログラム", "オフ"},
      {"Nikon program", MakerCode::kNikon, Ifd().Ascii(0x00AB, "PORTRAIT"), "デジタルイメージプログラム", "PORTRAIT"},
      {"Canon owner up to the NUL", MakerCode::kCanon, Ifd().Ascii(0x0009, std::string("Kim Lee\0junk", 12)),
       "所有者名", "Kim Lee"},
      {"Olympus hardware type: its terminator goes", MakerCode::kOlympus, Ifd().Ascii(0x0207, "SX552"), "ハードウェアタイプ", "SX552"},
      {"Olympus hardware type: parts joined", MakerCode::kOlympus, Ifd().Ascii(0x0207, std::string("SX552\0V1", 8)),
       "ハードウェアタイプ", "SX552 V1"},
      {"Olympus serial keeps its spaces", MakerCode::kOlympus, Ifd().Ascii(0x101A, "12 34"), "シリアル番号", "12 34"},
      {"Casio 2 time zone: padding goes", MakerCode::kCasio2, Ifd().Ascii(0x3006, std::string("Tokyo\0\0\0", 8)),
       "タイムゾーン", "Tokyo"},
      // ASCII values keep their spaces and end at their terminating NUL.
      {"Canon lens", MakerCode::kCanon, Ifd().Ascii(0x0095, "EF-S18-55mm f/3.5-5.6 IS"), "レンズ名",
       "EF-S18-55mm f/3.5-5.6 IS"},
      {"Canon firmware", MakerCode::kCanon, Ifd().Ascii(0x0007, std::string("Firmware Version 1.0.2\0\0\0", 25)),
       "ファームウェア", "Firmware Version 1.0.2"},
      {"Canon image type", MakerCode::kCanon, Ifd().Ascii(0x0006, std::string("Canon EOS 350D DIGITAL\0X", 24)),
       "イメージの種類 ", "Canon EOS 350D DIGITAL"},
      {"Nikon blank padding", MakerCode::kNikon, Ifd().Ascii(0x0004, "FINE   "), "画質モード", "FINE"},
      {"Nikon finish, left-overs after the NUL", MakerCode::kNikon, Ifd().Ascii(0x00A9, std::string("VIVID\0SOFT", 10)),
       "仕上がり設定", "鮮やかに"},
      {"Sigma software", MakerCode::kSigma, Ifd().Ascii(0x0018, "SIGMA Photo Pro 2.0"), "ソフトウェア",
       "SIGMA Photo Pro 2.0"},
      {"Olympus model, left-overs after the NUL", MakerCode::kOlympus, Ifd().Ascii(0x0201, std::string("K100\0X", 6)),
       "画質モード", "K100"},
      {"Olympus camera ID block: no NULs", MakerCode::kOlympus, Ifd().Undefined(0x0209, std::string("OLY\0CAM\0", 8)),
       "CameraID", "OLYCAM"},
      {"Fujifilm version block", MakerCode::kFujifilm, Ifd().Undefined(0x0000, "0130"), "バージョン", "0130"},
      {"Pentax time zone block", MakerCode::kPentax, Ifd().Undefined(0x1000, std::string("JST\0\0\0", 6)),
       "タイムゾーン", "JST"},
      {"Nikon data version", MakerCode::kNikon, Ifd().Undefined(0x0001, "0210"), "データバージョン", "0210"},
      {"Nikon binary data version", MakerCode::kNikon, Ifd().Undefined(0x0001, Bytes({0, 1, 0, 0})),
       "データバージョン", "0.1.0.0"},
  };
  CheckValues(cases, std::size(cases));
}

// The Kodak UNDEFINED block keeps its trailing NUL inside the value, while the Olympus ASCII value
// stops at its terminator. Items[0] is read without checking Count, so each decode here must give
// a row.
TEST(MakerVocabulary, RawBlocksKeepTheirNulsAsciiValuesDoNot) {
  TMakerResult r = Decode(Ifd().Undefined(0x0001, std::string("Sepia\0", 6)), MakerCode::kKodakEffects);
  EXPECT_EQ(r.Items[0].Value, std::string("Sepia\0", 6));
  r = Decode(Ifd().Ascii(0x0201, "SQ"), MakerCode::kOlympus);
  EXPECT_EQ(r.Items[0].Value, "SQ");
}

// Raw blocks dump each byte as two uppercase hex digits with no separator. Unnamed tags are
// captioned "Unknown (tag)type,count". A block over 1000 bytes shows only its size: 1001 bytes
// give 1001Bytes.
TEST(MakerVocabulary, HexDumps) {
  const ValueCase cases[] = {
      {"Sony", MakerCode::kSony, Ifd().Undefined(0x9001, Bytes({0x01, 0xAB, 0, 0xFF, 0x10})), "Unknown (9001)7,5",
       "01AB00FF10"},
      {"Panasonic version", MakerCode::kPanasonic, Ifd().Undefined(0x0002, "0100"), "バージョン", "30313030"},
      {"Casio", MakerCode::kCasio, Ifd().Undefined(0x001A, Bytes({0xC0, 0xDE})), "Unknown (001A)7,2", "C0DE"},
      {"Casio 2", MakerCode::kCasio2, Ifd().Undefined(0x3011, Bytes({1, 2, 3, 4, 5})), "Unknown (3011)7,5", "0102030405"},
      {"Nikon", MakerCode::kNikon, Ifd().Undefined(0x0098, Bytes({0x30, 0x31, 0x30, 0x30, 9})), "レンズデータ",
       "3031303009"},
      {"Ricoh", MakerCode::kRicoh, Ifd().Undefined(0x1001, Bytes({0xEE})), "Unknown (1001)7,1", "EE"},
      {"too long", MakerCode::kSony, Ifd().Undefined(0x2000, std::string(1001, 'a')), "Unknown (2000)7,1001", "1001Bytes"},
  };
  CheckValues(cases, std::size(cases));
}

// Nine bytes hold two whole 32-bit words; the trailing 0xFF is left out of the text.
TEST(MakerVocabulary, MinoltaSettingsBlockIsDumpedThenDecoded) {
  // The settings decoder's rows come first; the entry's own row, which
  // shows the words, is appended after them.
  Ifd ifd;
  ifd.Undefined(0x0001, Bytes({0, 0, 0, 1, 0, 0, 0, 0xA0, 0xFF}));
  // The same text is expected for both byte orders, so the words of this block are read big-endian
  // in either file.
  for (bool intel : {true, false}) {
    TMakerResult r = Decode(ifd, MakerCode::kMinolta, intel);
    ASSERT_GE(r.Count, 2);
    // The entry's own row is the last one; key 0x120001 is code 0x12 shifted up by 16 bits, joined
    // with tag 0x0001.
    const TIFDItem& entry = r.Items[static_cast<size_t>(r.Count - 1)];
    EXPECT_EQ(entry.Tag, 0x120001);
    EXPECT_EQ(entry.Name, "Unknown (0001)7,9");
    EXPECT_EQ(entry.Value, "00000001,000000A0");
  }
}

// The Olympus special-mode LONGs are mode, panorama number and direction. Rows are keyed 0, 1 and
// 2 rather than by maker key, and the entry gives no row of its own. Number and direction rows
// appear only for mode 3 with at least three values; a fourth value is ignored.
TEST(SpecialMode, OlympusRows) {
  struct Case {
    std::vector<uint32_t> values;
    // Expected rows in order, each as its key and "caption=value".
    std::vector<std::pair<int32_t, std::string>> rows;  // tag, "name=value"
  } cases[] = {
      {{0, 0, 0}, {{0, "撮影モード=通常撮影"}}},
      {{2, 1, 1}, {{0, "撮影モード=連写モード"}}},
      {{9, 0, 0}, {{0, "撮影モード=Unknown (9)"}}},
      {{3, 5, 2}, {{0, "撮影モード=パノラマモード"}, {1, "パノラマ番号=5"}, {2, "パノラマ方向=右から左"}}},
      {{3, 1, 7}, {{0, "撮影モード=パノラマモード"}, {1, "パノラマ番号=1"}, {2, "パノラマ方向=Unknown (7)"}}},
      {{3, 4, 4, 9}, {{0, "撮影モード=パノラマモード"}, {1, "パノラマ番号=4"}, {2, "パノラマ方向=上から下"}}},
      {{3}, {{0, "撮影モード=パノラマモード"}}},
  };
  for (const auto& c : cases) {
    for (bool intel : {true, false}) {
      // Each values vector is one Olympus 0x0200 LONG entry.
      TMakerResult r = Decode(Ifd().Long(0x0200, c.values), MakerCode::kOlympus, intel);
      ASSERT_EQ(r.Count, static_cast<int32_t>(c.rows.size())) << c.values[0];
      for (size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(r.Items[i].Tag, c.rows[i].first);
        EXPECT_EQ(r.Items[i].Name + "=" + r.Items[i].Value, c.rows[i].second);
      }
    }
  }
  // Epson's special mode adds nothing, and the entry has no row of its own.
  EXPECT_EQ(Decode(Ifd().Long(0x0200, {3, 5, 2}), MakerCode::kEpson).Count, 0);
}

// A custom-function array as 16-bit words in the given order.
std::string Words(const std::vector<uint16_t>& words, bool intel) {
  // Lays the words out in the byte order the decoder will be told, LE16 for Intel and BE16 for
  // Motorola.
  std::string out;
  for (uint16_t w : words) out += intel ? LE16(w) : BE16(w);
  return out;
}

// The first word of each array equals the array's size in bytes (8 for four words); each later
// word holds the function number in its high byte and the setting in its low byte. Row keys are
// 0x90F001 plus the function number: Fn1 gives 0x90F002 and Fn16 gives 0x90F011. D30 and D60
// functions have names, while other bodies show "Fn.n". Decoding stops at the first function
// number smaller than the one before it, so Fn2 ends the D60 list after Fn3 and Fn4.
TEST(CanonCustomFunctions, Rows) {
  struct Case {
    const char* what;
    const char* camera_type;
    std::vector<uint16_t> words;  // number in the high byte, setting in the low
    std::vector<std::string> rows;  // "key:name=value" after the caption
  } cases[] = {
      {"D60", "CanonEOSD60", {8, 0x0101, 0x0200, 0x0301},
       {"90F002:Fn1.ノイズリダクション=オン", "90F003:Fn2.シャッター/AEロックボタン=AF/AE ロック",
        "90F004:Fn3.ミラーアップ撮影 =可能"}},
      {"D30, setting outside its list", "CanonEOSD30", {4, 0x0F07},
       {"90F010:Fn15.CFカード未装着時のレリーズ=Unknown (7)"}},
      {"D30, function above 15", "CanonEOSD30", {4, 0x1001}, {"90F011:Unknown (16)=Unknown (1)"}},
      {"stops at a smaller number", "CanonEOSD60", {8, 0x0301, 0x0401, 0x0201, 0x0501},
       {"90F004:Fn3.ミラーアップ撮影 =可能", "90F005:Fn4.シャッター・絞り露出設定ステップ=1/3EV"}},
      {"other bodies", "CanonEOS10D", {6, 0x0102, 0x0203}, {"90F002:Fn.1=2", "90F003:Fn.2=3"}},
      {"only the length word", "CanonEOSD60", {2}, {}},
  };
  for (const auto& c : cases) {
    for (bool intel : {true, false}) {
      // Five filler bytes put the array at position 5, which is passed as its start; the count
      // passed is in words.
      MemoryReader f(std::string(5, 'x') + Words(c.words, intel));
      TMakerResult r;
      ReadCanonCustomFunctions(f, intel, 5, static_cast<uint32_t>(c.words.size()), c.camera_type, r);
      // One extra row: the caption row, keyed 0x90F000, comes first.
      ASSERT_EQ(r.Count, static_cast<int32_t>(c.rows.size() + 1)) << c.what;
      EXPECT_EQ(r.Items[0].Tag, 0x90F000);
      EXPECT_EQ(r.Items[0].Name, "▽カスタムファンクション");
      // Follows the test data: only the types containing "EOSD" expect the D30/60 caption value.
      const bool d30 = std::string(c.camera_type).find("EOSD") != std::string::npos;
      EXPECT_EQ(r.Items[0].Value, d30 ? "EOS D30/60 Format" : "") << c.what;
      for (size_t i = 0; i < c.rows.size(); ++i) {
        char key[16];
        // Formats the key in hex so the row compares as one "key:caption=value" string.
        std::snprintf(key, sizeof key, "%X:", static_cast<unsigned>(r.Items[i + 1].Tag));
        EXPECT_EQ(key + r.Items[i + 1].Name + "=" + r.Items[i + 1].Value, c.rows[i]) << c.what;
      }
    }
  }
}

// Motorola note: the length word 6 covers three words, and 0x0D00 is function 13 with setting 0.
// That function's key is 0x90F001 + 13 = 0x90F00E, while the entry's own row keeps Canon's maker
// key 0x8000F.
TEST(CanonCustomFunctions, ThroughTheMakerNote) {
  // The entry itself shows its words in hex; its caption row comes from the
  // decoder, keyed for the loader to show last.
  Ifd ifd;
  ifd.Ascii(0x0006, "Canon EOS D30").Short(0x000F, {6, 0x0101, 0x0D00});
  TMakerResult r = Decode(ifd, MakerCode::kCanon, false);
  const TIFDItem* own = Row(r, 0x8000F);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->Name, "Unknown (000F)3,3");
  EXPECT_EQ(own->Value, "0006 0101 0D00");
  ASSERT_TRUE(Row(r, 0x90F00E));
  EXPECT_EQ(Row(r, 0x90F00E)->Name, "Fn13.センサークリーニング");
  EXPECT_EQ(Row(r, 0x90F00E)->Value, "オフ");
  // The image type keeps its spaces; the body is still recognised.
  EXPECT_EQ(Row(r, 0x80006)->Value, "Canon EOS D30");
}

// A 16-byte file cannot hold 0xFFFFFFFF words, so ReadError is thrown after the caption row has
// already been added.
TEST(CanonCustomFunctions, CountPastTheFileThrowsWithoutAllocating) {
  MemoryReader f(std::string(16, '\1'));
  TMakerResult r;
  EXPECT_THROW(ReadCanonCustomFunctions(f, true, 0, 0xFFFFFFFF, "", r), ReadError);
  EXPECT_EQ(r.Count, 1);  // the caption row only
}

// A picture-information block of `size` bytes with the given bytes set.
std::string PictBlock(size_t size, std::vector<std::pair<size_t, int>> bytes) {
  // Zero-filled block of `size` bytes with the listed positions set; each value is cut to a single
  // byte.
  std::string block(size, '\0');
  for (auto [at, v] : bytes) block[at] = static_cast<char>(v);
  return block;
}

// The block starts after two bytes, at position 2, with contrast at byte 161, sharpness at 157 and
// balance at 174. Expected contrast levels match (value − 70) / 4: 78 gives +2, 50 gives −5 and 90
// gives +5. A value of 1 shows only "(1)". Every row has tag −1.
TEST(PictInfo, SX552) {
  struct Case {
    int contrast, sharpness, balance;
    std::vector<std::string> values;
  } cases[] = {
      {78, 13, 18, {"+2 (78)", "±0 (13)", "±0 (18)"}},
      {50, 3, 10, {"-5 (50)", "-5 (3)", "青色+7 (10)"}},
      {90, 15, 33, {"+5 (90)", "+5 (15)", "赤色+7 (33)"}},
      {1, 9, 19, {"(1)", "Unknown (9)", "Unknown (19)"}},
  };
  for (const auto& c : cases) {
    // "ab" shifts the block so the position argument must be honoured.
    MemoryReader f("ab" + PictBlock(175, {{161, c.contrast}, {157, c.sharpness}, {174, c.balance}}));
    TMakerResult r;
    ReadPictInfoSX552(f, 2, 175, r);
    ASSERT_EQ(r.Count, 3);
    const char* names[] = {"コントラスト", "シャープネス", "ホワイトバランス補正"};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(r.Items[i].Tag, -1);
      EXPECT_EQ(r.Items[i].Name, names[i]);
      EXPECT_EQ(r.Items[i].Value, c.values[i]);
    }
  }
}

// The SX553 variant shows raw numbers and adds saturation from byte 170 as a fourth row.
TEST(PictInfo, SX553AndShortBlocks) {
  MemoryReader f(PictBlock(175, {{161, 78}, {157, 13}, {174, 18}, {170, 4}}));
  TMakerResult r;
  ReadPictInfoSX553(f, 0, 175, r);
  ASSERT_EQ(r.Count, 4);
  EXPECT_EQ(r.Items[0].Name + "=" + r.Items[0].Value, "コントラスト=78");
  EXPECT_EQ(r.Items[1].Name + "=" + r.Items[1].Value, "シャープネス=13");
  EXPECT_EQ(r.Items[2].Name + "=" + r.Items[2].Value, "ホワイトバランス補正=18");
  EXPECT_EQ(r.Items[3].Name + "=" + r.Items[3].Value, "彩度=4");

  // A block that does not reach byte 174 gives no rows (and reads nothing
  // past it, even when the file goes on).
  MemoryReader g(PictBlock(400, {}));
  // One result serves both calls, so a count of 0 shows that neither decoder added a row.
  TMakerResult none;
  ReadPictInfoSX552(g, 0, 174, none);
  ReadPictInfoSX553(g, 0, 174, none);
  EXPECT_EQ(none.Count, 0);
}

// Tag 0x0001 gives the type "SX552", which selects the SX552 decoder for tag 0x000D's block. Five
// rows result: the type row, three picture rows, then the block's own row captioned プログラムシフト.
TEST(PictInfo, HandedOverAfterAHexDumpOfThatCameraType) {
  // The camera-type text read earlier in the same note decides.
  Ifd ifd;
  ifd.Undefined(0x0001, "SX552").Undefined(0x000D, PictBlock(175, {{161, 70}, {157, 13}, {174, 18}}));
  TMakerResult r = Decode(ifd, MakerCode::kNikon);
  ASSERT_EQ(r.Count, 5);
  EXPECT_EQ(r.Items[1].Value, "±0 (70)");
  EXPECT_EQ(r.Items[4].Name, "プログラムシフト");
}

}  // namespace
}  // namespace kelvane
