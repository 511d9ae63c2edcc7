// Chapter maps: reading a layout file (bad members are logged and left out, never a
// crash), the maps the game ships, and a layout built into the scene and changed under
// the board's cats.
#include <cmath>
#include <string>

#include "BattleRig.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace {

// Searches the captured log for a line containing the text. Captured lines pile up until
// ClearCaptured, so a test clears them before the call it is checking; otherwise a line from an
// earlier case could satisfy the search.
bool Logged(const std::string& part) {
  for (const std::string& line : ww::Log::Captured())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

TEST(MapData, BadMembersAreLoggedAndLeftOut) {
  // A valid two-point path without its braces, so that a case can splice it in front of other
  // members. The only fault in such a case is then the one it is named for.
  const std::string path = R"("moveList": [[0, 0], [1, 0]])";
  struct Case {
    const char* name;
    std::string text;
    bool ok;
    size_t waypoints, make, field;
    const char* error;  // part of the error line; "" for none
  };
  // Two kinds of fault are told apart here. Without a usable path the whole parse fails, while a
  // bad slot or waypoint costs only itself. In "bad waypoint" the list has four entries, "x" and
  // [2] are dropped, and the two points left are just enough for a path, so the parse still
  // succeeds.
  const Case cases[] = {
      {"complete",
       "{" + path + R"(, "makeSlots": [{"id": 0, "x": 1, "y": 2}], "fieldSlots": [{"id": 15, "x": 3, "y": 4}]})", true,
       2, 1, 1, ""},
      {"not JSON", "{\"moveList\": [", false, 0, 0, 0, "is not valid JSON"},
      {"not an object", "[1, 2]", false, 0, 0, 0, "is not a JSON object"},
      {"no path", R"({"makeSlots": []})", false, 0, 0, 0, "no \"moveList\""},
      {"one waypoint", R"({"moveList": [[0, 0]]})", false, 0, 0, 0, "at least two waypoints"},
      {"bad waypoint", R"({"moveList": [[0, 0], "x", [1, 1], [2]], "makeSlots": [], "fieldSlots": []})", true, 2, 0, 0,
       "moveList[1] is not a point"},
      {"no slot lists", "{" + path + "}", true, 2, 0, 0, "no \"makeSlots\" list"},
      {"slots not a list", "{" + path + R"(, "makeSlots": {}, "fieldSlots": []})", true, 2, 0, 0,
       "\"makeSlots\" is not a list"},
      {"slot without id", "{" + path + R"(, "makeSlots": [{"x": 1, "y": 2}], "fieldSlots": []})", true, 2, 0, 0,
       "makeSlots[0] has no whole-number \"id\""},
      {"make id in the field range", "{" + path + R"(, "makeSlots": [{"id": 15, "x": 1, "y": 2}], "fieldSlots": []})",
       true, 2, 0, 0, "outside 0 to 14"},
      {"field id past the last record",
       "{" + path + R"(, "makeSlots": [], "fieldSlots": [{"id": 27, "x": 1, "y": 2}]})", true, 2, 0, 0,
       "outside 15 to 26"},
      {"repeated id",
       "{" + path + R"(, "makeSlots": [{"id": 3, "x": 1, "y": 2}, {"id": 3, "x": 2, "y": 2}], "fieldSlots": []})", true,
       2, 1, 0, "repeats slot id 3"},
      {"position not a number", "{" + path + R"(, "makeSlots": [{"id": 1, "x": "left", "y": 2}], "fieldSlots": []})",
       true, 2, 0, 0, "has no numbers \"x\" and \"y\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ww::Log::ClearCaptured();
    MapData d;
    EXPECT_EQ(ParseMapData(c.text, "Map/t.json", d), c.ok);
    // The counts are compared only after a successful parse; for a failed one the table's zeros
    // are placeholders and nothing is claimed about what d holds.
    if (c.ok) {
      EXPECT_EQ(d.moveList.size(), c.waypoints);
      EXPECT_EQ(d.makeSlots.size(), c.make);
      EXPECT_EQ(d.fieldSlots.size(), c.field);
    }
    // An empty string's first character is the terminator, so the complete layout takes the else
    // branch and must log nothing. The other cases need both the file name and the fault in the
    // log, which tells a map's author where to look.
    if (*c.error)
      EXPECT_TRUE(Logged("Map/t.json") && Logged(c.error)) << "no error line with: " << c.error;
    else
      EXPECT_TRUE(ww::Log::Captured().empty());
  }
}

// Chapter 99 has no file, so the load must both report it and return a usable map. Comparing with
// chapter 0 alone would also pass if both loads came back empty; the count of 12 field slots rules
// that out.
TEST(MapData, AMissingChapterPlaysOnChapterZerosMap) {
  ww::Log::ClearCaptured();
  MapData missing = LoadMapData(99);
  EXPECT_TRUE(Logged("Map/99.json cannot be read"));
  MapData zero = LoadMapData(0);
  EXPECT_EQ(missing.moveList, zero.moveList);
  EXPECT_EQ(missing.fieldSlots.size(), 12u);
}

// Length of road within `range` of a point.
float Reach(ww::Vec3 p, const std::vector<ww::Vec3>& path, float range) {
  float total = 0;
  // Writing i + 1 < size() keeps an empty path out of the loop, where size() - 1 would wrap to a
  // huge unsigned number.
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    ww::Vec3 a = path[i], b = path[i + 1];
    float len = ww::Distance2D(a, b);
    // Cuts the segment into pieces no longer than about 0.02 and counts a piece when its midpoint
    // is in range. A segment of 0.05 gives int(2.5) + 1 = 3 pieces. The + 1 also keeps n at 1 or
    // more for a very short or zero-length segment, so the divisions by n hold.
    int n = int(len / 0.02f) + 1;
    for (int k = 0; k < n; ++k)
      if (ww::Distance2D(p, ww::Vec3::Lerp(a, b, (k + 0.5f) / float(n))) <= range) total += len / float(n);
  }
  return total;
}

// Every chapter's map: complete ids in opening order, every cell on the visible board
// and clear of the road, the top bar, the strip and the make grid, and every field cell
// near enough the road to shoot at it. Cells side by side may stand 1.2 apart: their
// pedestals are 1.07 wide.
TEST(MapData, ShippedMapsAreCompleteAndPlayable) {
  // kCell and kRoad are half-widths, added to a centre to get an edge. kPitch is the smallest
  // sideways spacing and is slightly under a full cell, 1.2 against 2 * 0.625 = 1.25.
  constexpr float kCell = 0.625f, kRoad = 0.41f, kPitch = 1.2f;
  for (int chapter = 0; chapter <= 10; ++chapter) {
    SCOPED_TRACE(testing::Message() << "chapter " << chapter);
    std::string text;
    ASSERT_TRUE(ww::ReadResource("Map/" + std::to_string(chapter) + ".json", text));
    ww::Log::ClearCaptured();
    MapData d;
    ASSERT_TRUE(ParseMapData(text, "map", d));
    EXPECT_TRUE(ww::Log::Captured().empty());
    // These stop the test on a wrong count, because the loops below index 15 make slots and 12
    // field slots without further checks.
    ASSERT_EQ(d.makeSlots.size(), 15u);
    ASSERT_EQ(d.fieldSlots.size(), 12u);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(d.makeSlots[size_t(i)].id, i);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(d.fieldSlots[size_t(i)].id, 15 + i);
    // Checking the corners is enough: a straight stretch between two points inside these limits
    // stays inside them. Sideways, a waypoint may lie at most 4.05 - 0.41 = 3.64 from the middle.
    for (ww::Vec3 p : d.moveList) {
      EXPECT_LE(std::fabs(p.x), 4.05f - kRoad);
      EXPECT_GE(p.y, -1.5f);
      EXPECT_LE(p.y + kRoad, 4.45f) << "under the stage strip";
    }
    for (size_t i = 0; i < d.fieldSlots.size(); ++i) {
      ww::Vec3 p = d.fieldSlots[i].position;
      SCOPED_TRACE(testing::Message() << "field slot " << d.fieldSlots[i].id);
      EXPECT_LE(std::fabs(p.x) + kCell, 4.05f);
      EXPECT_GE(p.y, -1.5f);
      EXPECT_LE(p.y + kCell, 4.45f);
      // The cell's centre must be at least 0.625 + 0.41 = 1.035 from the road's centre line. The
      // 0.001 taken off allows for rounding in positions that sit exactly at the limit.
      EXPECT_GE(DistanceToPath(p, d.moveList), kCell + kRoad - 1e-3f) << "on the road";
      EXPECT_GT(Reach(p, d.moveList, 2.5f), 0.5f) << "out of a first cat's range";
      // Each pair is compared once, with j below i. Two cells are clear of each other if they are
      // far enough apart on either axis: 1.2 sideways or 1.25 up and down. Cells 1.0 apart on both
      // axes fail.
      for (size_t j = 0; j < i; ++j) {
        ww::Vec3 q = d.fieldSlots[j].position;
        EXPECT_TRUE(std::fabs(p.x - q.x) >= kPitch - 1e-3f || std::fabs(p.y - q.y) >= 2 * kCell - 1e-3f)
            << "overlaps field slot " << d.fieldSlots[j].id;
      }
    }
    for (const SlotPlace& m : d.makeSlots) EXPECT_LE(m.position.y + 0.59f, -2.1f) << "make slot " << m.id;
  }
  // The lesson's one cat stands where the road passes it twice.
  std::string text;
  ASSERT_TRUE(ww::ReadResource("Map/0.json", text));
  MapData zero;
  ASSERT_TRUE(ParseMapData(text, "Map/0.json", zero));
  // A straight road through a circle of radius 2.5 covers at most 5 of its length, so more than 9
  // can only come from a road that runs through the range again.
  EXPECT_GT(Reach(zero.fieldSlots[0].position, zero.moveList, 2.5f), 9);
}

class MapSceneTest : public BattleTest {};

TEST_F(MapSceneTest, TheLayoutBuildsItsCellsRoadAndHouse) {
  QuietAt(12);
  MapLayout* map = gm().map;
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(gm().moveList, map->moveList());
  ASSERT_EQ(gm().allSlots.size(), 27u);
  // A slot's index in allSlots is its id: 0 to 14 are the make slots and 15 to 26 the field slots,
  // hence the i - 15 into the field list.
  for (size_t i = 0; i < 27; ++i) {
    EXPECT_EQ(gm().allSlots[i]->id, int(i));
    const SlotPlace& place = i < 15 ? map->data.makeSlots[i] : map->data.fieldSlots[i - 15];
    EXPECT_EQ(gm().allSlots[i]->gameObject->position(), place.position);
  }
  for (Enemy* e : gm().enemies) EXPECT_EQ(e->moveList, gm().moveList);
  EXPECT_EQ(map->endPos->position(), gm().moveList.back());
  EXPECT_GT(map->pathRoot->children().size(), 20u) << "road tiles";
  EXPECT_EQ(gm().fieldSlots[0]->gameObject->activeSelf(), true);
  EXPECT_EQ(gm().fieldSlots[3]->gameObject->activeSelf(), false) << "three field slots open";
}

// A new chapter's layout takes the board's cats to the cells of the same ids.
TEST_F(MapSceneTest, ChangingTheMapMovesEveryCatToItsSlotsId) {
  QuietAt(12, {{15, 0, 3}, {16, 4, 2}, {2, 8, 1}});
  ww::GameObject* old = gm().map->gameObject;
  // The id is copied while the object is alive; after the next frame the old pointer can no longer
  // be read. Ids are also the better comparison, since a new object may reuse a freed address.
  const uint64_t oldId = old->id();
  gm().myInfo.chapter = 4;
  gm().ChangeMap();
  // The old layout is cut off at once and freed with the next frame: ask it now, then only by id.
  EXPECT_TRUE(old->destroyed());
  Frames(1);
  for (const auto& o : scene().objects()) EXPECT_NE(o->id(), oldId) << "the old layout outlived its frame";
  ASSERT_EQ(gm().map->chapter, 4);
  // Two field slots and one make slot, so both parts of the board are carried over. The link is
  // checked from both ends: the slot holds the cat and the cat names the slot.
  for (int id : {15, 16, 2}) {
    CatSlot* slot = gm().map->FindSlot(id);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->cat, nullptr) << "slot " << id;
    EXPECT_EQ(slot->cat->slotID, id);
    EXPECT_EQ(slot->cat->gameObject->position().xy(), slot->gameObject->position().xy());
    EXPECT_TRUE(slot->gameObject->activeSelf());
  }
  EXPECT_EQ(gm().map->FindSlot(15)->cat->id, 0);
  EXPECT_EQ(Saved().slotDatas[15].catID, 0);
  EXPECT_EQ(gm().enemies[0]->moveList, gm().map->moveList());
}

TEST_F(MapSceneTest, AChapterWithNoMapStartsOnChapterZerosMap) {
  MyInfo m = Player(12);
  m.chapter = 42;
  // The log is cleared before StartWith because the map is loaded during the start, and the line
  // looked for is written there.
  ww::Log::ClearCaptured();
  StartWith(m);
  EXPECT_TRUE(Logged("Map/42.json cannot be read"));
  ASSERT_NE(gm().map, nullptr);
  EXPECT_EQ(gm().allSlots.size(), 27u);
  Seconds(3);
  EXPECT_FALSE(gm().aliveEnemies.empty()) << "the stage goes on";
}

}  // namespace
