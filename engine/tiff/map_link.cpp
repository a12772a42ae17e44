/*
 * Turns a GPS fix into a map link from its Tokyo position when it has one, else from both decoded
 * coordinates; a FloatError from any conversion gives nothing.
 */
#include "engine/tiff/map_link.h"

#include "engine/text/number_text.h"

namespace kelvane {

std::optional<MapLink> MapLinkOf(const GpsFix& fix) {
  CoordinateTexts lat;
  CoordinateTexts lon;
  MapLink link;
  try {
    if (fix.tokyo) {
      lat = TokyoTexts(fix.tokyo->latitude);
      lon = TokyoTexts(fix.tokyo->longitude);
      link.longitude = ArcUnits(fix.tokyo->longitude);
      link.latitude = ArcUnits(fix.tokyo->latitude);
    } else {
      if (!fix.latitude.decoded || !fix.longitude.decoded) return std::nullopt;
      link.longitude = ArcUnits(fix.longitude.Decimal());
      link.latitude = ArcUnits(fix.latitude.Decimal());
      lat = TextsOf(fix.latitude);
      lon = TextsOf(fix.longitude);
    }
  } catch (const FloatError&) {
    return std::nullopt;
  }
  // A degree text takes the minus sign even when it is "0", so a southern fix under one degree
  // keeps its sign.
  auto signed_degrees = [](const std::string& text, bool negative) {
    return negative ? "-" + text : text;
  };
  // The arc-unit text skips the sign on "0", so no "-0" is written.
  auto signed_number = [](std::string& text, bool negative) {
    if (negative && text != "0") text = "-" + text;
  };
  link.query = "/c/f?nl=" + signed_degrees(lat.degrees, fix.south) + "/" + lat.minutes + "/" +
               lat.seconds + "&uc=1&grp=all&el=" + signed_degrees(lon.degrees, fix.west) + "/" +
               lon.minutes + "/" + lon.seconds;
  signed_number(link.longitude, fix.west);
  signed_number(link.latitude, fix.south);
  return link;
}

}  // namespace kelvane
