#pragma once
// JSON for the game's files. Ordered objects, because the save file keeps its members in
// the record's declaration order and players' files are compared by eye.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ww {

using Json = nlohmann::ordered_json;

// Parses without throwing; on failure `out` is left alone and `error` (if given) says why.
inline bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr) {
  Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    if (error) {
      try {
        [[maybe_unused]] Json ignored = Json::parse(text.begin(), text.end());
      } catch (const std::exception& e) { *error = e.what(); }
    }
    return false;
  }
  out = std::move(parsed);
  return true;
}

}  // namespace ww
