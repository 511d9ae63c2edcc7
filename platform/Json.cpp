#include "platform/Json.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace ww {
namespace {

// Builds the document from the parser's events. The library's own builder looks every key up
// in its ordered object, which makes an object of n members cost n squared; here each open
// object gathers its members as they come and becomes an object once, when it closes, with
// repeated names found by sorting. Nesting is refused past the limit before anything below it
// is built.
class Builder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(number_integer_t v) { return Put(v); }
  bool number_unsigned(number_unsigned_t v) { return Put(v); }
  bool number_float(number_float_t v, const string_t&) { return Put(v); }
  bool string(string_t& v) { return Put(std::move(v)); }
  bool binary(binary_t& v) { return Put(Json::binary(std::move(v))); }
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool key(string_t& k) {
    key_ = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error_ = e.what();
    return false;
  }

  Json& root() { return root_; }
  const std::string& error() const { return error_; }

 private:
  struct Container {
    bool object = false;
    std::string keyInParent;
    Json array = Json::array();
    std::vector<std::pair<std::string, Json>> members;
  };

  bool Put(Json&& v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return true;
    }
    Container& top = open_.back();
    if (!top.object) {
      top.array.get_ref<Json::array_t&>().push_back(std::move(v));
      return true;
    }
    top.members.emplace_back(std::move(key_), std::move(v));
    return true;
  }

  bool Open(bool object) {
    if (int(open_.size()) >= kMaxJsonDepth) {
      error_ = "the JSON is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return false;
    }
    Container c;
    c.object = object;
    c.keyInParent = std::move(key_);
    open_.push_back(std::move(c));
    return true;
  }

  bool Close() {
    Container c = std::move(open_.back());
    open_.pop_back();
    key_ = std::move(c.keyInParent);
    if (!c.object) return Put(std::move(c.array));
    std::vector<std::pair<std::string, Json>>& found = c.members;
    // A repeated name takes the last value in the place of the first, as the library does.
    std::vector<uint32_t> byName(found.size());
    std::iota(byName.begin(), byName.end(), 0);
    std::stable_sort(byName.begin(), byName.end(),
                     [&](uint32_t a, uint32_t b) { return found[a].first < found[b].first; });
    std::vector<bool> dropped(found.size(), false);
    for (size_t i = 1; i < byName.size(); ++i) {
      size_t first = byName[i - 1], next = byName[i];
      if (found[first].first != found[next].first) continue;
      found[first].second = std::move(found[next].second);
      dropped[next] = true;
      byName[i] = uint32_t(first);  // so a third of that name meets the first as well
    }
    Json obj = Json::object();
    // The ordered object is a vector of pairs underneath: filled at its final size, nothing in
    // it is copied or searched.
    Json::object_t::Container& members = obj.get_ref<Json::object_t&>();
    members.reserve(found.size());
    for (size_t i = 0; i < found.size(); ++i)
      if (!dropped[i]) members.emplace_back(std::move(found[i].first), std::move(found[i].second));
    return Put(std::move(obj));
  }

  Json root_;
  std::vector<Container> open_;
  std::string key_;
  std::string error_;
};

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string* error) {
  Builder b;
  bool ok = false;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &b, Json::input_format_t::json, /*strict=*/true);
  } catch (const std::exception& e) {  // allocation failures and the like
    if (error) *error = e.what();
    return false;
  }
  if (!ok) {
    if (error) *error = b.error().empty() ? "the JSON cannot be parsed" : b.error();
    return false;
  }
  out = std::move(b.root());
  return true;
}

}  // namespace ww
