// The kinds of file Kelvane reads, in the order the loader tries them. Every
// list of kinds comes from this one table: the loader's recognition and
// dispatch, the folders kelvane-info expands, the extensions the shell
// offers the page for, the viewer's open filter, the installer's Open-with
// entries, the Nautilus section and the fuzz targets.
//
// Header-only and standard library only: the shell, the viewer and the
// installer's build-time tool read it without linking the engine.
//
// Adding a kind is one row here plus its reader (see README, "Adding a file
// kind").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kelvane {

// What a kind's first bytes are tested for, whatever the file's name.
enum class KindTest : uint8_t {
  kNone,         // known by its name only
  kCr3Brand,     // an `ftyp` box whose major brand is "crx "
  kHeifBrand,    // an `ftyp` box of a HEIF or AVIF image
  kMovieBrand,   // any other `ftyp` box but those of JPEG 2000 and JPEG XL
  kExvHeader,    // "\xFF\x01Exiv2": an EXV file
  kJpegHeader,   // "JFIF" or "Exif" at 6
  kPngHeader,
  kWebPHeader,
  kJxlHeader,
  kTiffHeader,   // "II*\0", "MM\0*", or a raw's own ("IIRO", "IIRS", "MMOR", "IIU\0")
};

// Which reader of the loader's run reads the kind.
enum class KindReader : uint8_t {
  kJpegSegments,  // the JPEG segment walk (an EXV's behind its own header)
  kCr3,
  kHeif,
  kPng,
  kWebP,
  kJxl,
  kMovie,
  kJp2,
  kX3f,
  kAvi,
  kCrw,
  kFujiRaw,
  kMinoltaRaw,
  kTiff,  // the TIFF path from offset 0
  kPsd,
  kDicom,
};

// How the name of a row's extension counts.
enum ExtensionUse : uint8_t {
  kListed = 0,       // folders, the viewer and the installer take it
  kNamesKind = 1,    // the name alone picks the kind (the JPEG row: only ".jpg")
  kShellOffer = 2,   // the shell offers the page for it
  kFuzzed = 4,       // a fuzz target reads its inputs under this name
};

struct KindExtension {
  std::string_view ext;  // lower case, with its dot
  uint8_t use = kListed;
};

struct FileKind {
  std::string_view name;  // what the row is, for tests and messages
  std::span<const KindExtension> extensions;
  KindTest test;
  KindReader reader;
  const char* caption;  // the kind's group caption (nullptr: its reader adds its own)
  const char* missing;  // the error row's value when its header is not found
  // Its IFD0 offset is a SHORT (Kodak's DCR).
  bool short_ifd0_offset = false;
  // Where IFD1 holds no thumbnail, its preview is the JPEG IFD0 holds or
  // points to (the TIFF raws of today's cameras).
  bool preview_from_ifd0 = false;
};

namespace file_kind_rows {

constexpr uint8_t kOffered = kNamesKind | kShellOffer;

inline constexpr KindExtension kCr3[] = {{".cr3", kOffered | kFuzzed}};
inline constexpr KindExtension kHeif[] = {{".heic", kOffered | kFuzzed},
                                          {".heif", kOffered},
                                          {".hif", kOffered},
                                          {".avif", kOffered | kFuzzed}};
inline constexpr KindExtension kMp4[] = {{".mp4", kOffered | kFuzzed},
                                         {".m4v", kOffered},
                                         {".3gp", kOffered | kFuzzed},
                                         {".3g2", kNamesKind}};
inline constexpr KindExtension kJpeg[] = {{".jpg", kOffered | kFuzzed},
                                          {".jpeg", kShellOffer},
                                          {".jpe", kListed},
                                          {".thm", kListed}};
inline constexpr KindExtension kPng[] = {{".png", kOffered | kFuzzed}};
inline constexpr KindExtension kWebP[] = {{".webp", kOffered | kFuzzed}};
inline constexpr KindExtension kJxl[] = {{".jxl", kOffered | kFuzzed}};
inline constexpr KindExtension kQuickTime[] = {{".mov", kOffered | kFuzzed}};
inline constexpr KindExtension kJp2[] = {{".jp2", kNamesKind | kFuzzed}};
inline constexpr KindExtension kX3f[] = {{".x3f", kNamesKind | kFuzzed}};
inline constexpr KindExtension kAvi[] = {{".avi", kNamesKind | kFuzzed}};
inline constexpr KindExtension kCrw[] = {{".crw", kOffered | kFuzzed}};
inline constexpr KindExtension kRaf[] = {{".raf", kOffered | kFuzzed}};
inline constexpr KindExtension kMrw[] = {{".mrw", kOffered | kFuzzed}};
inline constexpr KindExtension kTiff[] = {{".tif", kOffered | kFuzzed}, {".tiff", kOffered},
                                          {".cr2", kOffered},           {".nef", kOffered},
                                          {".erf", kOffered},           {".srf", kOffered},
                                          {".nsk", kNamesKind}};
inline constexpr KindExtension kDcr[] = {{".dcr", kNamesKind | kFuzzed}};
inline constexpr KindExtension kPreviewRaw[] = {
    {".orf", kOffered | kFuzzed}, {".pef", kOffered}, {".dng", kOffered | kFuzzed},
    {".arw", kOffered},           {".sr2", kOffered}, {".srw", kOffered},
    {".nrw", kOffered},           {".rwl", kOffered}, {".3fr", kOffered},
    {".iiq", kOffered},           {".rw2", kOffered | kFuzzed}};
inline constexpr KindExtension kPsd[] = {{".psd", kOffered | kFuzzed}};
inline constexpr KindExtension kDicom[] = {{".dcm", kNamesKind | kFuzzed}};

}  // namespace file_kind_rows

// In precedence order:
// 1. the ISO base media files by their `ftyp` box whatever their name (CR3,
//    then HEIF, then a movie), else by their names unless the file starts as
//    a JPEG (SOI);
// 2. otherwise an EXV by its header, a JPEG by "JFIF"/"Exif" at 6 or a name
//    marked kNamesKind: the segment walk, whose Exif block, when it has one,
//    ends the recognition;
// 3. then the first row whose test passes or whose name matches, in order,
//    the `ftyp` kinds of step 1 standing for what step 1 found (so a PNG's
//    name beats a movie's brand, a CR3's brand beats a PNG's name);
// 4. last, a TIFF header under a name no row knows.
inline constexpr FileKind kFileKinds[] = {
    {"CR3", file_kind_rows::kCr3, KindTest::kCr3Brand, KindReader::kCr3, "Canon CR3 情報",
     nullptr},
    {"HEIF", file_kind_rows::kHeif, KindTest::kHeifBrand, KindReader::kHeif, "HEIF 情報",
     nullptr},
    {"EXV", {}, KindTest::kExvHeader, KindReader::kJpegSegments, nullptr, nullptr},
    {"JPEG", file_kind_rows::kJpeg, KindTest::kJpegHeader, KindReader::kJpegSegments, nullptr,
     nullptr},
    {"PNG", file_kind_rows::kPng, KindTest::kPngHeader, KindReader::kPng, "PNG情報",
     "PNG情報が見つかりません"},
    {"WebP", file_kind_rows::kWebP, KindTest::kWebPHeader, KindReader::kWebP, "WebP情報",
     "WebP情報が見つかりません"},
    {"JPEG XL", file_kind_rows::kJxl, KindTest::kJxlHeader, KindReader::kJxl, "JPEG XL情報",
     "JPEG XL情報が見つかりません"},
    {"MP4", file_kind_rows::kMp4, KindTest::kMovieBrand, KindReader::kMovie, "MP4 Movie",
     nullptr},
    {"QuickTime", file_kind_rows::kQuickTime, KindTest::kNone, KindReader::kMovie,
     "QuickTime Movie", nullptr},
    {"JPEG 2000", file_kind_rows::kJp2, KindTest::kNone, KindReader::kJp2, "JPEG2000", nullptr},
    {"X3F", file_kind_rows::kX3f, KindTest::kNone, KindReader::kX3f, "X3F", nullptr},
    {"AVI", file_kind_rows::kAvi, KindTest::kNone, KindReader::kAvi, "AVI", nullptr},
    {"CRW", file_kind_rows::kCrw, KindTest::kNone, KindReader::kCrw, "Canon CRW 情報", nullptr},
    {"RAF", file_kind_rows::kRaf, KindTest::kNone, KindReader::kFujiRaw, nullptr, nullptr},
    {"MRW", file_kind_rows::kMrw, KindTest::kNone, KindReader::kMinoltaRaw, nullptr, nullptr},
    {"TIFF", file_kind_rows::kTiff, KindTest::kNone, KindReader::kTiff, nullptr, nullptr},
    {"DCR", file_kind_rows::kDcr, KindTest::kNone, KindReader::kTiff, nullptr, nullptr, true},
    {"TIFF raw", file_kind_rows::kPreviewRaw, KindTest::kNone, KindReader::kTiff, nullptr,
     nullptr, false, true},
    {"PSD", file_kind_rows::kPsd, KindTest::kNone, KindReader::kPsd, "Photoshop PSD", nullptr},
    {"DICOM", file_kind_rows::kDicom, KindTest::kNone, KindReader::kDicom, "DICOMヘッダー",
     "ファイルが開けません"},
    {"TIFF header", {}, KindTest::kTiffHeader, KindReader::kTiff, nullptr, nullptr},
};

// Whether a test is one of the `ftyp` tests of step 1.
constexpr bool IsBrandTest(KindTest test) {
  return test == KindTest::kCr3Brand || test == KindTest::kHeifBrand ||
         test == KindTest::kMovieBrand;
}

// Whether a row is read by the JPEG segment walk of step 2.
constexpr bool IsJpegWalk(const FileKind& kind) {
  return kind.reader == KindReader::kJpegSegments;
}

// The row that lists `lower_ext` (lower case, with its dot), or nullptr.
constexpr const FileKind* KindOfExtension(std::string_view lower_ext) {
  for (const FileKind& kind : kFileKinds)
    for (const KindExtension& e : kind.extensions)
      if (e.ext == lower_ext) return &kind;
  return nullptr;
}

// The use flags of `lower_ext` (kListed for an extension no row lists, as
// for a listed one with no flag: tell them apart with KindOfExtension).
constexpr uint8_t UseOfExtension(std::string_view lower_ext) {
  for (const FileKind& kind : kFileKinds)
    for (const KindExtension& e : kind.extensions)
      if (e.ext == lower_ext) return e.use;
  return kListed;
}

// Whether `lower_ext` names `kind` by itself (a kNamesKind extension).
constexpr bool NamesKind(const FileKind& kind, std::string_view lower_ext) {
  for (const KindExtension& e : kind.extensions)
    if (e.ext == lower_ext) return (e.use & kNamesKind) != 0;
  return false;
}

// How many extensions have all the `use` bits (0: every extension).
constexpr size_t CountExtensions(uint8_t use) {
  size_t n = 0;
  for (const FileKind& kind : kFileKinds)
    for (const KindExtension& e : kind.extensions)
      if ((e.use & use) == use) ++n;
  return n;
}

// The extensions with all the `use` bits, in the table's order.
template <uint8_t Use>
constexpr std::array<std::string_view, CountExtensions(Use)> ExtensionsWith() {
  std::array<std::string_view, CountExtensions(Use)> out{};
  size_t n = 0;
  for (const FileKind& kind : kFileKinds)
    for (const KindExtension& e : kind.extensions)
      if ((e.use & Use) == Use) out[n++] = e.ext;
  return out;
}

// Every extension is lower case with its dot, and none is listed twice.
constexpr bool ExtensionsAreWellFormed() {
  for (size_t i = 0; i < std::size(kFileKinds); ++i) {
    for (const KindExtension& e : kFileKinds[i].extensions) {
      if (e.ext.size() < 2 || e.ext[0] != '.') return false;
      for (char c : e.ext.substr(1))
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
      if (KindOfExtension(e.ext) != &kFileKinds[i]) return false;
      size_t seen = 0;
      for (const KindExtension& other : kFileKinds[i].extensions) seen += other.ext == e.ext;
      if (seen != 1) return false;
    }
  }
  return true;
}
static_assert(ExtensionsAreWellFormed(),
              "every extension lower case with its dot, and in one row once");

}  // namespace kelvane
