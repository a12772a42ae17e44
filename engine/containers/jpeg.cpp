#include "engine/containers/jpeg.h"

#include <algorithm>
#include <string>

#include "engine/reader/primitives.h"

namespace kelvane {

namespace {

// The walk's limit and the markers it treats apart.
constexpr int kMaxJpegSegments = 100;
constexpr uint32_t kTemporary = 0xFF01;
constexpr uint32_t kRestartFirst = 0xFFD0;
constexpr uint32_t kRestartLast = 0xFFD7;
constexpr uint32_t kEndOfImage = 0xFFD9;
constexpr uint32_t kStartOfScan = 0xFFDA;
// A JFIF extension segment's identifier and the extension code of a JPEG
// thumbnail.
constexpr std::string_view kJfxxThumbnailHeader{"JFXX\0\x10", 6};

// The first `want` characters of what ReadTextSkipNul(count) would give,
// with the same error when the count runs past the end of the file, without
// reading the rest: an APP13 segment is only tested for its identifier.
std::string LeadingTextSkipNul(Reader& f, int64_t count, size_t want) {
  if (count <= 0) return {};
  if (static_cast<uint64_t>(count) > f.Remaining()) throw ReadError("segment past the end");
  std::string out;
  while (count > 0 && out.size() < want) {
    int64_t chunk = std::min<int64_t>(count, 64);
    for (char c : ReadRaw(f, chunk))
      if (c != '\0') out.push_back(c);
    count -= chunk;
  }
  return out;
}

// Bytes of a segment of `length` (its length field included) that lie
// behind the first `skip` bytes of its data.
uint32_t BytesLeft(uint32_t length, uint32_t skip) {
  return length >= skip + 2 ? length - 2 - skip : 0;
}

bool StartsWith(const std::string& s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

class SegmentWalk {
 public:
  SegmentWalk(Reader& f, TMakerResult& rows, const XmpSegmentSink& on_xmp)
      : f_(f), rows_(rows), on_xmp_(on_xmp) {}

  // Markers without a length (TEM, RST0 to RST7) and the fill bytes 0xFF
  // before a marker are stepped over.
  void Walk(uint64_t first_marker) {
    f_.Seek(4);
    uint32_t app0_length = ReadBigEndian(f_, 2);
    if (ReadRaw(f_, 4) == "JFIF") found_.tiff_base = app0_length + 14;

    f_.Seek(first_marker);
    for (int segment = 0; segment < kMaxJpegSegments; ++segment) {
      uint32_t marker = ReadBigEndian(f_, 2);
      while (marker == 0xFFFF) marker = 0xFF00 | ReadByte(f_);
      if (marker == kEndOfImage || marker == kStartOfScan) return;
      if (marker == kTemporary || (marker >= kRestartFirst && marker <= kRestartLast)) continue;
      uint32_t length = ReadBigEndian(f_, 2);
      if (length < 2) return;
      if (marker == 0xFFC0 || marker == 0xFFC2) return;
      if (!Segment(marker, length)) return;
    }
  }

  JpegSegments& Found() { return found_; }

 private:
  // One segment from behind its length field; false ends the walk (the
  // file ends with it).
  bool Segment(uint32_t marker, uint32_t length) {
    const uint64_t seg_start = f_.Position();
    std::string caption;
    std::string value;
    RowStyle style = kStyleDetail;
    if (marker == 0xFFE1) {
      value = ReadRaw(f_, 4);
      caption = "JFIF_APP1";
      if (value == "Exif") {
        found_.exif_pos = f_.Position() + 2;
        found_.tiff_base = static_cast<uint32_t>(found_.exif_pos);
      } else if (value == "Meta") {
        found_.meta_pos = f_.Position();
      } else if (value == "http") {
        on_xmp_(seg_start, length);
      }
    } else if (marker == 0xFFE2) {
      caption = "JFIF_APP2";
      value = ReadRaw(f_, 11);
      if (value == "ICC_PROFILE") {
        // Behind the identifier: its NUL, the chunk's number and the count.
        if (BytesLeft(length, 11) >= 3) {
          const std::string numbers = ReadRaw(f_, 3);
          found_.icc.push_back({static_cast<uint8_t>(numbers[1]),
                                static_cast<uint8_t>(numbers[2]),
                                {seg_start + 14, BytesLeft(length, 14)}});
        }
        style = kStyleKey;
        value = "ICC Profile (offset:" + std::to_string(seg_start + 11) +
                " size:" + std::to_string(int64_t{length} - 9) + "bytes)";
      }
      if (StartsWith(value, "FPXR")) {
        value = "FXPR (offset:" + std::to_string(seg_start) +
                " size:" + std::to_string(int64_t{length} - 9) + "bytes)";
        found_.fpxr.push_back(seg_start);
      }
    } else if (marker == 0xFFE3) {
      value = ReadRaw(f_, 4);
      caption = "JFIF_APP3";
      if (value == "Meta") {
        found_.meta_pos = f_.Position();
        value = "Kodak Meta IFD";
      }
    } else if (marker >= 0xFFE4 && marker <= 0xFFEB) {
      caption = "JFIF_APPx";
      value = "Unknown:" + HexDigits(marker, 4);
    } else if (marker == 0xFFEC) {
      caption = "JFIF_APP12";
      value = ReadTextSkipNul(f_, int64_t{length} - 2);
    } else if (marker == 0xFFED) {
      value = LeadingTextSkipNul(f_, int64_t{length} - 2, 18);
      caption = "JFIF_APP13";
      // The resources run from behind the identifier to the segment's end.
      if (StartsWith(value, "Photoshop 3.0")) {
        value = "Photoshop 3.0";
        found_.photoshop = {static_cast<uint32_t>(seg_start + 13), BytesLeft(length, 13)};
      } else if (StartsWith(value, "Adobe_Photoshop2.5")) {
        value = "Adobe_Photoshop2.5";
        found_.photoshop = {static_cast<uint32_t>(seg_start + 27), BytesLeft(length, 27)};
      } else {
        value = "Unknown:" + HexDigits(marker, 4);
      }
    } else if (marker == 0xFFEE) {
      value = ReadRaw(f_, 13);
      caption = "JFIF_APP14";
    } else if (marker == 0xFFFE) {
      caption = "コメント";
      value = ReadRaw(f_, int64_t{length} - 2);
    } else if (marker == 0xFFE0) {
      // A JFIF extension segment that holds a JPEG thumbnail: the stream
      // runs from behind the extension code to the segment's end.
      constexpr auto header = static_cast<uint32_t>(kJfxxThumbnailHeader.size());
      if (BytesLeft(length, header) > 0 && ReadRaw(f_, header) == kJfxxThumbnailHeader) {
        found_.jfxx_thumbnail = {seg_start + header, BytesLeft(length, header)};
        caption = "JFIF_APP0";
        value = "JFXX Thumbnail (offset:" + std::to_string(found_.jfxx_thumbnail.pos) +
                " size:" + std::to_string(found_.jfxx_thumbnail.len) + "bytes)";
      }
    }
    if (!caption.empty()) rows_.Add(0, std::move(caption), std::move(value), style);
    f_.Seek(seg_start + length - 2);
    return !f_.AtEnd();
  }

  Reader& f_;
  TMakerResult& rows_;
  const XmpSegmentSink& on_xmp_;
  JpegSegments found_;
};

}  // namespace

JpegSegments ReadJpegSegments(Reader& f, uint64_t first_marker, TMakerResult& rows,
                              const XmpSegmentSink& on_xmp_segment) {
  SegmentWalk walk(f, rows, on_xmp_segment);
  try {
    walk.Walk(first_marker);
  } catch (const ReadError&) {
  }
  return std::move(walk.Found());
}

IccPlace JoinIccChunks(Reader& f, std::vector<JpegSegments::IccChunk>& chunks) {
  IccPlace place;
  if (chunks.empty()) return place;
  const uint8_t count = chunks.front().count;
  if (chunks.size() == 1 && count == 1 && chunks.front().sequence == 1) {
    place.Note(chunks.front().data.pos, chunks.front().data.len);
    return place;
  }
  bool damaged = chunks.size() != count;
  for (const auto& c : chunks)
    if (c.count != count || c.sequence == 0 || c.sequence > count) damaged = true;
  std::stable_sort(chunks.begin(), chunks.end(),
                   [](const auto& a, const auto& b) { return a.sequence < b.sequence; });
  std::string bytes;
  uint8_t next = 1;
  for (const auto& c : chunks) {
    if (c.sequence < next) continue;  // a number seen before
    if (c.sequence != next) {
      damaged = true;
      break;
    }
    if (bytes.size() + c.data.len > kMaxIccProfile) break;
    f.Seek(c.data.pos);
    bytes += ReadRaw(f, static_cast<int64_t>(c.data.len));
    ++next;
  }
  if (next <= count) damaged = true;
  place.gathered = std::move(bytes);
  place.damaged = damaged;
  return place;
}

}  // namespace kelvane
