// Whether a list of rows holds a row: the loader's `testing::Row`s, the
// tree's `TreeRow`s or a decoder's (name, value) pairs alike.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/load_helpers.h"

namespace kelvane::testing {

// Matches any name or any value.
inline constexpr std::string_view kAnyText = "*";

namespace row_parts {
inline const std::string& Name(const std::pair<std::string, std::string>& r) { return r.first; }
inline const std::string& Value(const std::pair<std::string, std::string>& r) { return r.second; }
template <typename R>
const std::string& Name(const R& r) {
  return r.name;
}
template <typename R>
const std::string& Value(const R& r) {
  return r.value;
}
}  // namespace row_parts

// A row with this name and value (kAnyText for either matches any).
template <typename Rows>
bool HasRow(const Rows& rows, std::string_view name, std::string_view value = kAnyText) {
  return std::any_of(std::begin(rows), std::end(rows), [&](const auto& r) {
    return (name == kAnyText || row_parts::Name(r) == name) &&
           (value == kAnyText || row_parts::Value(r) == value);
  });
}

// This row exactly, its style too.
inline bool HasRow(const std::vector<Row>& rows, const Row& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

}  // namespace kelvane::testing
