/*
 * Tests the text encoding helpers: the UTF-8 check, the row text that keeps UTF-8 and decodes
 * other bytes as CP932, UTF-16 to UTF-8 conversion with replacement of unpaired surrogate halves,
 * and the writer of one code point. Each test walks a table of cases and streams the case's label
 * or code point into any failing expectation, so a failure names its case.
 */
#include "engine/text/encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kelvane::text {
namespace {

// One UTF-8 case; `bytes` is a std::string so that embedded NULs survive, and `what` names the
// case when it fails.
struct Utf8Case {
  const char* what;
  std::string bytes;
  bool valid;
};

// Each valid boundary (highest code point, the edges around the surrogate block) is paired with an
// invalid form just past it, so an off-by-one in any range check fails a case; the cut-short cases
// end the input mid-sequence.
TEST(IsValidUtf8, AcceptsWellFormedTextOnly) {
  const Utf8Case cases[] = {
      {"empty", "", true},
      {"ASCII longer than a word", "Canon EOS DIGITAL REBEL 0123456789", true},
      {"NUL bytes are ASCII", std::string("a\0b", 3), true},
      {"Japanese", "撮影日時", true},
      {"ASCII run then Japanese", "abcdefghijklmnop露出時間", true},
      {"two-byte form", "\xC2\xA9 2005", true},
      {"four-byte form", "\xF0\x9F\x93\xB7", true},
      {"highest code point", "\xF4\x8F\xBF\xBF", true},
      {"last before surrogates", "\xED\x9F\xBF", true},
      {"first after surrogates", "\xEE\x80\x80", true},
      {"lone continuation byte", "\x80", false},
      {"overlong two-byte", "\xC0\xAF", false},
      {"overlong three-byte", "\xE0\x9F\xBF", false},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"lead byte past F4", "\xF5\x80\x80\x80", false},
      {"three-byte cut short at the end", "abc\xE6\x92", false},
      {"four-byte cut short at the end", "\xF0\x9F\x93", false},
      {"bad third byte", "\xE6\x92\x41", false},
      {"bad fourth byte", "\xF0\x9F\x93\x41", false},
      {"CP932 text", "\x83\x4A\x83\x81\x83\x89", false},
      {"high byte after eight ASCII bytes", "12345678\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.what;
}

// The second input is the same byte sequence the table above labels CP932 text and rejects as
// UTF-8, so it takes the CP932 path.
TEST(RowText, KeepsUtf8AndDecodesAnythingElseAsCp932) {
  EXPECT_EQ(RowText(std::string("撮影日時")), "撮影日時");
  EXPECT_EQ(RowText(std::string("\x83\x4A\x83\x81\x83\x89")), "カメラ");
}

// Each unpaired half becomes the three-byte form of U+FFFD; with two high halves, the first has no
// low half after it and is replaced, and the second pairs with the low one.
TEST(Utf16ToUtf8, JoinsPairsAndReplacesUnpairedHalves) {
  struct Case {
    const char* what;
    std::u16string units;
    std::string utf8;
  };
  const Case cases[] = {
      {"ASCII and Japanese", u"Aカメラ", "Aカメラ"},
      {"a pair is one character", u"a\U0001F600b", "a\xF0\x9F\x98\x80" "b"},
      {"NULs are kept", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
      {"a high half before a letter", {0xD83D, u'x'}, "\xEF\xBF\xBDx"},
      {"a high half at the end", {u'x', 0xD83D}, "x\xEF\xBF\xBD"},
      {"a low half alone", {0xDE00, u'x'}, "\xEF\xBF\xBDx"},
      {"halves the wrong way round", {0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"two high halves, then a low one", {0xD83D, 0xD83D, 0xDE00},
       "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.units), c.utf8) << c.what;
    // Whatever the units, the output must itself pass the UTF-8 check.
    EXPECT_TRUE(IsValidUtf8(Utf16ToUtf8(c.units))) << c.what;
  }
}

// The cases cover the largest one- and two-byte values, a three-byte value, the highest code
// point, both ends of the surrogate block and the first value past U+10FFFF.
TEST(AppendUtf8, WritesEachLengthAndReplacesWhatIsNoCharacter) {
  const std::pair<uint32_t, std::string> cases[] = {
      {0x41, "A"},           {0x7FF, "\xDF\xBF"},         {0xFFFD, "\xEF\xBF\xBD"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"}, {0xD800, "\xEF\xBF\xBD"}, {0xDFFF, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  for (const auto& [c, utf8] : cases) {
    // Starting from "x" checks that the bytes are appended, not written over what is there.
    std::string out = "x";
    AppendUtf8(out, c);
    EXPECT_EQ(out, "x" + utf8) << std::hex << c;
  }
}

}  // namespace
}  // namespace kelvane::text
