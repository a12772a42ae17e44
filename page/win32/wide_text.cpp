/*
 * Turns the model's UTF-8 text into wide strings for Windows controls: each text is cut at its
 * first NUL, and for memos each lone CR, lone LF or CR LF becomes one CR LF.
 */
#include "page/win32/wide_text.h"

#include "engine/text/encoding.h"

namespace kelvane::page {

std::wstring DisplayText(std::string_view utf8) {
  return text::Utf8ToWide(utf8.substr(0, utf8.find('\0')));
}

std::wstring MemoText(std::string_view utf8) {
  const std::wstring w = DisplayText(utf8);
  std::wstring out;
  out.reserve(w.size() + 16);
  for (size_t i = 0; i < w.size(); ++i) {
    if (w[i] == L'\r') {
      out += L"\r\n";
      // A CR directly followed by LF is one break, so the LF is skipped rather than producing a
      // second CR LF.
      if (i + 1 < w.size() && w[i + 1] == L'\n') ++i;
    } else if (w[i] == L'\n') {
      out += L"\r\n";
    } else {
      out += w[i];
    }
  }
  return out;
}

}  // namespace kelvane::page
