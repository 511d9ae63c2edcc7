#pragma once
// JSON for the game's files. Ordered objects, because the save file keeps its members in
// the record's declaration order and players' files are compared by eye.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ww {

using Json = nlohmann::ordered_json;

// Deeper than any file of ours nests (the save: record, list, card), shallow enough that
// code walking a document by recursion never runs out of stack.
inline constexpr int kMaxJsonDepth = 64;

// Parses without throwing; on failure `out` is left alone and `error` (if given) says why.
// Text nested deeper than kMaxJsonDepth fails. Time grows with the text's length alone, however
// many members an object holds; of members sharing a name the last one counts.
bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr);

}  // namespace ww
