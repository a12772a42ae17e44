#include "engine/tiff/gps_fix.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/text/number_text.h"

namespace kelvane {

namespace {

constexpr double kArcUnitsPerDegree = 3600.0 * 256.0;

// Minutes and seconds in a DMS text have two whole digits, so that the
// minutes and the seconds written one after the other read back apart:
// 51 deg 1' 30" is "51ﾟ 0130", never "51ﾟ 130".
std::string TwoWholeDigits(const std::string& text) {
  auto digit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  const bool one_digit = digit(0) && !digit(1) && text.find('e') == std::string::npos;
  return one_digit ? "0" + text : text;
}

// Camera firmware pads the datum text with blanks.
bool IsWgs84(std::string datum) {
  while (!datum.empty() && (datum.back() == ' ' || datum.back() == '\0')) datum.pop_back();
  return datum == "WGS84" || datum == "WGS-84";
}

// One signed coordinate of an ISO 6709 text at `i`: sign, digits, an
// optional fraction. `degree_digits` of 2 (latitude) or 3 (longitude):
// that many whole digits are degrees, two more DDMM, four more DDMMSS.
std::optional<double> Iso6709Coordinate(std::string_view s, size_t& i, size_t degree_digits) {
  if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return std::nullopt;
  const bool negative = s[i] == '-';
  ++i;
  const size_t start = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  const size_t whole = i - start;
  size_t end = i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    end = i;
  }
  if (whole == 0 || end - start > 20) return std::nullopt;
  char buf[32];
  std::string_view digits = s.substr(start, end - start);
  std::snprintf(buf, sizeof buf, "%.*s", static_cast<int>(digits.size()), digits.data());
  const double v = std::strtod(buf, nullptr);
  double degrees;
  if (whole == degree_digits) {
    degrees = v;
  } else if (whole == degree_digits + 2) {
    const double d = std::floor(v / 100);
    degrees = d + (v - d * 100) / 60;
  } else if (whole == degree_digits + 4) {
    const double d = std::floor(v / 10000);
    const double m = std::floor((v - d * 10000) / 100);
    degrees = d + m / 60 + (v - d * 10000 - m * 100) / 3600;
  } else {
    return std::nullopt;
  }
  return negative ? -degrees : degrees;
}

// Signed decimal degrees as whole degrees, whole minutes and seconds in
// thousandths, the way a GPS IFD's three rationals would hold them.
GpsCoordinate ThousandthsOfSeconds(double degrees) {
  const auto thousandths = static_cast<uint64_t>(std::llround(std::fabs(degrees) * 3600000.0));
  GpsCoordinate c;
  c.decoded = true;
  c.degrees = static_cast<double>(thousandths / 3600000);
  c.minutes = static_cast<double>(thousandths / 60000 % 60);
  c.seconds = Quotient(static_cast<double>(thousandths % 60000), 1000);
  c.has_minutes = true;
  c.has_seconds = thousandths % 60000 != 0;
  return c;
}

}  // namespace

double GpsCoordinate::Decimal() const {
  double decimal = degrees;
  if (has_minutes) decimal += minutes / 60;
  if (has_seconds) decimal += seconds / 3600;
  // Negative SRATIONAL degrees: the size of the position.
  if (degrees < 0) decimal = -degrees + std::fabs(decimal - degrees);
  return decimal;
}

CoordinateTexts TextsOf(const GpsCoordinate& c) {
  CoordinateTexts t;
  t.degrees = FormatGeneral(c.degrees);
  const std::string degree_label = t.degrees + "ﾟ ";
  t.value = degree_label;
  if (c.has_minutes) {
    t.minutes = FormatGeneral(c.minutes);
    t.value += TwoWholeDigits(t.minutes);
  }
  if (c.has_seconds) {
    t.seconds = FormatGeneral(c.seconds);
    if (c.seconds >= 100) t.value += "0";
    t.value += TwoWholeDigits(t.seconds) + " [DMS]";
  } else if (c.has_minutes) {
    const double whole = std::trunc(c.minutes);
    const std::string frac_seconds = FormatFixed((c.minutes - whole) * 60, 2);
    t.minutes = std::to_string(Truncate(c.minutes));
    t.seconds = frac_seconds;
    t.value += " [DM]   " + degree_label + TwoWholeDigits(t.minutes) + "' " +
               TwoWholeDigits(frac_seconds) + "\" [DMS]";
  }
  // An SRATIONAL degree below zero: the map's texts carry the size alone,
  // as the hemisphere is the reference's (a minus here and an "S" there
  // would give the link two minus signs).
  if (c.degrees < 0) {
    t.degrees = FormatGeneral(-c.degrees);
    auto unsigned_text = [](std::string& s) {
      if (!s.empty() && s[0] == '-') s.erase(0, 1);
    };
    unsigned_text(t.minutes);
    unsigned_text(t.seconds);
  }
  return t;
}

std::string ArcUnits(double degrees) { return std::to_string(RoundNearest(degrees * kArcUnitsPerDegree)); }

CoordinateTexts TokyoTexts(double degrees) {
  const int64_t ms = RoundNearest(degrees * 3600000.0);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.02" PRId64 ".%.03" PRId64, (ms / 1000) % 60, ms % 1000);
  CoordinateTexts t;
  t.degrees = std::to_string(ms / 3600000);
  t.minutes = std::to_string((ms / 60000) % 60);
  t.seconds = buf;
  return t;
}

void SetTokyoPosition(GpsFix& fix) {
  fix.tokyo.reset();
  if (!IsWgs84(fix.datum) || !fix.latitude.Complete() || !fix.longitude.Complete()) return;
  try {
    const Geodetic tokyo = WGS84ToTokyo({fix.latitude.Decimal(), fix.longitude.Decimal(), 0});
    // The texts the Tokyo rows and the map link make must compute.
    FormatDMS(tokyo.latitude);
    FormatDMS(tokyo.longitude);
    ArcUnits(tokyo.latitude);
    ArcUnits(tokyo.longitude);
    fix.tokyo = tokyo;
  } catch (const FloatError&) {
    // A position that does not convert is shown as read.
  }
}

std::optional<GpsFix> ReadIso6709(std::string_view text) {
  size_t i = 0;
  const std::optional<double> lat = Iso6709Coordinate(text, i, 2);
  const std::optional<double> lon = lat ? Iso6709Coordinate(text, i, 3) : std::nullopt;
  if (!lat || !lon || std::fabs(*lat) > 90 || std::fabs(*lon) > 180) return std::nullopt;
  GpsFix fix;
  fix.latitude = ThousandthsOfSeconds(*lat);
  fix.longitude = ThousandthsOfSeconds(*lon);
  fix.south = *lat < 0;
  fix.west = *lon < 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    const bool negative = text[i] == '-';
    size_t j = i + 1;
    const size_t start = j;
    while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == '.')) ++j;
    if (j > start && j - start < 20) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.*s", static_cast<int>(j - start), text.data() + start);
      const double a = std::strtod(buf, nullptr);
      if (std::isfinite(a) && a < 1e6) fix.altitude = negative ? -a : a;
    }
  }
  fix.datum = "WGS-84";
  SetTokyoPosition(fix);
  return fix;
}

}  // namespace kelvane
