/*
 * Table-driven tests of how a maker code is chosen and how a MakerNote block is located.
 * MakerCodeFromMake and MakerCodeFromModel are each fed a string and a starting code, and the
 * resulting code (plus the model's text slot) is compared with the table. For LocateMakerNote,
 * Check builds a file with the note's bytes at kBase + kOffset, runs the locator from a
 * provisional code, and compares the code, the note IFD offset relative to kBase, the returned
 * description and the text slot. The two locator tables cover signature recognition from a blank
 * code and the block layouts chosen by a code set beforehand.
 */
#include "engine/makernote/maker_code.h"
#include "engine/makernote/maker_dispatch.h"

#include <gtest/gtest.h>

#include "engine/reader/primitives.h"
#include "tests/fixtures/byte_builder.h"

namespace kelvane {
namespace {

using fixtures::BE32;
using fixtures::Bytes;
using fixtures::LE32;

// The make is tested against fixed strings in a set order and the first hit sets the code; "CASIO
// Canon" and "RICOH CASIO" show the earlier test winning. A make that matches nothing leaves even
// a non-blank starting code untouched.
TEST(MakerCodeFromMake, FirstMatchingTestWins) {
  struct Case {
    const char* make;
    MakerCode before;
    MakerCode want;
  } cases[] = {
      {"RICOH", MakerCode::kNone, MakerCode::kRicohGeneral},
      {"CASIO COMPUTER CO.,LTD.", MakerCode::kNone, MakerCode::kCasio},
      {"Canon", MakerCode::kNone, MakerCode::kCanon},
      {"TOSHIBA", MakerCode::kNone, MakerCode::kToshibaHex},
      {"Eastman Kodak Company", MakerCode::kNone, MakerCode::kKodak},
      {"CASIO Canon", MakerCode::kNone, MakerCode::kCasio},   // CASIO is tested before Canon
      {"RICOH CASIO", MakerCode::kNone, MakerCode::kRicohGeneral},
      {"canon", MakerCode::kNone, MakerCode::kNone},         // the tests are case-sensitive
      {"NIKON", MakerCode::kNone, MakerCode::kNone},         // other makes leave the code alone
      {"OLYMPUS OPTICAL", MakerCode::kKodakEos, MakerCode::kKodakEos},
  };
  // Each case starts from its own before code, so no result carries over.
  for (const auto& c : cases) {
    MakerCode code = c.before;
    MakerCodeFromMake(c.make, code);
    EXPECT_EQ(code, c.want) << c.make;
  }
}

// Unlike the make, model tests keep running after a hit, so a later match replaces an earlier one.
// For example, "NIKON D100" first matches a prefix test and then its own test. Some results depend
// on the starting code: "EOS D60" turns a starting kCanon into kKodakEos.
TEST(MakerCodeFromModel, TestsRunInOrderAndLaterMatchesOverride) {
  struct Case {
    const char* model;
    MakerCode before;
    MakerCode want;
    // Expected MakerNoteText after the call; only some model tests write it.
    const char* text;  // the locator's text slot afterwards
  } cases[] = {
      {"E990", MakerCode::kNone, MakerCode::kNikon, ""},
      {"E5700", MakerCode::kNone, MakerCode::kNikon, ""},
      {"NIKON D1X", MakerCode::kNone, MakerCode::kNikon, ""},
      {"NIKON D70s", MakerCode::kNone, MakerCode::kNikon, ""},
      {"Mod NIKON D1", MakerCode::kNone, MakerCode::kNikon, ""},
      {"NIKON D100", MakerCode::kNone, MakerCode::kNikonEmbedded, ""},          // a Nikon prefix, then "NIKON D100"
      {"COOLPIX E990", MakerCode::kNone, MakerCode::kNone, ""},         // prefixes are tested at the start only
      {"E990 DiMAGE A", MakerCode::kNone, MakerCode::kNikon, ""},        // a Nikon model skips the DiMAGE tests
      {"Dimage EX 1500", MakerCode::kNone, MakerCode::kKodak, ""},
      {"DiMAGE X20", MakerCode::kNone, MakerCode::kMinolta, "DiMAGE X"},
      {"DiMAGE F100", MakerCode::kNone, MakerCode::kMinolta, "DiMAGE X"},
      {"DiMAGE A1", MakerCode::kNone, MakerCode::kMinolta, ""},
      {"DiMAGE 7Hi", MakerCode::kNone, MakerCode::kMinolta, ""},
      {"ALPHA-7 DIGITAL", MakerCode::kNone, MakerCode::kMinolta, ""},
      {"Dimage 2330 Zoom", MakerCode::kNone, MakerCode::kMinolta, ""},
      {"Canon EOS D60", MakerCode::kCanon, MakerCode::kCanon, ""},
      {"Canon EOS D30", MakerCode::kCanon, MakerCode::kCanon, ""},
      {"EOS D60", MakerCode::kCanon, MakerCode::kKodakEos, ""},             // "EOS D" without the "Canon EOS D60" prefix
      {"Kodak EOS DCS 3", MakerCode::kCanon, MakerCode::kKodakEos, ""},
      {"EOS D2000", MakerCode::kCanon, MakerCode::kKodakEos, ""},
      // Canon-made bodies named "EOS DIGITAL" keep Canon's code.
      {"Canon EOS DIGITAL REBEL", MakerCode::kCanon, MakerCode::kCanon, ""},
      {"Canon EOS DIGITAL REBEL XT", MakerCode::kCanon, MakerCode::kCanon, ""},
      {"KODAK DC4800 ZOOM", MakerCode::kKodak, MakerCode::kKodakDc4800, ""},
      {"FinePix DS-230HD", MakerCode::kNone, MakerCode::kFujifilm230, ""},
      {"PENTAX Optio 330", MakerCode::kNone, MakerCode::kPentax, ""},
      {"PENTAX Optio 430", MakerCode::kNone, MakerCode::kPentax, ""},
      {"SP-1500", MakerCode::kNone, MakerCode::kFdi, ""},
      {"Caplio RR30", MakerCode::kRicohGeneral, MakerCode::kRicoh, ""},
      {"RDC-7S", MakerCode::kRicohGeneral, MakerCode::kRicohRdc, ""},
      {"RDC-i500", MakerCode::kRicohGeneral, MakerCode::kRicoh, ""},
      {"PDR-3310", MakerCode::kNone, MakerCode::kKyocera, ""},
      {"PDR-3300", MakerCode::kNone, MakerCode::kKyocera, ""},
      {"PDRM81", MakerCode::kToshibaHex, MakerCode::kToshiba, ""},
      {"PDR-M25", MakerCode::kToshibaHex, MakerCode::kToshibaM25, ""},
      {"Some Camera", MakerCode::kCanon, MakerCode::kCanon, ""},          // no match keeps the code
  };
  // A fresh TSubIFDResult per case, so the text compared is only what this model's tests wrote.
  for (const auto& c : cases) {
    MakerCode code = c.before;
    TSubIFDResult r;
    MakerCodeFromModel(c.model, code, r);
    EXPECT_EQ(code, c.want) << c.model;
    EXPECT_EQ(r.MakerNoteText, c.text) << c.model;
  }
}

// The MakerNote entry's block lies at kOffset from a TIFF header at kBase.
constexpr uint32_t kBase = 12;
// The note block starts at absolute offset kBase + kOffset = 112. Expected IFD offsets are
// relative to kBase, so a note whose IFD follows an 8-byte signature expects 108.
constexpr uint32_t kOffset = 100;

// One locator case: the starting code, the note's bytes, the entry's count (0 means the note's own
// length), the file's byte order, and the expected code, IFD offset, returned string and text
// slot.
struct LocateCase {
  const char* what;
  MakerCode before;
  std::string note;
  uint32_t count;  // 0: the note's length
  bool intel;
  MakerCode code;
  uint32_t ifd;
  std::string value;
  std::string text;
};

void Check(const LocateCase& c) {
  // The filler puts the note at kBase + kOffset, and 64 zero bytes follow it so reads a little
  // past a short note stay inside the buffer.
  std::string file = std::string(kBase + kOffset, 'x') + c.note + std::string(64, '\0');
  MemoryReader f(file);
  // The current position is left off the block on purpose, so a locator that relied on it rather
  // than seeking would fail.
  f.Seek(3);  // the walker does not position the file: the tests seek themselves
  MakerCode code = c.before;
  TSubIFDResult r;
  // Cases with count 0 use the note's length, so MakerNoteSize below is checked against the count
  // actually passed.
  uint32_t count = c.count ? c.count : static_cast<uint32_t>(c.note.size());
  std::string value = LocateMakerNote(f, c.intel, kBase, kOffset, count, code, r);
  EXPECT_EQ(code, c.code) << c.what;
  EXPECT_EQ(r.MakerNoteIFD, c.ifd) << c.what;
  EXPECT_EQ(value, c.value) << c.what;
  EXPECT_EQ(r.MakerNoteText, c.text) << c.what;
  // The block itself, for the note's reader to check its offsets against.
  EXPECT_EQ(r.MakerNoteOffset, kOffset) << c.what;
  EXPECT_EQ(r.MakerNoteSize, count) << c.what;
}

// Pads a note to 40 bytes with NULs, the count most cases then pass; s must be at most 40 bytes or
// the size subtraction wraps.
std::string Padded(std::string s) { return s + std::string(40 - s.size(), '\0'); }

// Starting mostly from kNone, the locator must recognise each signature. An unmatched block falls
// back to kNone with IFD 108 and an "Unknown" description, except that a non-blank starting code
// survives with an empty string.
TEST(LocateMakerNote, SignatureScan) {
  // Three header forms told apart by the 4-byte version after the 6-byte name. The two "2" forms
  // are followed by a TIFF header at +10, so their IFD is 100 + 10 + 8 = 118; the "1" form has no
  // header and its IFD is 108.
  const std::string nikon_new = std::string("Nikon\0", 6) + Bytes({2, 0x10, 0, 0}) + "MM";
  const std::string nikon_d100 = std::string("Nikon\0", 6) + Bytes({2, 0, 0, 0}) + "II";
  const std::string nikon_old = std::string("Nikon\0", 6) + Bytes({1, 0, 0, 0});
  // Worked offsets: a little-endian 12 after an 8-byte name gives 100 + 12 = 112, and 29 gives
  // 129, while 30 and 0xFFFFFFF0 are rejected; that offset is read little-endian even when the
  // file is big-endian. The 4-byte word after the 6-byte "SIGMA\0" accepts 256 (file order) or 1
  // ("MM") and rejects 7.
  const LocateCase cases[] = {
      {"Nikon 0x1002", MakerCode::kNone, Padded(nikon_new), 0, true, MakerCode::kNikonEmbedded, 118, BlockText("Nikon D100", 40, 118), ""},
      {"Nikon 2", MakerCode::kNone, Padded(nikon_d100), 0, true, MakerCode::kNikonEmbedded, 118, BlockText("Nikon D100", 40, 118), ""},
      // The version word is read in Intel order whatever the file's order.
      {"Nikon 0x1002 in a Motorola file", MakerCode::kNone, Padded(nikon_new), 0, false, MakerCode::kNikonEmbedded, 118,
       BlockText("Nikon D100", 40, 118), ""},
      {"Nikon COOLPIX", MakerCode::kNone, Padded(nikon_old), 0, true, MakerCode::kNikonCoolpix, 108,
       BlockText("Nikon COOLPIX", 40, 108), ""},
      {"Olympus", MakerCode::kNone, Padded("OLYMP\0\x01\0"), 0, true, MakerCode::kOlympus, 108, BlockText("Olympus", 40, 112), ""},
      {"Agfa", MakerCode::kNone, Padded("AGFA \0\x01\0"), 0, true, MakerCode::kOlympus, 108, BlockText("AGFA", 40, 112), ""},
      // Newer Olympus and OM System notes name their own byte order.
      {"Olympus, own order", MakerCode::kNone, Padded(std::string("OLYMPUS\0II\x03\0", 12)), 0, false, MakerCode::kOlympusNew, 112,
       BlockText("OLYMPUS", 40, 112), "II"},
      {"Olympus, own order MM", MakerCode::kNone, Padded(std::string("OLYMPUS\0MM\0\x03", 12)), 0, true, MakerCode::kOlympusNew, 112,
       BlockText("OLYMPUS", 40, 112), "MM"},
      {"OM System", MakerCode::kNone, Padded(std::string("OM SYSTEM\0\0\0II\x04\0", 16)), 0, true, MakerCode::kOlympusNew, 116,
       BlockText("OM SYSTEM", 40, 116), "II"},
      {"Olympus, no order mark", MakerCode::kNone, Padded(std::string("OLYMPUS\0XX\x03\0", 12)), 0, true, MakerCode::kOlympus, 108,
       BlockText("Olympus", 40, 112), ""},
      {"OM System, no order mark", MakerCode::kNone, Padded(std::string("OM SYSTEM\0\0\0", 12)), 0, true, MakerCode::kNone, 108,
       BlockText("Unknown", 40, 112), ""},
      {"Epson", MakerCode::kNone, Padded("EPSON"), 0, true, MakerCode::kEpson, 108, BlockText("EPSON", 40, 112), ""},
      {"Sanyo", MakerCode::kNone, Padded("SANYO"), 0, true, MakerCode::kSanyo, 108, BlockText("SANYO", 40, 112), ""},
      {"Sony", MakerCode::kNone, Padded("SONY DSC "), 0, true, MakerCode::kSony, 112, BlockText("SONY", 40, 112), ""},
      {"Fujifilm", MakerCode::kNone, Padded("FUJIFILM" + LE32(12)), 0, false, MakerCode::kFujifilm, 112,
       BlockText("FUJIFILM", 40, 108), ""},
      {"Fujifilm offset 29", MakerCode::kNone, Padded("FUJIFILM" + LE32(29)), 0, true, MakerCode::kFujifilm, 129,
       BlockText("FUJIFILM", 40, 108), ""},
      {"Fujifilm offset 30 is not trusted", MakerCode::kNone, Padded("FUJIFILM" + LE32(30)), 0, true, MakerCode::kNone, 108,
       BlockText("Unknown", 40, 112), ""},
      {"Fujifilm huge offset (unsigned)", MakerCode::kNone, Padded("FUJIFILM" + LE32(0xFFFFFFF0)), 0, true, MakerCode::kNone,
       108, BlockText("Unknown", 40, 112), ""},
      {"Kodak KDK", MakerCode::kNone, Padded("KDK001"), 0, true, MakerCode::kKodakEos, 117, BlockText("KDK", 40, 117), ""},
      {"Kyocera", MakerCode::kNone, Padded("KYOCERA"), 0, true, MakerCode::kKyocera, 122, BlockText("KYOCERA", 40, 122), ""},
      {"Panasonic", MakerCode::kNone, Padded("Panasonic"), 0, true, MakerCode::kPanasonic, 112, BlockText("Panasonic", 40, 112), ""},
      {"Leica", MakerCode::kNone, Padded("LEICA"), 0, true, MakerCode::kPanasonic, 108, BlockText("LEICA", 40, 108), ""},
      {"Konica", MakerCode::kNone, Padded("KONICA MINOLTA"), 0, true, MakerCode::kKonica, 122, BlockText("KONICA", 40, 122), ""},
      {"Sigma, Intel note", MakerCode::kNone, Padded(std::string("SIGMA\0", 6) + BE32(256)), 0, false, MakerCode::kSigma, 110,
       BlockText("SIGMA", 40, 110), ""},
      {"Sigma, Motorola note", MakerCode::kNone, Padded(std::string("SIGMA\0", 6) + BE32(1)), 0, true, MakerCode::kSigma, 110,
       BlockText("SIGMA", 40, 110), "MM"},
      {"Sigma, other order word", MakerCode::kNone, Padded(std::string("SIGMA\0", 6) + BE32(7)), 0, true, MakerCode::kNone, 108,
       BlockText("Unknown", 40, 112), ""},
      {"KDDI", MakerCode::kNone, Padded("KDDI\0\0\0\0"), 0, true, MakerCode::kKddi, 108, BlockText("KDDI", 40, 108), ""},
      // Pentax's two forms: "AOC\0" (a byte order, or blanks for the file's)
      // and "PENTAX \0" (always its own byte order).
      {"Pentax AOC, Intel", MakerCode::kNone, Padded(std::string("AOC\0II", 6)), 0, false, MakerCode::kPentaxAoc, 106,
       BlockText("PENTAX", 40, 106), "II"},
      {"Pentax AOC, Motorola", MakerCode::kNone, Padded(std::string("AOC\0MM", 6)), 0, true, MakerCode::kPentaxAoc, 106,
       BlockText("PENTAX", 40, 106), "MM"},
      {"Pentax AOC, file's order", MakerCode::kNone, Padded(std::string("AOC\0  ", 6)), 0, true, MakerCode::kPentaxAoc, 106,
       BlockText("PENTAX", 40, 106), ""},
      {"Pentax", MakerCode::kNone, Padded(std::string("PENTAX \0MM", 10)), 0, true, MakerCode::kPentaxNew, 110,
       BlockText("PENTAX", 40, 110), "MM"},
      {"Pentax without a byte order", MakerCode::kNone, Padded(std::string("PENTAX \0XX", 10)), 0, true, MakerCode::kNone, 108,
       BlockText("Unknown", 40, 112), ""},
      {"Pentax cut short", MakerCode::kNone, std::string("PENTAX \0M", 9), 0, true, MakerCode::kNone, 108,
       BlockText("Unknown", 9, 112), ""},
      {"unknown signature", MakerCode::kNone, Padded("ABCDE"), 0, true, MakerCode::kNone, 108, BlockText("Unknown", 40, 112), ""},
      {"too short for a signature", MakerCode::kNone, "OLY", 0, true, MakerCode::kNone, 108, BlockText("Unknown", 3, 112), ""},
      // A provisional code that is not 0 survives an unmatched scan.
      {"EOS D body, no signature", MakerCode::kKodakEos, Padded("ABCDE"), 0, true, MakerCode::kKodakEos, 108, "", ""},
  };
  // Check asserts every output for each case; EXPECT keeps later cases running after a failure.
  for (const auto& c : cases) Check(c);
}

// A code already set from make or model decides how the block is read. Several of these codes,
// when their expected signature is absent, drop to kNone with IFD 0 and an empty string. Where the
// note holds raw bytes instead of an IFD, the text slot gets a hex or plain rendering of them.
TEST(LocateMakerNote, ProvisionalCodes) {
  // The same 10-byte header as the first table but with no TIFF header after it; a starting code
  // of kNikon still yields IFD 118.
  const std::string nikon_new = std::string("Nikon\0", 6) + Bytes({2, 0x10, 0, 0});
  // With count 1 the note is the entry's own 4-byte value read in the file's order, so BE32 in a
  // big-endian file and LE32 in a little-endian one both give IFD 0x200. The hex case renders
  // bytes 01 02 AF as "0102AF" with a count of 3.
  const LocateCase cases[] = {
      {"Nikon plain IFD", MakerCode::kNikon, Padded("\x00\x05"), 0, true, MakerCode::kNikon, 100, BlockText("Nikon D1", 40, 100), ""},
      {"Nikon plain, embedded header", MakerCode::kNikon, Padded(nikon_new), 0, true, MakerCode::kNikonEmbedded, 118,
       BlockText("Nikon D100", 40, 118), ""},
      {"Nikon D1, one-value entry (Motorola)", MakerCode::kNikon, BE32(0x200), 1, false, MakerCode::kNikon, 0x200,
       BlockText("Nikon D1", 1, 0x200), ""},
      {"Nikon D1, one-value entry (Intel)", MakerCode::kNikon, LE32(0x200), 1, true, MakerCode::kNikon, 0x200,
       BlockText("Nikon D1", 1, 0x200), ""},
      {"Casio QVC", MakerCode::kCasio, Padded("QVC\0\0\0"), 0, true, MakerCode::kCasio2, 106, BlockText("CASIO2", 40, 106), ""},
      {"Casio first layout", MakerCode::kCasio, Padded("\x00\x10"), 0, true, MakerCode::kCasio, 100, BlockText("CASIO", 40, 100), ""},
      {"Canon", MakerCode::kCanon, Padded(""), 0, true, MakerCode::kCanon, 100, BlockText("Canon", 40, 100), ""},
      {"Konica", MakerCode::kKonica, Padded(""), 0, true, MakerCode::kKonica, 108, BlockText("KONICA", 40, 108), ""},
      {"Toshiba hex", MakerCode::kToshibaHex, Bytes({1, 2, 0xAF}), 0, true, MakerCode::kToshibaHex, 0, "TOSHIBA Format : 0102AF (3Byte)",
       "0102AF"},
      {"Kodak", MakerCode::kKodak, Padded(""), 0, true, MakerCode::kKodak, 100, BlockText("Kodak", 40, 100), ""},
      {"Fujifilm 230HD", MakerCode::kFujifilm230, Padded("FUJIFILM"), 0, true, MakerCode::kFujifilm230, 112,
       BlockText("FUJIFILM 230HD", 40, 112), ""},
      {"Fujifilm 230HD without signature", MakerCode::kFujifilm230, Padded("XXXXX"), 0, true, MakerCode::kNone, 0, "", ""},
      {"Kodak DC4800", MakerCode::kKodakDc4800, Padded("KDK INFODC4800"), 0, true, MakerCode::kKodakDc4800, 116,
       BlockText("KDK INFODC4800", 40, 116), ""},
      {"Kodak DC4800 without signature", MakerCode::kKodakDc4800, Padded("KDK INFO"), 0, true, MakerCode::kNone, 0, "", ""},
      {"SP-1500", MakerCode::kFdi, "FDI1", 0, true, MakerCode::kFdi, 109, "FUJIFILM FDI Format : FDI1", "FDI1"},
      {"Minolta with a Fujifilm note", MakerCode::kMinolta, Padded("FUJIFILM"), 0, true, MakerCode::kFujifilm, 112,
       BlockText("FUJIFILM", 40, 112), ""},
      {"Minolta", MakerCode::kMinolta, Padded("MLY0"), 0, true, MakerCode::kMinolta, 100, BlockText("Minolta", 40, 100), ""},
      {"Pentax with a Fujifilm note", MakerCode::kPentax, Padded("FUJIFILM"), 0, true, MakerCode::kFujifilm, 112,
       BlockText("FUJIFILM", 40, 112), ""},
      {"Pentax", MakerCode::kPentax, Padded("AOC"), 0, true, MakerCode::kPentax, 100, BlockText("PENTAX", 40, 100), ""},
      {"Ricoh Caplio", MakerCode::kRicoh, Padded("Ricoh"), 0, true, MakerCode::kRicoh, 108, BlockText("RIOCH Caplio", 40, 108), ""},
      {"Ricoh Caplio upper case", MakerCode::kRicoh, Padded("RICOH"), 0, true, MakerCode::kRicoh, 108,
       BlockText("RIOCH Caplio", 40, 108), ""},
      {"Ricoh Caplio without signature", MakerCode::kRicoh, Padded("Rikoh"), 0, true, MakerCode::kNone, 0, "", ""},
      {"Kyocera", MakerCode::kKyocera, Padded(""), 0, true, MakerCode::kKyocera, 122, BlockText("KYOCERA", 40, 122), ""},
      {"Ricoh RDC-7S", MakerCode::kRicohRdc, Padded(""), 0, true, MakerCode::kRicohRdc, 100, BlockText("RIOCH RDC", 40, 100), ""},
      {"Nikon D100", MakerCode::kNikonEmbedded, Padded(""), 0, true, MakerCode::kNikonEmbedded, 118, BlockText("Nikon D100", 40, 118), ""},
      {"Toshiba M81", MakerCode::kToshiba, Padded("TOSHIBA"), 0, true, MakerCode::kToshiba, 122, BlockText("TOSHIBA2", 40, 122), ""},
      {"Toshiba M81 without signature", MakerCode::kToshiba, Padded("XOSHI"), 0, true, MakerCode::kNone, 0, "", ""},
      {"Toshiba M25", MakerCode::kToshibaM25, Padded("TOSHIBA"), 0, true, MakerCode::kToshiba, 110, BlockText("TOSHIBA3", 40, 110), ""},
      {"Toshiba M25 without signature", MakerCode::kToshibaM25, Padded("XOSHI"), 0, true, MakerCode::kNone, 0, "", ""},
      {"Ricoh general", MakerCode::kRicohGeneral, std::string("AB\0C", 4), 0, true, MakerCode::kRicohGeneral, 0, "RIOCH Format : 4,100,ABC", "ABC"},
      // Ricoh-made Pentax bodies write Pentax notes under Ricoh's name.
      {"Ricoh make, Pentax note", MakerCode::kRicohGeneral, Padded(std::string("PENTAX \0II", 10)), 0, true, MakerCode::kPentaxNew, 110,
       BlockText("PENTAX", 40, 110), "II"},
      {"Ricoh make, AOC note", MakerCode::kRicohGeneral, Padded(std::string("AOC\0MM", 6)), 0, true, MakerCode::kPentaxAoc, 106,
       BlockText("PENTAX", 40, 106), "MM"},
  };
  // Same checks as the signature table, with each case's provisional code in place of kNone.
  for (const auto& c : cases) Check(c);
}

TEST(LocateMakerNote, BlockPastTheEndOfTheFileThrows) {
  // The IFD walker guards the entry: the MakerNote value becomes empty.
  MemoryReader f(std::string(20, '\0'));
  // This code reads the whole block (as the hex case above shows), so a count of 0xFFFFFFFF from
  // offset 10 reaches far past the 20-byte file.
  MakerCode code = MakerCode::kToshibaHex;
  TSubIFDResult r;
  // The locator signals the overrun with ReadError instead of returning a truncated result.
  EXPECT_THROW(LocateMakerNote(f, true, 0, 10, 0xFFFFFFFF, code, r), ReadError);
}

}  // namespace
}  // namespace kelvane
