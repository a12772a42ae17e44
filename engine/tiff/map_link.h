// The map link and the map application's coordinates of a GPS fix.
#pragma once

#include <optional>
#include <string>

#include "engine/tiff/gps_fix.h"

namespace kelvane {

struct MapLink {
  std::string query;      // behind the map site: "/c/f?nl=35/40/23.55&uc=1&grp=all&el=..."
  std::string longitude;  // signed 1/256 arc-seconds
  std::string latitude;

  bool operator==(const MapLink&) const = default;
};

// The Tokyo-datum position when the fix has one, otherwise the position as
// read; nothing unless both coordinates were decoded and fit. A southern
// or western position gets its minus sign here, so the map never shows the
// mirrored place.
std::optional<MapLink> MapLinkOf(const GpsFix& fix);

}  // namespace kelvane
