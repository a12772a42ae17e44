// The model's UTF-8 texts as the Windows controls show them (the
// conversion itself is engine/text's Utf8ToWide and WideToUtf8).
#pragma once

#include <string>
#include <string_view>

#include "engine/text/encoding.h"

namespace kelvane::page {

// A text for a single-line control: cut at its first NUL.
std::wstring DisplayText(std::string_view utf8);
// A text for a multi-line edit control: cut at its first NUL, every line
// break as CR LF.
std::wstring MemoText(std::string_view utf8);

}  // namespace kelvane::page
