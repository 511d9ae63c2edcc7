/*
 * Turns a chapter's JSON text into plain layout data, then builds the board's scene objects from
 * it. Reading comes first and touches no scene: LoadMapData picks a source, ParseMapData checks
 * it, and bad waypoints or slots are logged and dropped one at a time. BuildMapLayout then takes
 * over the finished data and hangs road, house, trigger and slot cells under one root object. It
 * does no checking of its own and reads the first and last waypoint directly, so it relies on the
 * two-waypoint minimum that ParseMapData enforces and the built-in board meets.
 */
#include "battle/MapLayout.h"

#include <algorithm>
#include <cmath>

#include "battle/Enemy.h"
#include "cats/CatSlot.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/UI.h"

namespace {

// Splits the slot ids: 0 to 14 are make slots, 15 to 26 field slots. The error text in ReadSlots
// and the ids in BuiltInMapData spell these bounds out as literals, so change them together.
constexpr int kMakeSlotCount = 15;
constexpr int kLastSlotId = 26;
constexpr int kPathOrder = -50;
constexpr float kTileSize = 0.82f;
constexpr float kTileStep = 0.3f;  // tiles overlap so the band reads as one road
constexpr float kEndRadius = 0.25f;

bool ReadNumber(const ww::Json& j, float& out) {
  if (!j.is_number()) return false;
  double v = j.get<double>();
  if (!std::isfinite(v)) return false;
  out = float(v);
  return true;
}

// Accepts [x, y] with exactly two entries, or an object with "x" and "y" whose other members are
// ignored. Slots use the object form, with "id" beside the coordinates; waypoints may use either.
// On failure `out` is left as it was.
bool ReadPoint(const ww::Json& j, ww::Vec3& out) {
  float x, y;
  if (j.is_array() && j.size() == 2 && ReadNumber(j[0], x) && ReadNumber(j[1], y)) {
    out = {x, y, 0};
    return true;
  }
  if (j.is_object() && j.contains("x") && j.contains("y") && ReadNumber(j["x"], x) && ReadNumber(j["y"], y)) {
    out = {x, y, 0};
    return true;
  }
  return false;
}

void ReadSlots(const ww::Json& root, const char* member, bool isField, const std::string& source,
               std::vector<int>& seen, std::vector<SlotPlace>& out) {
  auto where = [&](size_t i) { return source + ": " + member + "[" + std::to_string(i) + "]"; };
  if (!root.contains(member)) {
    ww::Log::Error(source + ": no \"" + member + "\" list; the map has none of those slots");
    return;
  }
  const ww::Json& list = root[member];
  if (!list.is_array()) {
    ww::Log::Error(source + ": \"" + member + "\" is not a list; the map has none of those slots");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const ww::Json& s = list[i];
    if (!s.is_object() || !s.contains("id") || !s["id"].is_number_integer()) {
      ww::Log::Error(where(i) + " has no whole-number \"id\"; slot skipped");
      continue;
    }
    int id = s["id"].get<int>();
    bool idFits = isField ? id >= kMakeSlotCount && id <= kLastSlotId : id >= 0 && id < kMakeSlotCount;
    if (!idFits) {
      ww::Log::Error(where(i) + " has id " + std::to_string(id) + ", outside " + (isField ? "15 to 26" : "0 to 14") +
                     "; slot skipped");
      continue;
    }
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
      ww::Log::Error(where(i) + " repeats slot id " + std::to_string(id) + "; slot skipped");
      continue;
    }
    ww::Vec3 p;
    if (!ReadPoint(s, p)) {
      ww::Log::Error(where(i) + " (id " + std::to_string(id) + ") has no numbers \"x\" and \"y\"; slot skipped");
      continue;
    }
    // The id is recorded only once the whole entry has passed, so an entry with a bad position
    // does not block a later, good one with the same id.
    seen.push_back(id);
    out.push_back({id, isField, p});
  }
}

ww::SpriteRenderer* AddSprite(ww::GameObject* o, const std::string& sprite, ww::Vec2 size, int order) {
  auto* r = o->AddComponent<ww::SpriteRenderer>();
  r->sprite = sprite;
  r->size = size;
  r->sortingOrder = order;
  return r;
}

}  // namespace

bool ParseMapData(const std::string& text, const std::string& source, MapData& out) {
  ww::Json root;
  std::string why;
  if (!ww::ParseJson(text, root, &why)) {
    ww::Log::Error(source + " is not valid JSON (" + why + ")");
    return false;
  }
  if (!root.is_object()) {
    ww::Log::Error(source + " is not a JSON object");
    return false;
  }
  MapData data;
  if (!root.contains("moveList") || !root["moveList"].is_array()) {
    ww::Log::Error(source + ": no \"moveList\" list of waypoints");
    return false;
  }
  const ww::Json& path = root["moveList"];
  for (size_t i = 0; i < path.size(); ++i) {
    ww::Vec3 p;
    if (ReadPoint(path[i], p))
      data.moveList.push_back(p);
    else
      ww::Log::Error(source + ": moveList[" + std::to_string(i) + "] is not a point [x, y]; waypoint skipped");
  }
  // Counted after bad points were dropped: three listed waypoints with two malformed ones leave
  // one, which makes no leg to walk.
  if (data.moveList.size() < 2) {
    ww::Log::Error(source + ": \"moveList\" needs at least two waypoints");
    return false;
  }
  std::vector<int> seen;
  ReadSlots(root, "makeSlots", false, source, seen, data.makeSlots);
  ReadSlots(root, "fieldSlots", true, source, seen, data.fieldSlots);
  // `out` is written only here, so a failed parse leaves the caller's data unchanged.
  out = std::move(data);
  return true;
}

MapData BuiltInMapData() {
  MapData d;
  d.moveList = {{-3.4f, 5.2f}, {3.2f, 5.2f}, {3.2f, 2.6f}, {-3.2f, 2.6f}, {-3.2f, 0}, {3.4f, 0}};
  // Three rows of five, filled left to right and downwards: i = 7 is column 2 of row 1, at x =
  // -2.6 + 2.6 = 0 and y = -2.75 - 1.1 = -3.85.
  for (int i = 0; i < kMakeSlotCount; ++i)
    d.makeSlots.push_back({i, false, {-2.6f + 1.3f * float(i % 5), -2.75f - 1.1f * float(i / 5), 0}});
  // Two rows of six, each midway between two horizontal legs of the road: y 3.9 lies between 5.2
  // and 2.6, y 1.3 between 2.6 and 0.
  for (int i = 0; i < 12; ++i)
    d.fieldSlots.push_back({15 + i, true, {-2.7f + 1.08f * float(i % 6), i < 6 ? 3.9f : 1.3f, 0}});
  return d;
}

MapData LoadMapData(int chapter) {
  for (int c : {chapter, 0}) {
    std::string source = "Map/" + std::to_string(c) + ".json";
    std::string text;
    MapData d;
    if (!ww::ReadResource(source, text))
      ww::Log::Error(source + " cannot be read");
    else if (ParseMapData(text, source, d)) {
      if (c != chapter) ww::Log::Error("chapter " + std::to_string(chapter) + " is played on chapter 0's map");
      return d;
    }
    // When the chapter is itself 0 the list holds 0 twice; stopping here avoids reading and
    // logging the same file again.
    if (c == 0) break;
  }
  ww::Log::Error("no map file could be used; playing on the built-in board");
  return BuiltInMapData();
}

CatSlot* MapLayout::FindSlot(int id) const {
  for (const auto* list : {&makeSlots, &fieldSlots})
    for (CatSlot* s : *list)
      if (s && s->id == id) return s;
  return nullptr;
}

MapLayout* BuildMapLayout(ww::Scene& scene, int chapter, MapData data) {
  auto* root = scene.CreateObject("Map");
  auto* layout = root->AddComponent<MapLayout>();
  layout->chapter = chapter;
  layout->data = std::move(data);
  // Refers to the layout's own copy, so it has to be taken after the move above, which empties
  // `data`.
  const auto& path = layout->data.moveList;

  // The road: overlapping dirt tiles along every leg, turned along the leg.
  auto* pathRoot = scene.CreateObject("path", root);
  layout->pathRoot = pathRoot;
  int tile = 0;
  auto lay = [&](ww::Vec3 at, float degrees) {
    auto* t = scene.CreateObject("tile" + std::to_string(tile++), pathRoot);
    t->SetPosition(at);
    t->transform.SetLocalRotation(degrees);
    AddSprite(t, "sprites/path_tile.svg", {kTileSize, kTileSize}, kPathOrder);
  };
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    ww::Vec3 a = path[i], b = path[i + 1];
    float len = ww::Distance2D(a, b);
    float deg = std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
    // Rounding up keeps the spacing at or below kTileStep: a leg of 2.6 gives ceil(8.67) = 9 steps
    // of about 0.29. The minimum of 1 covers a repeated waypoint, whose zero length would
    // otherwise make k / n divide by zero.
    int n = std::max(1, int(std::ceil(len / kTileStep)));
    // Later legs start at k = 1 because the leg before has already laid a tile on the shared
    // corner.
    for (int k = i == 0 ? 0 : 1; k <= n; ++k) lay(ww::Vec3::Lerp(a, b, float(k) / float(n)), deg);
  }
  auto* start = scene.CreateObject("path_start", pathRoot);
  start->SetPosition(path.front() + ww::Vec3{0, 0.1f, 0});
  AddSprite(start, "sprites/path_start.svg", {1.1f, 1.1f}, kPathOrder + 2);
  // The house sits on the road's last tile: the mice walk in at its door.
  auto* end = scene.CreateObject("path_end", pathRoot);
  end->SetPosition(path.back());
  AddSprite(end, "sprites/path_end.svg", {1.06f, 1.06f}, kPathOrder + 3);

  // The trigger the enemies reach at the house door.
  auto* endPos = scene.CreateObject("EndPos", root);
  endPos->SetPosition(path.back());
  endPos->tag = "EndPos";
  auto* trigger = endPos->AddComponent<ww::CircleCollider>();
  trigger->radius = kEndRadius;
  endPos->AddComponent<EndPos>();
  layout->endPos = endPos;

  // Cells keep the order of the data, which GameManager copies into its own slot lists; ChangeMap
  // takes the first free make slot in that order.
  for (const SlotPlace& s : layout->data.makeSlots)
    layout->makeSlots.push_back(MakeCatSlot(scene, s.id, false, s.position, root));
  for (const SlotPlace& s : layout->data.fieldSlots)
    layout->fieldSlots.push_back(MakeCatSlot(scene, s.id, true, s.position, root));
  return layout;
}
