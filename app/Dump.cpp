/*
 * Builds the driver's dump: fixed parts come from the game manager, the app's services and the
 * store, then the registered sections add theirs from the current scene.
 */
#include <string>

#include "ads/ZARNAdsHandler.h"
#include "app/Driver.h"
#include "app/DumpSections.h"
#include "app/GameRunner.h"
#include "core/GameManager.h"
#include "core/SaveFile.h"
#include "platform/App.h"
#include "platform/LocalStore.h"
#include "platform/Storage.h"

std::string IsoDateTime(const ww::DateTime& t);

std::vector<DumpSection>& DumpSections() {
  // Built on the first call, so registering does not depend on the order in which files initialise
  // their globals.
  static std::vector<DumpSection> sections;
  return sections;
}

ww::Json DumpState(GameRunner& runner) {
  ww::App& app = ww::App::Get();
  ww::Json j = ww::Json::object();
  // Without a game manager the key stays, holding null.
  j["record"] = GameManager::Instance ? MyInfoToJson(GameManager::Instance->myInfo) : ww::Json(nullptr);
  ww::Json settings = ww::Json::object();
  settings["language"] = app.settings ? app.settings->GetInt("language", -1) : -1;
  settings["BG"] = app.settings ? app.settings->GetInt("BG", 0) : 0;
  j["settings"] = settings;
  j["clock"] = {{"device", app.clock ? IsoDateTime(app.clock->Now()) : std::string()}};
  j["ads"] = {{"ready", ZARNAdsHandler::Shared().IsReady()}};
  ww::Json pending = ww::Json::array();
  for (const ww::Purchase& p : runner.store().PendingPurchases()) pending.push_back(p.productId);
  j["store"] = {{"initialized", runner.store().IsInitialized()}, {"pending", pending}};
  // Runs last, so a section named like a fixed part would replace it.
  for (auto& s : DumpSections()) j[s.name] = s.fill(runner.scene());
  return j;
}
