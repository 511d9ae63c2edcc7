// The record <-> JSON mapping of the save file.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "core/SaveFile.h"
#include "platform/Log.h"
#include "platform/Utf8.h"

using ww::Json;

namespace {

// Each record's members in declaration order; writer and reader both walk these, so the
// file's member order cannot drift from the records'.
template <class R, class V>
void Members(R& c, V& v) {
  v("cardID", c.cardID);
  v("level", c.level);
  v("maxLevel", c.maxLevel);
  v("curCnt", c.curCnt);
  v("maxCnt", c.maxCnt);
  v("rarity", c.rarity);
  v("damage", c.damage);
  v("standardDamage", c.standardDamage);
  v("attackSpeed", c.attackSpeed);
  v("range", c.range);
  v("skillvalue1", c.skillvalue1);
  v("skillvalue2", c.skillvalue2);
  v("Name", c.Name);
  v("increase", c.increase);
  v("upDamage", c.upDamage);
  v("upSkillvalue1", c.upSkillvalue1);
  v("upSkillvalue2", c.upSkillvalue2);
}

template <class R, class V>
void SlotMembers(R& s, V& v) {
  v("slotID", s.slotID);
  v("isCat", s.isCat);
  v("catID", s.catID);
  v("catGrade", s.catGrade);
}

template <class R, class V>
void DayShopMembers(R& d, V& v) {
  v("itemID", d.itemID);
  v("cnt", d.cnt);
  v("isSell", d.isSell);
  v("price", d.price);
}

template <class R, class V>
void OpenItemMembers(R& o, V& v) {
  v("id", o.id);
  v("curcnt", o.curcnt);
  v("maxcnt", o.maxcnt);
}

template <class R, class V>
void RecordMembers(R& r, V& v) {
  v("Version", r.Version);
  v("chapter", r.chapter);
  v("stage", r.stage);
  v("maxStage", r.maxStage);
  v("tear", r.tear);
  v("diamond", r.diamond);
  v("makeCurCnt", r.makeCurCnt);
  v("makeMaxCnt", r.makeMaxCnt);
  v("makeGrade", r.makeGrade);
  v("makePercent", r.makePercent);
  v("unionPercent", r.unionPercent);
  v("rebirthCnt", r.rebirthCnt);
  v("adCnt", r.adCnt);
  v("tutorial", r.tutorial);
  v("dropTear", r.dropTear);
  v("bossDropTear", r.bossDropTear);
  v("enemyHpstr", r.enemyHpstr);
  v("bossHpstr", r.bossHpstr);
  v("unlockedTypeCnt", r.unlockedTypeCnt);
  v("fieldSlotCnt", r.fieldSlotCnt);
  v("makeSlotCnt", r.makeSlotCnt);
  v("autoMerge", r.autoMerge);
  v("sfx", r.sfx);
  v("bgm", r.bgm);
  v("isRebirth", r.isRebirth);
  v("isFailStage", r.isFailStage);
  v("goldBoxCnt", r.goldBoxCnt);
  v("diaBoxCnt", r.diaBoxCnt);
  v("legendBoxCnt", r.legendBoxCnt);
  v("bossBoxCnt", r.bossBoxCnt);
  v("lastBossBoxCnt", r.lastBossBoxCnt);
  v("bossFail", r.bossFail);
  v("maketime", r.maketime);
  v("sfxVolume", r.sfxVolume);
  v("bgmVolume", r.bgmVolume);
  v("firstTutorial", r.firstTutorial);
  v("stageDescs", r.stageDescs);
  v("boostTimes", r.boostTimes);
  v.Date("logOutTimes", r.logOutTimes);
  v.Date("dayShopResetTime", r.dayShopResetTime);
  v.Date("freeboxTime", r.freeboxTime);
  v("newCnt", r.newCnt);
  v("eventShopBuy", r.eventShopBuy);
  v("bgs", r.bgs);
  v("selectCats", r.selectCats);
  v("dayShopDatas", r.dayShopDatas);
  v("slotDatas", r.slotDatas);
  v("cardDatas", r.cardDatas);
  v("openItem", r.openItem);
}

// ---- writing ----

// The shortest decimal that reads back as the same float (0.6, not 0.6000000238418579).
// It is stored as the double nearest that decimal; should that double ever round to a
// different float, the float's exact value is stored instead. None for what JSON has no
// number for (written as null).
std::optional<double> StoredFloat(float f) {
  if (!std::isfinite(f)) return std::nullopt;
  char buf[32];
  double d = double(f);
#if __cpp_lib_to_chars >= 201611L
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  std::from_chars(buf, res.ptr, d);
#else
  // A standard library without floating-point to_chars (the browser build's): the fewest
  // significant digits that read back as the same float are the same shortest decimal.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, double(f));
    if (std::strtof(buf, nullptr) == f) {
      d = std::strtod(buf, nullptr);
      break;
    }
  }
#endif
  if (float(d) != f) d = double(f);
  return d;
}

struct Writer {
  Json& out;

  void operator()(const char* name, const int& v) { out[name] = v; }
  void operator()(const char* name, const float& v) {
    std::optional<double> d = StoredFloat(v);
    out[name] = d ? Json(*d) : Json(nullptr);
  }
  void operator()(const char* name, const std::string& v) { out[name] = ww::Utf8::Sanitize(v); }
  template <size_t N>
  void operator()(const char* name, const std::array<int, N>& v) {
    out[name] = Json(v);
  }
  void operator()(const char* name, const std::vector<int>& v) { out[name] = Json(v); }
  void Date(const char* name, const DateArr& v) { out[name] = Json(SoundDateArr(v)); }
  template <class T>
  void operator()(const char* name, const std::vector<T>& list) {
    Json arr = Json::array();
    for (const T& item : list) arr.push_back(Object(item));
    out[name] = std::move(arr);
  }
  void operator()(const char* name, const OpenItem& v) { out[name] = Object(v); }

  template <class T>
  static Json Object(const T& item) {
    Json obj = Json::object();
    Writer w{obj};
    if constexpr (std::is_same_v<T, CardData>) Members(item, w);
    if constexpr (std::is_same_v<T, SlotData>) SlotMembers(item, w);
    if constexpr (std::is_same_v<T, DayShopData>) DayShopMembers(item, w);
    if constexpr (std::is_same_v<T, OpenItem>) OpenItemMembers(item, w);
    return obj;
  }
};

// The save's own text, written straight from the record: the same bytes the tree above
// dumps (compact, members in order, text as UTF-8 with only what JSON must escape, numbers
// as the JSON library spells them), without building the tree first.
struct TextWriter {
  std::string& out;
  bool first = true;

  void Name(const char* name) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += name;  // our own member names: nothing in them to escape
    out += "\":";
  }
  void Int(int v) {
    char buf[16];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  }
  void Float(float f) {
    std::optional<double> d = StoredFloat(f);
    if (!d) {
      out += "null";
      return;
    }
    // The JSON library's own digits for a double (its shortest round trip), so the file
    // keeps the spelling every earlier save of it had.
    char buf[64];
    out.append(buf, nlohmann::detail::to_chars(buf, buf + sizeof buf, *d));
  }
  void Text(const std::string& raw) {
    std::string mended;
    std::string_view s = raw;
    if (!ww::Utf8::IsValid(raw)) s = mended = ww::Utf8::Sanitize(raw);
    out += '"';
    for (char c : s) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
            out += buf;
          } else {
            out += c;
          }
      }
    }
    out += '"';
  }
  template <class Ints>
  void IntList(const Ints& v) {
    out += '[';
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) out += ',';
      Int(v[i]);
    }
    out += ']';
  }

  void operator()(const char* name, const int& v) {
    Name(name);
    Int(v);
  }
  void operator()(const char* name, const float& v) {
    Name(name);
    Float(v);
  }
  void operator()(const char* name, const std::string& v) {
    Name(name);
    Text(v);
  }
  template <size_t N>
  void operator()(const char* name, const std::array<int, N>& v) {
    Name(name);
    IntList(v);
  }
  void operator()(const char* name, const std::vector<int>& v) {
    Name(name);
    IntList(v);
  }
  void Date(const char* name, const DateArr& v) {
    Name(name);
    IntList(SoundDateArr(v));
  }
  template <class T>
  void operator()(const char* name, const std::vector<T>& list) {
    Name(name);
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out += ',';
      Object(list[i]);
    }
    out += ']';
  }
  void operator()(const char* name, const OpenItem& v) {
    Name(name);
    Object(v);
  }

  template <class T>
  void Object(const T& item) {
    out += '{';
    TextWriter w{out};
    if constexpr (std::is_same_v<T, CardData>) Members(item, w);
    if constexpr (std::is_same_v<T, SlotData>) SlotMembers(item, w);
    if constexpr (std::is_same_v<T, DayShopData>) DayShopMembers(item, w);
    if constexpr (std::is_same_v<T, OpenItem>) OpenItemMembers(item, w);
    out += '}';
  }
};

// ---- reading ----

// What one stored value says as an int.
enum class IntRead { Exact, Mended, No };

// Clamps what does not fit, so a number one past the int range keeps as much as an int holds.
int ClampToInt(double x) {
  if (x <= double(INT_MIN)) return INT_MIN;
  if (x >= double(INT_MAX)) return INT_MAX;
  return int(x);  // truncates toward zero: 199.5 is stage 199
}

IntRead AsInt(const Json& v, int& out) {
  if (v.is_number_unsigned()) {
    uint64_t x = v.get<uint64_t>();
    out = x > uint64_t(INT_MAX) ? INT_MAX : int(x);
    return x > uint64_t(INT_MAX) ? IntRead::Mended : IntRead::Exact;
  }
  if (v.is_number_integer()) {
    int64_t x = v.get<int64_t>();
    out = int(std::clamp<int64_t>(x, INT_MIN, INT_MAX));
    return x < INT_MIN || x > INT_MAX ? IntRead::Mended : IntRead::Exact;
  }
  if (v.is_number_float()) {  // another writer's 5.0 is still 5
    double x = v.get<double>();
    if (!std::isfinite(x)) return IntRead::No;
    out = ClampToInt(x);
    return x == std::trunc(x) && x >= INT_MIN && x <= INT_MAX ? IntRead::Exact : IntRead::Mended;
  }
  if (v.is_boolean()) {  // a flag written as true or false
    out = v.get<bool>() ? 1 : 0;
    return IntRead::Mended;
  }
  if (v.is_string()) {  // "199": a number that was written as text
    const std::string& s = v.get_ref<const std::string&>();
    int64_t x = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, x);
    if (s.empty() || ptr != end || ec != std::errc()) return IntRead::No;
    out = int(std::clamp<int64_t>(x, INT_MIN, INT_MAX));
    return IntRead::Mended;
  }
  return IntRead::No;
}

bool AsFloat(const Json& v, float& out) {
  if (!v.is_number()) return false;
  double x = v.get<double>();
  if (std::fabs(x) > double(std::numeric_limits<float>::max())) return false;
  out = float(x);
  return true;
}

// The first few names of `obj` that `known` does not hold, for a log line.
std::string StrangerNames(const Json& obj, const std::set<std::string_view>& known, size_t* count) {
  std::string names;
  size_t n = 0;
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    if (known.count(it.key())) continue;
    if (++n <= 3) names += (names.empty() ? "" : ", ") + it.key();
  }
  if (n > 3) names += ", ...";
  *count = n;
  return names;
}

class Reader {
 public:
  Reader(const Json& obj, std::string at, SaveRepairs& repairs) : obj_(obj), at_(std::move(at)), repairs_(repairs) {}

  void operator()(const char* name, int& field) {
    const Json* v = Find(name);
    if (!v) return;
    int x = field;
    switch (AsInt(*v, x)) {
      case IntRead::Exact: field = x; break;
      case IntRead::Mended:
        field = x;
        Mend(name, "holds " + v->dump() + ", not an int; read as " + std::to_string(x) + ".");
        break;
      case IntRead::No: Complain(name, "is not an int"); break;
    }
  }
  void operator()(const char* name, float& field) {
    if (const Json* v = Find(name); v && !AsFloat(*v, field)) Complain(name, "is not a float");
  }
  void operator()(const char* name, std::string& field) {
    const Json* v = Find(name);
    if (!v) return;
    if (v->is_string()) {
      field = v->get<std::string>();
    } else {
      Complain(name, "is not text");
    }
  }
  template <size_t N>
  void operator()(const char* name, std::array<int, N>& field) {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_array()) return Complain(name, "is not an array");
    bool bad = v->size() != N;
    for (size_t i = 0; i < N && i < v->size(); ++i) bad |= AsInt((*v)[i], field[i]) != IntRead::Exact;
    if (bad) Complain(name, "is not an array of " + std::to_string(N) + " ints; read what fits");
  }
  void operator()(const char* name, std::vector<int>& field) {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_array()) return Complain(name, "is not an array");
    std::vector<int> read;
    for (const Json& e : *v) {
      int x;
      if (AsInt(e, x) == IntRead::Exact) read.push_back(x);
    }
    if (read.size() != v->size()) Complain(name, "holds entries that are not ints; they are dropped");
    field = std::move(read);
  }
  // Read as it stands; RepairRecord says what a date array that holds no date becomes.
  void Date(const char* name, DateArr& field) {
    const Json* v = Find(name);
    if (!v) return;
    field = DateArr{};  // no date until the array proves to be one
    if (!v->is_array() || (v->size() != 3 && v->size() != 6)) return;
    DateArr read{};
    for (size_t i = 0; i < v->size(); ++i) {
      if (AsInt((*v)[i], read[i]) != IntRead::Exact) return;
    }
    field = read;
  }
  // The three lists: anything but an array reads as missing, for RepairRecord to mend.
  template <class T>
  void operator()(const char* name, std::vector<T>& list) {
    list.clear();
    known_.insert(name);
    auto it = obj_.find(name);
    if (it != obj_.end()) ++found_;
    if (it == obj_.end() || it->is_null()) return;
    if (!it->is_array()) return Complain(name, "is not an array");
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& e = (*it)[i];
      std::string at = at_ + name + "[" + std::to_string(i) + "]";
      if (!e.is_object()) {
        repairs_.Note({at}, "Save member [ " + at + " ] is not an object; dropped.");
        continue;
      }
      list.push_back(Item<T>(e, int(i), at, repairs_));
    }
  }
  void operator()(const char* name, OpenItem& field) {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_object()) return Complain(name, "is not an object");
    Reader r(*v, at_ + name + ".", repairs_);
    OpenItemMembers(field, r);
    r.Finish();
  }

  // Says which members the object lacks and which it holds that no record has. Members
  // are looked up one by one in an object that may hold any number of others, so this
  // costs the object's size times the record's, never its size squared.
  void Finish() {
    std::string where = at_.empty() ? "The save" : "Save member [ " + at_.substr(0, at_.size() - 1) + " ]";
    if (!missing_.empty()) {
      std::vector<std::string> paths;
      std::string names;
      for (const char* n : missing_) {
        paths.push_back(at_ + n);
        names += (names.empty() ? "" : ", ") + std::string(n);
      }
      repairs_.Note(paths, where + " lacks " + names + "; " + (missing_.size() == 1 ? "it takes" : "they take") +
                               " a new record's value.");
    }
    if (obj_.size() > found_) {
      size_t n = 0;
      std::string names = StrangerNames(obj_, known_, &n);
      repairs_.Note({}, where + " holds " + std::to_string(n) + " member" + (n == 1 ? "" : "s") +
                            " the game does not know (" + names + "); dropped.");
    }
  }

 private:
  // Null counts as a wrong kind: only the lists may be missing.
  const Json* Find(const char* name) {
    known_.insert(name);
    auto it = obj_.find(name);
    if (it == obj_.end()) {
      missing_.push_back(name);
      return nullptr;
    }
    ++found_;
    if (it->is_null()) {
      Complain(name, "is null");
      return nullptr;
    }
    return &*it;
  }

  void Complain(const char* name, const std::string& what) {
    repairs_.Note({at_ + name}, "Save member [ " + at_ + name + " ] " + what + "; the default is kept.");
  }
  void Mend(const char* name, const std::string& what) {
    repairs_.Note({at_ + name}, "Save member [ " + at_ + name + " ] " + what);
  }

  // A list item starts from the defaults of the record it stands for: a card from the
  // default card of its id, an offer from the default offer at its index.
  template <class T>
  static T Item(const Json& obj, int index, const std::string& at, SaveRepairs& repairs) {
    Reader r(obj, at + ".", repairs);
    T item{};
    if constexpr (std::is_same_v<T, CardData>) {
      int id = index;  // index == cardID in a sound list
      if (auto it = obj.find("cardID"); it != obj.end()) AsInt(*it, id);
      if (id >= 0 && id < kCardCount) item = DefaultCardTable()[size_t(id)];
      Members(item, r);
      item.cardID = id;
    } else if constexpr (std::is_same_v<T, SlotData>) {
      item.slotID = index;
      SlotMembers(item, r);
    } else {
      if (index < kDayShopCount) item = DefaultDayShopDatas()[size_t(index)];
      DayShopMembers(item, r);
    }
    r.Finish();
    return item;
  }

  const Json& obj_;
  std::string at_;
  SaveRepairs& repairs_;
  std::set<std::string_view> known_;  // the names this record looked for (literals)
  std::vector<const char*> missing_;
  size_t found_ = 0;
};

}  // namespace

Json MyInfoToJson(const MyInfo& record) {
  Json doc = Json::object();
  Writer w{doc};
  RecordMembers(record, w);
  return doc;
}

std::string MyInfoToJsonText(const MyInfo& record) {
  std::string text;
  text.reserve(12 << 10);  // a veteran's record is some 10 KB
  TextWriter w{text};
  text += '{';
  RecordMembers(record, w);
  text += '}';
  return text;
}

bool MyInfoFromJson(const Json& doc, MyInfo& out, std::string* error, SaveRepairs* repairs) {
  if (!doc.is_object()) {
    if (error) *error = "the JSON is not an object";
    return false;
  }
  SaveRepairs unused;
  MyInfo read;  // a new record's defaults stand in for absent members
  Reader r(doc, "", repairs ? *repairs : unused);
  RecordMembers(read, r);
  r.Finish();
  out = std::move(read);
  return true;
}
