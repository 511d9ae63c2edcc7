// The record <-> JSON mapping of the save file.
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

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
// different float, the float's exact value is stored instead.
Json FloatValue(float f) {
  if (!std::isfinite(f)) return nullptr;  // JSON has no such number
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  if (float(d) != f) d = double(f);
  return d;
}

struct Writer {
  Json& out;

  void operator()(const char* name, const int& v) { out[name] = v; }
  void operator()(const char* name, const float& v) { out[name] = FloatValue(v); }
  void operator()(const char* name, const std::string& v) { out[name] = ww::Utf8::Sanitize(v); }
  template <size_t N>
  void operator()(const char* name, const std::array<int, N>& v) {
    out[name] = Json(v);
  }
  void operator()(const char* name, const std::vector<int>& v) { out[name] = Json(v); }
  void Date(const char* name, const DateArr& v) { out[name] = Json(v); }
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

// ---- reading ----

bool AsInt(const Json& v, int& out) {
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    int64_t x = v.get<int64_t>();
    if (x < INT_MIN || x > INT_MAX) return false;
    out = int(x);
    return true;
  }
  if (v.is_number_unsigned()) {
    uint64_t x = v.get<uint64_t>();
    if (x > uint64_t(INT_MAX)) return false;
    out = int(x);
    return true;
  }
  if (v.is_number_float()) {  // another writer's 5.0
    double x = v.get<double>();
    if (x != std::trunc(x) || x < INT_MIN || x > INT_MAX) return false;
    out = int(x);
    return true;
  }
  return false;
}

bool AsFloat(const Json& v, float& out) {
  if (!v.is_number()) return false;
  double x = v.get<double>();
  if (std::fabs(x) > double(std::numeric_limits<float>::max())) return false;
  out = float(x);
  return true;
}

class Reader {
 public:
  Reader(const Json& obj, std::string at) : obj_(obj), at_(std::move(at)) {}

  void operator()(const char* name, int& field) {
    if (const Json* v = Find(name); v && !AsInt(*v, field)) Complain(name, "is not an int");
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
    for (size_t i = 0; i < N && i < v->size(); ++i) bad |= !AsInt((*v)[i], field[i]);
    if (bad) Complain(name, "is not an array of " + std::to_string(N) + " ints; read what fits");
  }
  void operator()(const char* name, std::vector<int>& field) {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_array()) return Complain(name, "is not an array");
    std::vector<int> read;
    for (const Json& e : *v) {
      int x;
      if (AsInt(e, x)) read.push_back(x);
    }
    if (read.size() != v->size()) Complain(name, "holds entries that are not ints; they are dropped");
    field = std::move(read);
  }
  void Date(const char* name, DateArr& field) {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_array()) return Complain(name, "is not an array");
    std::vector<int> parts;
    bool ints = true;
    for (const Json& e : *v) {
      int x = 0;
      ints &= AsInt(e, x);
      parts.push_back(x);
    }
    // Normalised here, so every date array in memory holds six entries of a real date.
    if (!ints || !IsDateArr(parts)) {
      ww::Log::Error("Save member [ " + at_ + name + " ] holds no valid date; read as " + kFallbackDate.ToString() +
                     ".");
    }
    field = DateTimeToArr(ints ? ArrToDateTime(parts) : kFallbackDate);
  }
  // The three lists: anything but an array reads as missing, for RepairRecord to mend.
  template <class T>
  void operator()(const char* name, std::vector<T>& list) {
    list.clear();
    auto it = obj_.find(name);
    if (it == obj_.end() || it->is_null()) return;
    if (!it->is_array()) return Complain(name, "is not an array");
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& e = (*it)[i];
      std::string at = at_ + name + "[" + std::to_string(i) + "].";
      if (!e.is_object()) {
        ww::Log::Error("Save member [ " + at_ + name + "[" + std::to_string(i) + "] ] is not an object; dropped.");
        continue;
      }
      list.push_back(Item<T>(e, int(i), at));
    }
  }
  void operator()(const char* name, OpenItem& field) {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_object()) return Complain(name, "is not an object");
    Reader r(*v, at_ + name + ".");
    OpenItemMembers(field, r);
  }

 private:
  // Null counts as a wrong kind: only the lists may be missing.
  const Json* Find(const char* name) {
    auto it = obj_.find(name);
    if (it == obj_.end()) return nullptr;
    if (it->is_null()) {
      Complain(name, "is null");
      return nullptr;
    }
    return &*it;
  }

  void Complain(const char* name, const std::string& what) {
    ww::Log::Error("Save member [ " + at_ + name + " ] " + what + "; the default is kept.");
  }

  // A list item starts from the defaults of the record it stands for: a card from the
  // default card of its id, an offer from the default offer at its index.
  template <class T>
  static T Item(const Json& obj, int index, const std::string& at) {
    Reader r(obj, at);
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
    return item;
  }

  const Json& obj_;
  std::string at_;
};

}  // namespace

Json MyInfoToJson(const MyInfo& record) {
  Json doc = Json::object();
  Writer w{doc};
  RecordMembers(record, w);
  return doc;
}

bool MyInfoFromJson(const Json& doc, MyInfo& out, std::string* error) {
  if (!doc.is_object()) {
    if (error) *error = "the JSON is not an object";
    return false;
  }
  MyInfo read;  // a new record's defaults stand in for absent members
  Reader r(doc, "");
  RecordMembers(read, r);
  out = std::move(read);
  return true;
}
