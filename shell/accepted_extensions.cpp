/*
 * Decides whether the shell offers the page for a selection. The selection must be a single path
 * whose extension matches an entry in kAcceptedExtensions. The extension is taken after the last
 * separator and lower-cased for ASCII letters only.
 */
#include "shell/accepted_extensions.h"

#include <algorithm>

namespace kelvane::shell {

std::wstring LowerExtension(std::wstring_view path) {
  const size_t name_start = path.find_last_of(L"\\/:");
  const size_t dot = path.find_last_of(L'.');
  // A dot before the last '\\', '/' or ':' belongs to a directory or drive, so "a.b\\c" has no
  // extension and gets an empty result.
  if (dot == std::wstring_view::npos ||
      (name_start != std::wstring_view::npos && dot < name_start))
    return {};
  std::wstring ext(path.substr(dot));
  for (wchar_t& c : ext)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return ext;
}

bool OffersPage(const std::vector<std::wstring>& files) {
  if (files.size() != 1) return false;
  const std::wstring ext = LowerExtension(files.front());
  // The table's extensions are ASCII: another character matches none.
  std::string narrow;
  for (wchar_t c : ext) {
    if (c <= 0 || c > 0x7F) return false;
    narrow.push_back(static_cast<char>(c));
  }
  return std::find(kAcceptedExtensions.begin(), kAcceptedExtensions.end(), narrow) !=
         kAcceptedExtensions.end();
}

}  // namespace kelvane::shell
