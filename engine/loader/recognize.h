// Which row of the table of file kinds (file_kinds.h) a file is, tested in
// the table's order.
#pragma once

#include <string_view>

#include "engine/loader/file_kinds.h"
#include "engine/reader/reader.h"

namespace kelvane {

// The ISO base media row (CR3, HEIF, a movie) a file is: by its `ftyp` box
// whatever its name, else by its name unless it starts as a JPEG (SOI).
// nullptr: none of them. `lower_ext` is the lower-cased extension with its
// dot.
const FileKind* RecognizeBoxFile(Reader& f, std::string_view lower_ext);

// The row whose reader reads the file, when the JPEG segment walk found no
// Exif block (or the file is no JPEG): `box_file` is what RecognizeBoxFile
// gave. nullptr: no row knows it (a JPEG's segment rows stay all there is).
const FileKind* RecognizeKind(Reader& f, std::string_view lower_ext, const FileKind* box_file);

}  // namespace kelvane
