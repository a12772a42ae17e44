// A GPS position as numbers: what a GPS IFD, or a movie's ISO 6709
// location, states. The coordinate rows, the Tokyo-datum rows and the map
// link are all made from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/tiff/geodesy.h"

namespace kelvane {

// One coordinate: degrees, minutes and seconds as the GPS IFD stores them
// (an SRATIONAL keeps its signs; the hemisphere is the fix's).
struct GpsCoordinate {
  bool decoded = false;      // the value was read and its text made
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
  bool has_minutes = false;  // the minutes' divisor is not zero
  bool has_seconds = false;  // the seconds' numerator is not zero

  // Minutes and seconds, or decimal minutes, were read too.
  bool Complete() const { return decoded && (has_minutes || has_seconds); }
  // Unsigned decimal degrees.
  double Decimal() const;
};

// A coordinate's texts: the row's value, and the degrees, minutes and
// seconds the map link joins with "/" (sizes only when the degrees are
// negative: the hemisphere gives the one minus sign).
struct CoordinateTexts {
  std::string value;
  std::string degrees;
  std::string minutes;
  std::string seconds;
};

// Throws FloatError for a value that does not compute.
CoordinateTexts TextsOf(const GpsCoordinate& c);

struct GpsFix {
  GpsCoordinate latitude;
  GpsCoordinate longitude;
  bool south = false;  // the latitude's reference is "S"
  bool west = false;   // the longitude's reference is "W"
  std::optional<double> altitude;  // metres; below sea level is negative
  std::string datum;               // as stored
  // The position moved to the Tokyo datum: set for a complete WGS-84
  // position whose Tokyo texts compute (the Tokyo rows are shown then).
  std::optional<Geodetic> tokyo;
};

// Sets fix.tokyo when the fix is a complete WGS-84 position.
void SetTokyoPosition(GpsFix& fix);

// 1/256 arc-seconds of the degrees, as the map application takes them.
// Throws FloatError for a value that does not fit.
std::string ArcUnits(double degrees);

// Degrees, minutes and seconds with thousandths of a Tokyo-datum
// coordinate, as the map link joins them.
CoordinateTexts TokyoTexts(double degrees);

// An ISO 6709 position ("+35.6581+139.7414+040.000/"; degrees, DDMM or
// DDMMSS forms, an optional altitude) as a WGS-84 fix whose coordinates
// hold degrees, minutes and thousandths of seconds. Nothing for a text
// that is no position.
std::optional<GpsFix> ReadIso6709(std::string_view text);

}  // namespace kelvane
