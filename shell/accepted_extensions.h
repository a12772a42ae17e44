// Which selections get the Kelvane page: exactly one file whose lower-cased
// extension is one of these.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loader/file_kinds.h"

namespace kelvane::shell {

// The extensions of the table of file kinds that the shell offers the page
// for (lower case, dot included).
inline constexpr auto kAcceptedExtensions = ExtensionsWith<kShellOffer>();

// The extension of the file name part, dot included and lower-cased (ASCII
// letters only, as the extensions are); empty when there is none.
std::wstring LowerExtension(std::wstring_view path);

// True exactly when `files` holds one file with an accepted extension.
bool OffersPage(const std::vector<std::wstring>& files);

}  // namespace kelvane::shell
