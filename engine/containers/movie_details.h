// What phones and cameras write into MP4, M4V, 3GP and MOV movies beyond
// the movie header: make, model, software and creation date from `udta`
// and from the `meta` box's `keys`/`ilst` list (com.apple.quicktime.*,
// com.android.*, iTunes-style items), the location (ISO 6709), and each
// track's handler, codec, frame size and frame rate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/containers/icc_profile.h"
#include "engine/containers/movie_xmp.h"
#include "engine/reader/reader.h"
#include "engine/reader/records.h"
#include "engine/tiff/gps_fix.h"

namespace kelvane {

struct MovieDetails {
  // The first location the movie states (an ISO 6709 text, or a 3GPP
  // `loci` box); a fix of nothing when that text is no position.
  std::optional<GpsFix> location;
  IccPlace icc;          // a video track's ICC profile (`colr` of type prof)
  ItemSpan xmp;          // the XMP packet (length 0: none)
};

// Appends rows to `result` (the movie reader's rows stay before them) and
// returns the location, the profile and the XMP packet's place.
MovieDetails ReadMovieDetails(Reader& f, TMakerResult& result);

// True for the user-data atoms ReadMovieDetails shows by name ("©mak",
// "©day", "©xyz", ...).
bool IsNamedUserDataItem(uint32_t atom);

}  // namespace kelvane
