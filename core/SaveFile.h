#pragma once
// The save file: one line of Base64 holding the UTF-8 JSON of the player record, with the
// members named as the record's fields and in their declaration order.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/MyInfo.h"
#include "platform/Clock.h"
#include "platform/Json.h"

// What loading had to mend. Each line also goes to the error log as it is noted; a load with
// anything noted keeps the file as it was beside the save.
struct SaveRepairs {
  std::vector<std::string> lines;
  std::set<std::string> members;  // paths of the members mended, "stage", "cardDatas[3].level"

  void Note(const std::vector<std::string>& mended, const std::string& line);
  bool Any() const { return !lines.empty(); }
  bool Mended(const std::string& member) const { return members.count(member) != 0; }
};

// What loading takes from outside the file.
struct LoadContext {
  ww::DateTime now;  // stamps kept copies; stands in for a last-seen time that is no date
  std::array<int, 4> hpIncrease = GameConfig{}.hpIncrease;  // rebuilds hit points that are no number
};

// The range of each stored number the game can reach. Anything outside is mended to the
// nearest end: no loop or allocation may grow with a number a damaged file chose.
inline constexpr int kMaxStage = 99999;
inline constexpr int kMaxRebirths = 1000;
inline constexpr int kMaxGrade = 1000;
inline constexpr int kMaxCardLevel = 100000;
inline constexpr int kMaxBoxDraws = 64;
inline constexpr int kMaxPendingBoxes = 10000;

ww::Json MyInfoToJson(const MyInfo& record);
// The same record as the file's JSON text, byte for byte what MyInfoToJson(record).dump()
// gives, written directly (saving builds no tree).
std::string MyInfoToJsonText(const MyInfo& record);

// Members the JSON lacks keep a new record's defaults; a member of the wrong kind (or null) is
// read as absent. A number of another form that still says a whole number (a decimal string,
// 199.5, one past the int range) is read as the nearest int. The three lists are the exception:
// absent, null or of the wrong kind they read as empty, so that RepairRecord puts the defaults
// back and says so. Date arrays are read as they stand and mended by RepairRecord. Every such
// case is noted in `repairs` (and logged). False only when the JSON is not an object; `out` is
// then unchanged.
bool MyInfoFromJson(const ww::Json& doc, MyInfo& out, std::string* error = nullptr, SaveRepairs* repairs = nullptr);

std::string EncodeSave(const MyInfo& record);  // one line, no newline after it
// Surrounding whitespace (an editor's newline) is tolerated; anything else that is not
// Base64 of UTF-8 JSON fails with the reason in `error`, leaving `out` unchanged.
bool DecodeSave(const std::string& fileText, MyInfo& out, std::string* error = nullptr, SaveRepairs* repairs = nullptr);

// Writes the whole record atomically. A failure is logged with its reason and the game
// goes on with the record in memory; the next save tries again.
bool Save(const MyInfo& record, const std::string& path);

enum class LoadOutcome {
  NoFile,      // first run
  Loaded,      // `out` holds the file's record, repaired and with the level caps reset
  Unreadable,  // the file was moved aside (see ReadSave); start a new record
};

// Reads the save at `path`. A file that cannot be read, decoded or parsed (or is no regular
// file) is renamed to "<path>.bad-YYYYMMDD-HHMMSS" (stamped with `now`) so the player's data
// is not overwritten by the new record, and an error line says so. A file that loads only with
// repairs is copied there as it was. On NoFile and Unreadable `out` is left as it was.
LoadOutcome ReadSave(const std::string& path, MyInfo& out, const LoadContext& context, SaveRepairs* repairs = nullptr);
LoadOutcome ReadSave(const std::string& path, MyInfo& out, const ww::DateTime& now);

// The repairs every load applies, in order: empty or missing dayShopDatas, slotDatas and
// cardDatas take the defaults (logged with fixed texts); a card list that is not the 30
// cards in id order is completed from the default table by id; fewer than five offers
// are filled from the defaults; slot ids 0-26 without a record get an empty one; squad
// entries that are not cat ids are dropped (an empty squad becomes {0}); numbers outside the
// ranges above are brought into them; hit points that are not decimal integers are rebuilt as
// an uninterrupted game would hold them at the record's stage; date arrays that hold no date
// read as 21 September 1995, except the last-seen time, which reads as `context.now` (no time
// away); then the level caps are reset and item card levels kept under them.
void RepairRecord(MyInfo& record, const LoadContext& context, SaveRepairs* repairs = nullptr);
void ResetLevelCaps(MyInfo& record);

// Hit points of a normal enemy and of a boss at `stage` in a game never interrupted: 20 and 200
// grown stage - 1 times by `hpIncrease`. `stage` is brought into 1 to kMaxStage first.
std::array<std::string, 2> HitPointsAtStage(int stage, const std::array<int, 4>& hpIncrease);

// The patch run when the stored Version differs from the running one: cat damage bases, the maxCnt of item cards 24-27,
// the hit points of a reborn player recomputed from `hpIncrease` (the stage bounded first), and Version. A record
// already at `version` is left alone (false). The caller writes the file afterwards and sets its live hit points from
// enemyHpstr and bossHpstr.
bool ApplyVersionPatch(MyInfo& record, const std::array<int, 4>& hpIncrease, const std::string& version);

// A new game: Init, then the configured starting amounts.
void ResetRecord(MyInfo& record, int startTear, int startDiamond);
