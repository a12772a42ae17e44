#include "engine/loader/recognize.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/containers/heif.h"
#include "engine/containers/isobmff.h"
#include "engine/containers/jxl.h"
#include "engine/containers/png.h"
#include "engine/containers/webp.h"
#include "engine/reader/primitives.h"

namespace kelvane {

namespace {

using bmff::FourCC;

// Brands of `ftyp`-first files that are neither HEIF, CR3 nor a movie.
constexpr uint32_t kOtherBrands[] = {FourCC("jp2 "), FourCC("jpx "), FourCC("jpm "),
                                     FourCC("mjp2"), FourCC("jxl "), FourCC("crx ")};

// TIFF headers, raw files of today's cameras included: Panasonic's "IIU\0",
// Olympus' "IIRO", "IIRS" and "MMOR".
constexpr std::array<std::string_view, 6> kTiffHeaders = {{
    {"II*\0", 4}, {"MM\0*", 4}, {"IIRO", 4}, {"IIRS", 4}, {"MMOR", 4}, {"IIU\0", 4}}};

bool PassesBrand(KindTest test, const bmff::FileType& type) {
  switch (test) {
    case KindTest::kCr3Brand:
      return type.major == FourCC("crx ");
    case KindTest::kHeifBrand:
      return IsHeifType(type);
    case KindTest::kMovieBrand:
      return std::find(std::begin(kOtherBrands), std::end(kOtherBrands), type.major) ==
             std::end(kOtherBrands);
    default:
      return false;
  }
}

bool StartsAsJpeg(Reader& f) {
  try {
    f.Seek(0);
    unsigned char soi[2];
    f.Read(soi, 2);
    return soi[0] == 0xFF && soi[1] == 0xD8;
  } catch (const ReadError&) {
    return false;
  }
}

// The signature tests of rows that are read by their first bytes. `head` is
// the file's first 12 bytes (fewer in a shorter file).
bool PassesSignature(KindTest test, Reader& f, const std::string& head) {
  switch (test) {
    case KindTest::kPngHeader:
      return head.starts_with(kPngSignature);
    case KindTest::kWebPHeader:
      return IsWebP(f);
    case KindTest::kJxlHeader:
      return JxlFormOf(f) != JxlForm::kNone;
    case KindTest::kTiffHeader: {
      const std::string_view first4 = std::string_view(head).substr(0, 4);
      return std::find(kTiffHeaders.begin(), kTiffHeaders.end(), first4) != kTiffHeaders.end();
    }
    default:
      return false;
  }
}

// The first row, in order, whose signature test passes.
const FileKind* BySignature(Reader& f) {
  f.Seek(0);
  const std::string head = ReadRaw(f, static_cast<int64_t>(std::min<uint64_t>(f.Remaining(), 12)));
  for (const FileKind& kind : kFileKinds) {
    if (IsBrandTest(kind.test) || IsJpegWalk(kind) || kind.test == KindTest::kNone) continue;
    if (PassesSignature(kind.test, f, head)) return &kind;
  }
  return nullptr;
}

}  // namespace

const FileKind* RecognizeBoxFile(Reader& f, std::string_view lower_ext) {
  std::optional<bmff::FileType> type;
  try {
    type = bmff::ReadFileType(f);
  } catch (const ReadError&) {
    // A file too short for its first box header is judged by its name.
  }
  if (type) {
    for (const FileKind& kind : kFileKinds)
      if (IsBrandTest(kind.test) && PassesBrand(kind.test, *type)) return &kind;
  }
  // A JPEG is a JPEG whatever its name.
  if (StartsAsJpeg(f)) return nullptr;
  for (const FileKind& kind : kFileKinds)
    if (IsBrandTest(kind.test) && NamesKind(kind, lower_ext)) return &kind;
  return nullptr;
}

const FileKind* RecognizeKind(Reader& f, std::string_view lower_ext, const FileKind* box_file) {
  // The signatures are read once, when the first row that has one is met.
  bool signature_read = false;
  const FileKind* signature = nullptr;
  for (const FileKind& kind : kFileKinds) {
    if (IsJpegWalk(kind)) continue;
    if (IsBrandTest(kind.test)) {
      if (&kind == box_file) return &kind;
      continue;
    }
    if (kind.test != KindTest::kNone && !signature_read) {
      signature = BySignature(f);
      signature_read = true;
    }
    if (&kind == signature || NamesKind(kind, lower_ext)) return &kind;
  }
  return nullptr;
}

}  // namespace kelvane
