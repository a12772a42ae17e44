/*
 * Holds the table of maker-note layouts, pairing each maker code with its tag table, offset
 * anchor, byte order, walk rules and row style, and proves at compile time that the table is well
 * formed. FindLayout scans that table by code. FindMakerTag binary-searches one layout's tag
 * table, so it depends on the ascending order the static_asserts enforce. Some rows reuse another
 * maker's tags and row keys through `key`; Nikon's embedded layout keys as kNikon.
 */
#include <algorithm>
#include <array>

#include "engine/makernote/maker_layouts.h"
#include "engine/makernote/maker_table.h"
#include "engine/makernote/tags_apple.h"
#include "engine/makernote/tags_canon.h"
#include "engine/makernote/tags_casio.h"
#include "engine/makernote/tags_dji.h"
#include "engine/makernote/tags_fujifilm.h"
#include "engine/makernote/tags_kodak.h"
#include "engine/makernote/tags_minolta_pentax_ricoh.h"
#include "engine/makernote/tags_motorola.h"
#include "engine/makernote/tags_nikon.h"
#include "engine/makernote/tags_olympus.h"
#include "engine/makernote/tags_other_makers.h"
#include "engine/makernote/tags_sony.h"
#include "engine/makernote/tags_panasonic.h"
#include "engine/makernote/tags_samsung.h"
#include "engine/makernote/tags_pentax.h"
#include "engine/text/encoding.h"

namespace kelvane::maker {

namespace {

using enum MakerCode;

// This differs from the default kMakerWalk only by setting last_type to 30. The 500-entry cap and
// float_error_costs_value = false stay the same.
constexpr DirectoryRules kSonyWalk{.max_entries = 500, .last_type = 30,
                                   .float_error_costs_value = false};

// Unset fields take MakerLayout's defaults: TIFF-header anchor, the file's order, kMakerWalk,
// exif_note true and key-row style. Rows without tags, such as kRicohRdc, show every entry
// unnamed. A new row must sit at its MakerKey's place, or compilation fails.
constexpr MakerLayout kLayouts[] = {
    {.code = kOlympus, .tags = kOlympusTags},
    {.code = kEpson, .tags = kEpsonTags},
    {.code = kSanyo, .tags = kSanyoTags},
    {.code = kNikonCoolpix, .tags = kCoolpixTags},
    {.code = kNikon, .tags = kNikonTags},
    {.code = kCasio, .tags = kCasioTags},
    {.code = kCanon, .tags = kCanonTags},
    {.code = kKonica, .tags = kKonicaTags},
    {.code = kFujifilm, .tags = kFujifilmTags, .anchor = Anchor::kFujifilmStart,
     .order = Order::kIntel},
    {.code = kFujifilm230, .tags = kFujifilm230Tags},
    {.code = kSony, .tags = kSonyTags, .walk = kSonyWalk},
    {.code = kMinolta, .tags = kMinoltaTags},
    {.code = kPentax, .tags = kPentaxTags},
    {.code = kRicoh, .tags = kRicohTags},
    {.code = kRicohCameraInfo, .exif_note = false},
    {.code = kKodakEffects, .tags = kKodakEffectsTags, .exif_note = false},
    {.code = kKodakBorders, .tags = kKodakBordersTags, .exif_note = false},
    {.code = kKyocera, .tags = kKyoceraTags},
    {.code = kPanasonic, .tags = kPanasonicTags},
    {.code = kRicohRdc},
    {.code = kNikonEmbedded, .tags = kNikonTags, .anchor = Anchor::kEmbeddedHeader,
     .order = Order::kEmbeddedHeader, .key = kNikon},
    {.code = kReserved28},
    {.code = kToshiba, .tags = kToshibaTags},
    {.code = kCasio2, .tags = kCasio2Tags},
    {.code = kSigma, .tags = kSigmaTags, .order = Order::kSignature},
    {.code = kKddi, .tags = kKddiTags, .anchor = Anchor::kEmbeddedHeader,
     .order = Order::kEmbeddedHeader},
    {.code = kOlympusNew, .tags = kOlympusTags, .anchor = Anchor::kNoteStart,
     .order = Order::kSignature, .key = kOlympus},
    {.code = kSonyPlain, .tags = kSonyTags, .key = kSony, .walk = kSonyWalk,
     .named_style = kStyleDetail},
    {.code = kSonyMobile, .tags = kSonyTags, .key = kSony, .walk = kSonyWalk,
     .named_style = kStyleDetail},
    {.code = kApple, .tags = kAppleTags, .anchor = Anchor::kNoteStart, .order = Order::kSignature,
     .named_style = kStyleDetail},
    {.code = kSamsung, .tags = kSamsungTags, .named_style = kStyleDetail},
    // Huawei's tags have no public names: every entry is an "Unknown (" row.
    {.code = kHuawei, .anchor = Anchor::kEmbeddedHeader, .order = Order::kEmbeddedHeader,
     .named_style = kStyleDetail},
    {.code = kMotorola, .tags = kMotorolaTags, .anchor = Anchor::kNoteStart,
     .named_style = kStyleDetail},
    {.code = kDji, .tags = kDjiTags, .named_style = kStyleDetail},
    {.code = kPentaxAoc, .tags = kPentaxTags2, .order = Order::kSignature,
     .named_style = kStyleDetail},
    {.code = kPentaxNew, .tags = kPentaxTags2, .anchor = Anchor::kNoteStart,
     .order = Order::kSignature, .key = kPentaxAoc, .named_style = kStyleDetail},
};

// Each tag table lists a tag once, in ascending order, so that a reviewer
// can read it against the camera's documentation; each code has one layout.
constexpr bool LayoutsAreOrdered() {
  for (size_t i = 0; i < std::size(kLayouts); ++i) {
    // The comparison is strict, so two rows with the same key also fail, and each code has exactly
    // one layout.
    if (i > 0 && MakerKey(kLayouts[i - 1].code) >= MakerKey(kLayouts[i].code)) return false;
    const auto tags = kLayouts[i].tags;
    // Starting at 1 lets empty and one-tag tables pass. Using >= rejects a repeated tag as well as
    // a descending one.
    for (size_t j = 1; j < tags.size(); ++j)
      if (tags[j - 1].tag >= tags[j].tag) return false;
  }
  return true;
}
// A misordered table stops the build here instead of making FindMakerTag's lower_bound miss tags
// at run time.
static_assert(LayoutsAreOrdered());

// Rows take these names without checking them again.
constexpr bool NamesAreUtf8() {
  for (const MakerLayout& layout : kLayouts) {
    // A null name is allowed and marks a tag that gets an "Unknown (" row. Only names that are
    // present are checked.
    for (const MakerTag& tag : layout.tags)
      if (tag.name && !text::IsValidUtf8(tag.name)) return false;
  }
  return true;
}
static_assert(NamesAreUtf8());

// An enumeration lists each value once (a second row would never be
// reached) and its texts are UTF-8; so does Nikon's text-to-text table.
constexpr bool EnumerationsAreWellFormed() {
  for (const MakerLayout& layout : kLayouts) {
    for (const MakerTag& tag : layout.tags) {
      if (!IsWellFormedVocabulary(tag.values)) return false;
      // The pairwise search over finish is quadratic, but it runs only at compile time. AsciiText
      // returns the first label whose `from` matches, so a second row with the same `from` could
      // never be chosen.
      for (size_t i = 0; i < tag.finish.size(); ++i) {
        if (!text::IsValidUtf8(tag.finish[i].text)) return false;
        for (size_t j = i + 1; j < tag.finish.size(); ++j)
          if (tag.finish[i].from == tag.finish[j].from) return false;
      }
    }
  }
  return true;
}
static_assert(EnumerationsAreWellFormed());

}  // namespace

const MakerLayout* FindLayout(MakerCode code) {
  // The pointer refers into the static table and stays valid for the whole program. Null means
  // there is no row; ReadMakerNote then falls back to an empty plain layout.
  for (const MakerLayout& layout : kLayouts)
    if (layout.code == code) return &layout;
  return nullptr;
}

const MakerTag* FindMakerTag(std::span<const MakerTag> tags, uint16_t tag) {
  // Example: for tags {1, 3, 7} and a wanted tag of 4, lower_bound stops at 7. That tag does not
  // match, so the result is null.
  auto it = std::lower_bound(tags.begin(), tags.end(), tag,
                             [](const MakerTag& t, uint16_t wanted) { return t.tag < wanted; });
  // The end check comes first, so an empty table or a tag above every entry returns null without
  // dereferencing.
  return it != tags.end() && it->tag == tag ? &*it : nullptr;
}


}  // namespace kelvane::maker
