// The GPS IFD: rows for each GPS tag, the Tokyo-datum rows, and the
// position as a GpsFix (from which the map link is made).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/reader/reader.h"
#include "engine/reader/records.h"
#include "engine/tiff/gps_fix.h"

namespace kelvane {

// Walks the GPS IFD at the absolute `position` into rows (the Tokyo rows
// after the IFD's own) and answers its position as numbers.
GpsFix ReadGPS(Reader& f, bool intel, uint32_t base, uint64_t position, TMakerResult& result);

// The rows a GPS IFD of version 2.2 holding `fix` would give: references,
// coordinates, altitude, datum and the Tokyo rows (a movie's position).
void AddGpsRows(const GpsFix& fix, TMakerResult& result);


}  // namespace kelvane
