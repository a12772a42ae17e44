// The table of file kinds: the lists made from it, and the order in which
// the loader recognises a file by its bytes and its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/file_list.h"
#include "engine/loader/file_kinds.h"
#include "engine/loader/recognize.h"
#include "engine/reader/reader.h"

namespace kelvane {
namespace {

bool Has(std::span<const std::string_view> list, std::string_view ext) {
  return std::find(list.begin(), list.end(), ext) != list.end();
}

TEST(FileKinds, ShellAndFuzzExtensionsAreReadableOnes) {
  constexpr auto offered = ExtensionsWith<kShellOffer>();
  constexpr auto fuzzed = ExtensionsWith<kFuzzed>();
  for (std::string_view ext : offered) EXPECT_TRUE(Has(cli::kReadableExtensions, ext)) << ext;
  for (std::string_view ext : fuzzed) EXPECT_TRUE(Has(cli::kReadableExtensions, ext)) << ext;
  // A name that picks no reader by itself is offered only where its
  // content makes it a JPEG.
  for (std::string_view ext : offered) {
    const FileKind* kind = KindOfExtension(ext);
    ASSERT_NE(kind, nullptr) << ext;
    EXPECT_TRUE(NamesKind(*kind, ext) || IsJpegWalk(*kind)) << ext;
  }
}

// CMakeLists.txt and scripts/fuzz read the fuzz targets out of the table's
// source with a pattern: every kFuzzed extension must be written so that
// the pattern finds it.
TEST(FileKinds, FuzzTargetsAreFoundInTheTableSource) {
  std::ifstream in(std::string(KELVANE_SOURCE_DIR) + "/engine/loader/file_kinds.h");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  const std::regex entry(R"re(\{"\.([a-z0-9]+)", [^}]*kFuzzed\})re");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), entry);
       it != std::sregex_iterator(); ++it)
    found.push_back("." + (*it)[1].str());
  std::vector<std::string> table;
  for (std::string_view ext : ExtensionsWith<kFuzzed>()) table.emplace_back(ext);
  std::sort(found.begin(), found.end());
  std::sort(table.begin(), table.end());
  EXPECT_EQ(found, table);
}

std::string Box(std::string_view type, std::string_view body) {
  const size_t size = 8 + body.size();
  std::string out = {0, 0, static_cast<char>(size >> 8), static_cast<char>(size & 0xFF)};
  out += type;
  out += body;
  return out;
}

std::string Ftyp(std::string_view major) {
  return Box("ftyp", std::string(major) + std::string("\0\0\0\0", 4) + std::string(major));
}

const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(8, '\0');
const std::string kTiffII = std::string("II*\0\x08\0\0\0", 8) + std::string(8, '\0');
const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + std::string(8, '\0');

struct RecognitionCase {
  const char* what;
  std::string bytes;
  const char* ext;
  const char* kind;  // the row's name; "" for none
};

TEST(FileKinds, RecognitionKeepsItsPrecedence) {
  const RecognitionCase cases[] = {
      {"a CR3 brand whatever the name", Ftyp("crx "), ".png", "CR3"},
      {"a HEIF brand beats a CR3 name", Ftyp("heic"), ".cr3", "HEIF"},
      {"a PNG name beats a movie brand", Ftyp("isom"), ".png", "PNG"},
      {"a movie brand under a JPEG name", Ftyp("isom"), ".jpg", "MP4"},
      {"a JPEG 2000 brand is no movie", Ftyp("jp2 "), ".jp2", "JPEG 2000"},
      {"a box name for a file without ftyp", std::string(16, 'x'), ".m4v", "MP4"},
      {"a JPEG under a box name is no box file", kJpeg, ".heic", ""},
      {"PNG bytes under a TIFF name", kPng, ".tif", "PNG"},
      {"a TIFF name", kTiffII, ".nef", "TIFF"},
      {"a Kodak name", kTiffII, ".dcr", "DCR"},
      {"a TIFF header under an unknown name", kTiffII, ".bin", "TIFF header"},
      {"a known name keeps its reader over a TIFF header", kTiffII, ".x3f", "X3F"},
      {"nothing known", std::string(16, 'x'), ".txt", ""},
  };
  for (const RecognitionCase& c : cases) {
    MemoryReader f(c.bytes);
    const FileKind* box = RecognizeBoxFile(f, c.ext);
    const FileKind* kind = RecognizeKind(f, c.ext, box);
    EXPECT_EQ(kind ? kind->name : std::string_view(), std::string_view(c.kind)) << c.what;
  }
}

}  // namespace
}  // namespace kelvane
