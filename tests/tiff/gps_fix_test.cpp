#include "engine/tiff/gps_fix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/tiff/gps.h"
#include "engine/tiff/map_link.h"
#include "tests/fixtures/byte_builder.h"

namespace kelvane {
namespace {

using fixtures::Bytes;
using fixtures::Ifd;
using fixtures::TiffHeader;
using Rationals = std::vector<std::pair<uint32_t, uint32_t>>;

std::vector<std::string> RowsOf(const TMakerResult& r) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < r.Count; ++i) {
    const TIFDItem& row = r.Items[static_cast<size_t>(i)];
    out.push_back(std::to_string(row.Tag) + " " + row.Name + "=" + row.Value + " style " +
                  std::to_string(static_cast<int>(row.Style)));
  }
  return out;
}

// A movie's ISO 6709 position gives the rows and the map link of the GPS
// IFD a camera would write for it: degrees, minutes and thousandths of
// seconds, the altitude in thousandths of a metre, datum WGS-84.
TEST(GpsFix, Iso6709GivesTheRowsOfTheEquivalentGpsIfd) {
  struct Case {
    const char* text;
    const char *lat_ref, *lon_ref;
    Rationals lat, lon;
    std::optional<std::pair<uint8_t, uint32_t>> altitude;  // reference, thousandths
  } cases[] = {
      {"+35.6581+139.7414+040.000/", "N", "E", {{35, 1}, {39, 1}, {29160, 1000}},
       {{139, 1}, {44, 1}, {29040, 1000}}, std::pair<uint8_t, uint32_t>{0, 40000}},
      {"-33.8688+151.2093/", "S", "E", {{33, 1}, {52, 1}, {7680, 1000}},
       {{151, 1}, {12, 1}, {33480, 1000}}, std::nullopt},
      {"+4043.4-07400.3/", "N", "W", {{40, 1}, {43, 1}, {24000, 1000}},
       {{74, 1}, {0, 1}, {18000, 1000}}, std::nullopt},                     // DDMM.M
      {"+404326-0740017+10.5/", "N", "W", {{40, 1}, {43, 1}, {26000, 1000}},
       {{74, 1}, {0, 1}, {17000, 1000}}, std::pair<uint8_t, uint32_t>{0, 10500}},  // DDMMSS
      // No seconds: the decimal-minutes form of the rows; below sea level.
      {"-35.5-139.0-12.25/", "S", "W", {{35, 1}, {30, 1}, {0, 1000}}, {{139, 1}, {0, 1}, {0, 1000}},
       std::pair<uint8_t, uint32_t>{1, 12250}},
  };
  for (const Case& c : cases) {
    Ifd ifd;
    ifd.Byte(0, Bytes({2, 2, 0, 0})).Ascii(1, c.lat_ref).Rational(2, c.lat).Ascii(3, c.lon_ref).Rational(4, c.lon);
    if (c.altitude) ifd.Byte(5, Bytes({c.altitude->first})).Rational(6, {{c.altitude->second, 1000}});
    ifd.Ascii(18, "WGS-84");
    MemoryReader f(TiffHeader(false) + ifd.Build(false, 8));
    TMakerResult want;
    const GpsFix from_ifd = ReadGPS(f, false, 0, 8, want);

    const std::optional<GpsFix> fix = ReadIso6709(c.text);
    ASSERT_TRUE(fix) << c.text;
    TMakerResult got;
    AddGpsRows(*fix, got);
    EXPECT_EQ(RowsOf(got), RowsOf(want)) << c.text;
    EXPECT_TRUE(fix->tokyo) << c.text;
    ASSERT_TRUE(MapLinkOf(*fix)) << c.text;
    EXPECT_EQ(MapLinkOf(*fix), MapLinkOf(from_ifd)) << c.text;
  }
}

TEST(GpsFix, MapLinkOfTheSouthWestAndOfAMissingLatitude) {
  GpsFix fix;
  fix.longitude = {.decoded = true, .degrees = 70, .minutes = 40, .seconds = 3, .has_minutes = true,
                   .has_seconds = true};
  EXPECT_FALSE(MapLinkOf(fix));  // no latitude, no map
  fix.latitude = {.decoded = true, .degrees = 0, .minutes = 0, .seconds = 0, .has_minutes = true};
  fix.south = fix.west = true;
  const std::optional<MapLink> link = MapLinkOf(fix);
  ASSERT_TRUE(link);
  // The equator's zero keeps no minus sign in the coordinates; the texts
  // of the link give the hemisphere to every degree.
  EXPECT_EQ(link->query, "/c/f?nl=-0/0/0.00&uc=1&grp=all&el=-70/40/3");
  EXPECT_EQ(link->latitude, "0");
  EXPECT_EQ(link->longitude, "-" + std::to_string(std::llround((70 + 40 / 60.0 + 3 / 3600.0) * 921600)));
}

TEST(GpsFix, TokyoPositionOnlyForACompleteWgs84Fix) {
  GpsFix fix;
  fix.latitude = {.decoded = true, .degrees = 35, .minutes = 40, .has_minutes = true};
  fix.longitude = {.decoded = true, .degrees = 139, .minutes = 45, .has_minutes = true};
  for (const char* datum : {"WGS-84", "WGS84  ", "TOKYO", ""}) {
    fix.datum = datum;
    SetTokyoPosition(fix);
    EXPECT_EQ(fix.tokyo.has_value(), std::string(datum).starts_with("WGS")) << datum;
  }
  fix.datum = "WGS-84";
  fix.longitude.has_minutes = false;  // degrees alone
  SetTokyoPosition(fix);
  EXPECT_FALSE(fix.tokyo);
}

}  // namespace
}  // namespace kelvane
