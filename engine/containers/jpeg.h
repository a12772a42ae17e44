// A JPEG stream's segments: one row for each segment that carries metadata,
// and where the blocks later steps read lie (the Exif TIFF header, Kodak's
// Meta block, Photoshop resources, FlashPix, a JFXX thumbnail, the ICC
// profile's chunks).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/containers/icc_profile.h"
#include "engine/reader/reader.h"
#include "engine/reader/records.h"

namespace kelvane {

// An EXV file's header: a TEM marker and the writer's name. Behind it come
// JPEG segments, as in a JPEG stream behind SOI.
inline constexpr std::string_view kExvSignature{"\xFF\x01" "Exiv2", 7};

// An absolute position and length in the file (0, 0: none).
struct Block {
  uint64_t pos = 0;
  uint64_t len = 0;
};

struct JpegSegments {
  // The TIFF header the TIFF path starts from: behind a JFIF APP0 segment
  // (where a JFIF file without Exif puts it), or the APP1 Exif block's
  // (0: the walk found neither).
  uint32_t tiff_base = 0;
  uint64_t exif_pos = 0;       // the TIFF header of the APP1 Exif block
  uint64_t meta_pos = 0;       // a Kodak Meta block (APP1 or APP3 "Meta")
  Block photoshop;             // the image resources of an APP13 segment
  std::vector<uint64_t> fpxr;  // FlashPix APP2 segments
  Block jfxx_thumbnail;        // the JPEG thumbnail of a JFXX APP0 segment
  // The APP2 "ICC_PROFILE" chunks as they come: each one's sequence number
  // (from 1), the count of chunks it says the profile has, and its data.
  struct IccChunk {
    uint8_t sequence = 0;
    uint8_t count = 0;
    Block data;
  };
  std::vector<IccChunk> icc;
};

// Called for each APP1 segment whose identifier begins "http" (an XMP
// packet or a piece of its extension), with the segment's data (behind its
// length field) and its length field's value, while the walk is at it.
using XmpSegmentSink = std::function<void(uint64_t data_pos, uint32_t length)>;

// Walks the segments from the marker at `first_marker` (2 behind SOI; an
// EXV file's behind its header) up to the first frame header (SOF0, SOF2),
// the start of the scan or EOI, at most 100 markers. Each segment that
// carries metadata gives a row of `rows` with its style. A read error ends
// the walk, not the run: what it found before is kept.
JpegSegments ReadJpegSegments(Reader& f, uint64_t first_marker, TMakerResult& rows,
                              const XmpSegmentSink& on_xmp_segment);

// A JPEG's profile, from its APP2 chunks put in the order of their numbers.
// A single chunk is read where it lies. Chunks that do not add up (a number
// missing or twice, counts that differ) give the profile as far as the
// numbers run from 1 without a gap, marked damaged.
IccPlace JoinIccChunks(Reader& f, std::vector<JpegSegments::IccChunk>& chunks);

}  // namespace kelvane
