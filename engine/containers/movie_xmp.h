// Where a movie (MP4, MOV, 3GP) or a CR3 keeps its XMP packet: a top-level
// `uuid` box of the XMP user type, or QuickTime's `moov`/`udta`/`XMP_`; and
// the one walk over a movie's top-level boxes that finds it and `moov`.
#pragma once

#include <optional>

#include "engine/containers/heif.h"
#include "engine/containers/isobmff.h"
#include "engine/reader/reader.h"

namespace kelvane {

// What the walk over the top-level boxes found: the first `moov`; the first
// box of the XMP user type (the search for a packet ends there, even when
// it is empty) and whether `moov` came before it; and whether a damaged box
// ended the walk before that box.
struct MovieTopLevel {
  std::optional<bmff::Box> moov;
  bool uuid_seen = false;
  ItemSpan xmp_uuid;
  bool moov_before_uuid = false;
  bool cut_before_uuid = false;
};

// Walks the top-level boxes until both are found or the boxes end.
MovieTopLevel ReadMovieTopLevel(Reader& f);

// The first packet found (length 0: none): the `uuid` box's, else the one in
// `moov`/`udta`, which is looked for only when the walk reached the end.
ItemSpan MovieXmp(Reader& f, const MovieTopLevel& top);
ItemSpan FindMovieXmp(Reader& f);

}  // namespace kelvane
