#pragma once
// A chapter's board: the path enemies walk, the make slots where new cats appear and the
// field slots beside the path. One file per chapter, "Map/<chapter>.json" under assets/:
//
//   {
//     "moveList":   [[x, y], [x, y], ...],          // waypoints in walking order, >= 2
//     "makeSlots":  [{"id": 0, "x": -3.2, "y": -2.6}, ...],   // in opening order
//     "fieldSlots": [{"id": 15, "x": 0.9, "y": 1.2}, ...]     // in opening order
//   }
//
// Positions are world units of the game camera (visible x in [-4.05, 4.05], y in
// [-7.2, 7.2]). Make slots carry ids 0 to 14, field slots 15 to 26 (one SlotData record
// per id). A member that is missing or malformed is logged with ww::Log::Error and left
// out (a bad slot is skipped; a bad path point is skipped); a file that cannot be used at
// all falls back to chapter 0's map, and past that to a plain built-in board, so the game
// always has somewhere to play.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

class CatSlot;

struct SlotPlace {
  int id = 0;
  bool isField = false;
  ww::Vec3 position;
};

// Parsed layout data, free of any scene object.
struct MapData {
  std::vector<ww::Vec3> moveList;
  std::vector<SlotPlace> makeSlots;
  std::vector<SlotPlace> fieldSlots;
};

// Reads a layout from JSON text. `source` names the file in error lines. Returns false
// (with an error line) when the text gives no usable path; bad slots are skipped.
bool ParseMapData(const std::string& text, const std::string& source, MapData& out);
// "Map/<chapter>.json"; falls back as described above. Never fails.
MapData LoadMapData(int chapter);
// The board used when no file can be read.
MapData BuiltInMapData();

// The layout object of the current chapter (GameManager::map): the drawn path, the slot
// cells it made and the path-end trigger. Destroying its object removes all of them.
struct MapLayout : public ww::Component {
  int chapter = 0;
  MapData data;
  std::vector<CatSlot*> makeSlots;  // cells in opening order, ids as in data
  std::vector<CatSlot*> fieldSlots;
  ww::GameObject* pathRoot = nullptr;  // the path tiles and its two ends
  ww::GameObject* endPos = nullptr;    // trigger at the last waypoint

  const std::vector<ww::Vec3>& moveList() const { return data.moveList; }
  // The cell of that slot id, or nullptr.
  CatSlot* FindSlot(int id) const;
};

// Builds the layout object for `data`: path tiles under a path root, one cell per slot
// (through the board's MakeCatSlot) and the path-end trigger.
MapLayout* BuildMapLayout(ww::Scene& scene, int chapter, MapData data);
