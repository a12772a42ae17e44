/*
 * Finds a movie's XMP packet. ReadMovieTopLevel walks the top-level boxes once, noting the first
 * XMP uuid box and the first `moov`. MovieXmp prefers that uuid box's payload, and otherwise looks
 * for `XMP_` under `moov`'s `udta`.
 */
#include "engine/containers/movie_xmp.h"

#include <array>

namespace kelvane {

namespace {

using bmff::FourCC;

constexpr std::array<unsigned char, 16> kXmpUuid = {0xBE, 0x7A, 0xCF, 0xCB, 0x97, 0xA9,
                                                    0x42, 0xE8, 0x9C, 0x71, 0x99, 0x94,
                                                    0x91, 0xE3, 0xAF, 0xAC};

ItemSpan PayloadOf(const bmff::Box& box) { return {box.payload(), box.payload_size()}; }

}  // namespace

MovieTopLevel ReadMovieTopLevel(Reader& f) {
  MovieTopLevel top;
  try {
    bmff::ForEachBox(f, 0, f.Size(), [&](const bmff::Box& box) {
      if (box.Is(FourCC("uuid")) && box.user_type == kXmpUuid && !top.uuid_seen) {
        top.uuid_seen = true;
        top.xmp_uuid = PayloadOf(box);
        top.moov_before_uuid = top.moov.has_value();
      }
      if (box.Is(FourCC("moov")) && !top.moov) top.moov = box;
      // The walk stops once both a uuid box and `moov` have been seen.
      return !top.uuid_seen || !top.moov;
    });
  } catch (const ReadError&) {
    // A header cut by the end of the file: nothing more is found.
    if (!top.uuid_seen) top.cut_before_uuid = true;
  }
  return top;
}

ItemSpan MovieXmp(Reader& f, const MovieTopLevel& top) {
  ItemSpan found;
  if (top.cut_before_uuid) return found;
  if (top.xmp_uuid.length != 0) return top.xmp_uuid;
  // With an empty uuid box, `moov` is searched only if it came first; with no uuid box, only if
  // `moov` was found.
  if (top.uuid_seen ? !top.moov_before_uuid : !top.moov) return found;
  try {
    if (const auto udta = bmff::FindChild(f, *top.moov, FourCC("udta")))
      if (const auto xmp = bmff::FindChild(f, *udta, FourCC("XMP_"))) found = PayloadOf(*xmp);
  } catch (const ReadError&) {
  }
  return found;
}

ItemSpan FindMovieXmp(Reader& f) { return MovieXmp(f, ReadMovieTopLevel(f)); }

}  // namespace kelvane
