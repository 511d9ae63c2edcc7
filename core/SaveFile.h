#pragma once
// The save file: one line of Base64 holding the UTF-8 JSON of the player record, with the
// members named as the record's fields and in their declaration order.
#include <array>
#include <string>

#include "core/MyInfo.h"
#include "platform/Clock.h"
#include "platform/Json.h"

ww::Json MyInfoToJson(const MyInfo& record);

// Members the JSON lacks keep a new record's defaults; a member of the wrong kind (or
// null) is logged and read as absent. The three lists are the exception: absent, null or
// of the wrong kind they read as empty, so that RepairRecord puts the defaults back and
// says so. False only when the JSON is not an object; `out` is then unchanged.
bool MyInfoFromJson(const ww::Json& doc, MyInfo& out, std::string* error = nullptr);

std::string EncodeSave(const MyInfo& record);  // one line, no newline after it
// Surrounding whitespace (an editor's newline) is tolerated; anything else that is not
// Base64 of UTF-8 JSON fails with the reason in `error`, leaving `out` unchanged.
bool DecodeSave(const std::string& fileText, MyInfo& out, std::string* error = nullptr);

// Writes the whole record atomically. A failure is logged with its reason and the game
// goes on with the record in memory; the next save tries again.
bool Save(const MyInfo& record, const std::string& path);

enum class LoadOutcome {
  NoFile,      // first run
  Loaded,      // `out` holds the file's record, repaired and with the level caps reset
  Unreadable,  // the file was moved aside (see ReadSave); start a new record
};

// Reads the save at `path`. A file that cannot be read, decoded or parsed is renamed to
// "<path>.bad-YYYYMMDD-HHMMSS" (stamped with `now`) so the player's data is not
// overwritten by the new record, and an error line says so. On NoFile and Unreadable
// `out` is left as it was.
LoadOutcome ReadSave(const std::string& path, MyInfo& out, const ww::DateTime& now);

// The repairs every load applies, in order: empty or missing dayShopDatas, slotDatas and
// cardDatas take the defaults (logged with fixed texts); a card list that is not the 30
// cards in id order is completed from the default table by id; fewer than five offers
// are filled from the defaults; slot ids 0-26 without a record get an empty one; squad
// entries that are not cat ids are dropped (an empty squad becomes {0}); hit points that
// are not decimal integers take their defaults; then the level caps are reset.
void RepairRecord(MyInfo& record);
void ResetLevelCaps(MyInfo& record);

// Steps 1-6 of the patch run when the stored Version differs from the running one: cat
// damage bases, the maxCnt of item cards 24-27, the hit points of a reborn player
// recomputed from `hpIncrease`, and Version. A record already at `version` is left alone
// (false). The caller writes the file afterwards and sets its live hit points from
// enemyHpstr and bossHpstr.
bool ApplyVersionPatch(MyInfo& record, const std::array<int, 4>& hpIncrease, const std::string& version);

// A new game: Init, then the configured starting amounts.
void ResetRecord(MyInfo& record, int startTear, int startDiamond);
