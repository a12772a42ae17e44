/*
 * Implements the shared value reads and text helpers on top of Reader's Read, ReadString and Get,
 * so each read advances the reader from wherever the caller last sought to. Integer reads put the
 * bytes in order by the `intel` flag. Text reads differ only in how they treat NULs and spaces.
 * UTF-16 reads collect code units and convert them to UTF-8 in one call. The scanners consume
 * bytes until a match or the end of the file, leaving the reader just past the match.
 */
#include "engine/reader/primitives.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <vector>

#include "engine/text/text_list.h"

namespace kelvane {

uint16_t SwapWord(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }

// Each byte moves to the mirror position: 0x11223344 becomes 0x44332211.
uint32_t SwapLong(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

void SwapDouble(unsigned char (&bytes)[8]) {
  for (int i = 0; i < 4; ++i) std::swap(bytes[i], bytes[7 - i]);
}

uint8_t ReadByte(Reader& f) {
  uint8_t b;
  f.Read(&b, 1);
  return b;
}

// The count is clamped: below 1 nothing is read and 0 is answered, and above 4 only 4 bytes are
// read. Bytes 01 02 03 give 0x030201 when intel and 0x010203 when not.
uint32_t ReadValue(Reader& f, bool intel, int count) {
  if (count < 1) return 0;
  if (count > 4) count = 4;
  unsigned char b[4] = {0, 0, 0, 0};
  f.Read(b, static_cast<size_t>(count));
  uint32_t v = 0;
  if (intel) {
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | b[i];
  } else {
    for (int i = 0; i < count; ++i) v = (v << 8) | b[i];
  }
  return v;
}

void ReadRational(Reader& f, bool intel, uint32_t& numerator, uint32_t& denominator) {
  unsigned char b[8];
  f.Read(b, 8);
  numerator = LongAt(b, intel);
  denominator = LongAt(b + 4, intel);
}

double ReadDouble(Reader& f, bool intel) {
  unsigned char b[8];
  f.Read(b, 8);
  // The in-memory double is little-endian on every platform we build for.
  if (!intel) SwapDouble(b);
  double d;
  std::memcpy(&d, b, 8);
  return d;
}

std::string ReadRaw(Reader& f, int64_t count) {
  // A zero or negative count reads nothing, so the reader's position does not move.
  if (count <= 0) return {};
  return f.ReadString(static_cast<uint64_t>(count));
}

namespace {

// Compacts the string in place, copying each kept byte down over the dropped ones. "AB\0C\0"
// becomes "ABC". When spaces are dropped the scan starts at byte 0, as spaces may come before any
// NUL.
std::string Without(std::string s, bool drop_space) {
  // Most texts have no NUL but their last byte: start at the first one.
  size_t kept = drop_space ? 0 : s.find('\0');
  if (kept == std::string::npos) return s;
  for (size_t i = kept; i < s.size(); ++i) {
    const char c = s[i];
    if (c != '\0' && !(drop_space && c == ' ')) s[kept++] = c;
  }
  s.resize(kept);
  return s;
}

// Reads count bytes as UTF-16 units in the given order.
std::u16string ReadUnits(Reader& f, int64_t byte_count, bool intel) {
  std::u16string units;
  // An odd count is rounded down, so for byte_count 5 only 4 bytes are read (2 units) and the last
  // byte stays unread.
  if (byte_count <= 1) return units;
  std::string raw = f.ReadString(static_cast<uint64_t>(byte_count / 2) * 2);
  units.reserve(raw.size() / 2);
  for (size_t i = 0; i + 1 < raw.size(); i += 2) {
    auto lo = static_cast<unsigned char>(raw[intel ? i : i + 1]);
    auto hi = static_cast<unsigned char>(raw[intel ? i + 1 : i]);
    units.push_back(static_cast<char16_t>(hi << 8 | lo));
  }
  return units;
}

}  // namespace

std::string ReadTextSkipNul(Reader& f, int64_t count) { return Without(ReadRaw(f, count), false); }

std::string ReadTextSkipNulSpace(Reader& f, int64_t count) {
  return Without(ReadRaw(f, count), true);
}

// A NUL ends the text and is consumed; without one, exactly max_count bytes are read.
std::string ReadTextZ(Reader& f, int64_t max_count) {
  std::string out;
  for (int64_t i = 0; i < max_count; ++i) {
    uint8_t b = ReadByte(f);
    if (b == 0) break;
    out.push_back(static_cast<char>(b));
  }
  return out;
}

std::string ReadTextNulAsSpace(Reader& f, int64_t count) {
  std::string s = ReadRaw(f, count);
  for (char& c : s)
    if (c == '\0') c = ' ';
  return s;
}

std::string AsciiValue(std::string_view bytes) {
  std::string_view text = bytes.substr(0, bytes.find('\0'));
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
  return std::string(text);
}

std::string ReadAsciiValue(Reader& f, int64_t count) { return AsciiValue(ReadRaw(f, count)); }

std::string AsciiParts(std::string_view bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\0') {
      text.push_back(bytes[i]);
      continue;
    }
    // A NUL separates parts only when a byte above 0x20 follows it; a NUL at the end, or before
    // another NUL, a space or a control byte, ends the value.
    const bool separates = i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) > 0x20;
    if (!separates) break;
    text.push_back(' ');
  }
  return AsciiValue(text);
}

std::string ReadUnicodeLE(Reader& f, int64_t byte_count) {
  return text::Utf16ToUtf8(ReadUnits(f, byte_count, true));
}

std::string ReadUnicodeBE(Reader& f, int64_t byte_count) {
  return text::Utf16ToUtf8(ReadUnits(f, byte_count, false));
}

std::string ReadUnicodeLEZ(Reader& f, int64_t byte_count) {
  std::u16string units;
  // Reads one unit at a time, so the reader stops right after the terminating U+0000 rather than
  // at byte_count.
  for (int64_t i = 0; i < byte_count / 2; ++i) {
    uint16_t u = ReadWord(f, true);
    if (u == 0) break;
    if (u == 5) continue;
    units.push_back(static_cast<char16_t>(u));
  }
  return text::Utf16ToUtf8(units);
}

void SkipToEitherPair(Reader& f, uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  // Starting from 0xFF means a first byte can complete a pair only when that pair includes 0xFF.
  // The reader stops just after the pair's second byte.
  int previous = 0xFF;
  for (int current = f.Get(); current >= 0; current = f.Get()) {
    if ((previous == b && current == a) || (previous == a && current == b) ||
        (previous == d && current == c) || (previous == c && current == d))
      return;
    previous = current;
  }
}

void SkipToPair(Reader& f, uint8_t a, uint8_t b) { SkipToEitherPair(f, a, b, a, b); }

std::string ScanSignature(Reader& f, std::string_view signature) {
  std::string collected;
  // The 1000-byte limit counts skipped NULs too. Because NULs are dropped, "D\0I\0C\0M" also
  // matches "DICM".
  for (int i = 0; i < 1000; ++i) {
    int byte = f.Get();
    if (byte < 0) break;
    if (byte == 0) continue;
    collected.push_back(static_cast<char>(byte));
    if (collected.size() >= signature.size() &&
        std::string_view(collected).substr(collected.size() - signature.size()) == signature)
      return std::string(signature);
  }
  return {};
}

int64_t FindDicomPrefix(Reader& f) {
  // The position just after the signature's last byte, as left by ScanSignature.
  if (ScanSignature(f, "DICM").empty()) return -1;
  return static_cast<int64_t>(f.Position());
}

UnknownTagName::UnknownTagName(uint32_t tag, uint32_t type, uint32_t count) {
  constexpr std::string_view kLead = "Unknown (";
  char* p = std::copy(kLead.begin(), kLead.end(), text_);
  char hex[8];
  char* const hex_end = hex + sizeof hex;
  // The digits are written backwards, ending at hex_end, and copied from the start that
  // WriteHexDigits answers.
  p = std::copy(WriteHexDigits(hex_end, tag, 4), hex_end, p);
  *p++ = ')';
  char* const end = text_ + sizeof text_;
  p = std::to_chars(p, end, type).ptr;
  *p++ = ',';
  p = std::to_chars(p, end, count).ptr;
  size_ = static_cast<size_t>(p - text_);
}

std::string HexDigits(uint32_t value, int digits) {
  // More than 8 digits would not fit the 8-byte buffer, so those go through AppendHexDigits.
  if (digits > 8) {
    std::string out;
    AppendHexDigits(out, value, digits);
    return out;
  }
  // The usual case: the text is made once, from the digits.
  char buffer[8];
  char* const end = buffer + sizeof buffer;
  return std::string(WriteHexDigits(end, value, digits), end);
}

std::string HexBytes(std::string_view bytes) {
  // Sized to exactly two characters per byte and filled in place: bytes 0F A0 give "0FA0".
  std::string out(bytes.size() * 2, '\0');
  char* p = out.data();
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    *p++ = kHexDigits[b >> 4];
    *p++ = kHexDigits[b & 15];
  }
  return out;
}

// BlockText("JPEG", 100, 12) gives "JPEG Format : 100Bytes (Offset:12)".
std::string BlockText(std::string_view name, int64_t size, int64_t offset) {
  return std::string(name) + " Format : " + std::to_string(size) + "Bytes (Offset:" +
         std::to_string(offset) + ")";
}

}  // namespace kelvane
