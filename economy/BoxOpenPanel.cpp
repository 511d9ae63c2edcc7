/*
 * Runs one box from closed picture to summary and writes its prizes to the player's record. A tap
 * starts a chain of shakes that ends in Reveal, which spends the pending box, fixes the draw type
 * and the last index, and makes draw 0; each further tap raises openCnt until it reaches cnt.
 * Every draw goes through OpenByType and Hand, and prizes end in GetItem, which saves them. The
 * openItem record is kept in step with the draws, so that FinishSilently can hand out the rest of
 * an interrupted box through the same path.
 */
#include "economy/BoxOpenPanel.h"

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/CardLook.h"
#include "economy/ItemResultPanel.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

namespace {

// Accepts null, so a layout may leave out parts of the screen; the same holds for the overload
// below and for Say.
void SetShown(ww::Component* c, bool on) {
  if (c && c->gameObject) c->gameObject->SetActive(on);
}
void SetShown(ww::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Say(ww::Text* label, const std::string& s) {
  if (!label) return;
  if (TextManager::Instance)
    TextManager::Instance->SetString(label, s);
  else
    label->text = s;
}
void Play(const char* sound, float volume = 1) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(sound, volume);
}
TextManager* Words() { return TextManager::Instance; }

// Returns the address of the counter so that Reveal can lower it in place.
int* PendingCounter(MyInfo& info, int boxid) {
  switch (boxid) {
    case 1: return &info.goldBoxCnt;
    case 2: return &info.diaBoxCnt;
    case 3: return &info.legendBoxCnt;
    case 4: return &info.bossBoxCnt;
    case 5: return &info.lastBossBoxCnt;
    default: return nullptr;  // the free box is never pending
  }
}

}  // namespace

void BoxOpenPanel::Awake() {
  if (boxBtn) boxBtn->onClick = [this] { BoxBtnClick(); };
  if (nextBtn) nextBtn->onClick = [this] { NextBtnClick(); };
  if (xBtn) xBtn->onClick = [this] { XBtnClick(); };
  if (endBtn) endBtn->onClick = [this] { EndBtnClick(); };
}

// Brings back the closed state in full, because the last opening may have stopped at any point:
// counters, summary slots, the tilt of the box and the button that BoxBtnClick switched off.
// Pending counts and openItem are left alone.
void BoxOpenPanel::OnEnable() {
  auto& tweens = scene().tweens;
  gameObject->SetAsLastSibling();
  revealed_ = false;
  openCnt = 0;
  SetShown(lightImage, true);
  if (itemResult) SetShown(itemResult->lightImage, false);
  for (ItemResultPanel* slot : resultList)
    if (slot) SetShown(slot->lightImage, false);

  SetShown(titleText, true);
  if (auto* w = Words()) {
    Say(titleText, w->GetOther(27));
    Say(okText, w->GetShop(0));
    Say(okText2, w->GetShop(0));
  }

  if (boxBtn) {
    ww::GameObject* box = boxBtn->gameObject;
    // A shake left over from the last opening would go on turning the box after its angle is
    // reset.
    tweens.Kill(box);
    boxBtn->interactable = true;
    box->SetActive(true);
    box->transform.SetLocalRotation(0);
    if (auto* img = box->GetComponent<ww::Image>(); img && size_t(boxid) < boxSprites.size())
      img->sprite = boxSprites[boxid];
  }
  if (lightImage) {
    // Diamond, boss and last-boss boxes have glows of their own; ids 0, 1 and 3 share the first.
    int glow = boxid == 2 ? 1 : boxid == 4 ? 2 : boxid == 5 ? 3 : 0;
    if (size_t(glow) < lightSprites.size()) lightImage->sprite = lightSprites[glow];
    // The spin below has no end, so the earlier one is stopped first; otherwise two would turn the
    // same glow.
    tweens.Kill(lightImage->gameObject);
    lightImage->gameObject->transform.SetLocalRotation(0);
    tweens.Rotate(lightImage->gameObject, rotVec, 0.2f)
        .SetRelative()
        .SetEase(ww::Ease::Linear)
        .SetLoops(-1, ww::LoopType::Incremental);
  }
  SetShown(itemImage, false);
  cnt = 0;
  resultcnt = 0;
  SetShown(resultView, false);
  for (ItemResultPanel* slot : resultList) SetShown(slot, false);
  // Not in the steps of a fresh box, but left over from the last one.
  SetShown(itemResult, false);
  SetShown(nextBtn, false);
  SetShown(flashImage, false);
  SetShown(itemMaskObj, false);
}

void BoxOpenPanel::OnDisable() {
  Screen::OnDisable();
  auto& tweens = scene().tweens;
  // The action is moved out before it runs, so it runs once even if it leads back here or sets a
  // new one.
  if (auto action = std::exchange(closeAction, nullptr)) action();
  // When boxes are pending, CheckBox brings the panel back on the next frame, after the cleanup
  // below has finished.
  if (GameManager::Instance) GameManager::Instance->CheckBox();
  for (ww::Component* c : {static_cast<ww::Component*>(lightImage), static_cast<ww::Component*>(flashImage),
                           static_cast<ww::Component*>(itemImage), static_cast<ww::Component*>(itemMaskObj),
                           static_cast<ww::Component*>(boxBtn)})
    if (c) tweens.Kill(c->gameObject);
  // Drops the delayed steps of the flash and of the legend, which would otherwise act on a closed
  // panel.
  tweens.CancelDelayed(this);
  revealed_ = false;
}

void BoxOpenPanel::DumpFields(ww::Json& out) const {
  out["boxid"] = boxid;
  out["type"] = type;
  out["openCnt"] = openCnt;
  out["cnt"] = cnt;
}

// The id is stored first because activating the panel runs OnEnable, which picks the sprites from
// it. On a panel already shown, the last call before Reveal decides what opens: with a gold and a
// boss box pending, CheckBox calls this with 1 and then 4, and the boss box opens first.
void BoxOpenPanel::SetBoxID(int id) {
  boxid = id;
  if (!IsShown()) {
    gameObject->SetActive(true);
    return;
  }
  // A box still closed shows the kind it is going to open as.
  if (!revealed_ && boxBtn && boxBtn->interactable)
    if (auto* img = boxBtn->gameObject->GetComponent<ww::Image>(); img && size_t(boxid) < boxSprites.size())
      img->sprite = boxSprites[boxid];
}

// Each stage starts in the completion of the one before, with shorter swings and more of them. The
// yoyo counts are even, so each stage ends back at leftVec, where the next one begins. The button
// goes dead at the first tap, so a second tap cannot start another chain and spend another box.
void BoxOpenPanel::BoxBtnClick() {
  if (!boxBtn || !boxBtn->interactable || revealed_) return;
  Play("BoxOpen");
  boxBtn->interactable = false;
  auto& tweens = scene().tweens;
  ww::GameObject* box = boxBtn->gameObject;
  tweens.Rotate(box, leftVec, 0.15f).OnComplete([this, box] {
    auto& tw = scene().tweens;
    tw.Rotate(box, rightVec, 0.15f).SetLoops(4, ww::LoopType::Yoyo).OnComplete([this, box] {
      scene().tweens.Rotate(box, leftVec, 0.1f).OnComplete([this, box] {
        scene().tweens.Rotate(box, rightVec, 0.1f).SetLoops(10, ww::LoopType::Yoyo).OnComplete([this, box] {
          scene().tweens.Rotate(box, leftVec, 0.05f).OnComplete([this, box] {
            scene().tweens.Rotate(box, rightVec, 0.05f).SetLoops(30, ww::LoopType::Yoyo).OnComplete([this] {
              Reveal();
            });
          });
        });
      });
    });
    // The screen whitens while the box shakes harder.
    tw.DelayedCall(
        this, 1.5f,
        [this] {
          if (flashImage) {
            ww::GameObject* f = flashImage->gameObject;
            flashImage->color = {1, 1, 1, 0};
            f->SetActive(true);
            // This fade is longer than what is left of the shaking; PopItem, called from Reveal,
            // cuts it short and starts its own flash from full white.
            scene().tweens.Fade(f, 1, 3).OnComplete([this, f] {
              flashImage->color = {1, 1, 1, 1};
              f->SetActive(false);
            });
          }
          scene().tweens.DelayedCall(
              this, 1.7f, [this] { SetShown(lightImage, false); }, true);
        },
        /*realTime=*/true);
  });
}

// Changes only the picture, not the record. Both tweens are killed before they restart, since a
// quick tap can arrive while the last pop or flash is still running.
void BoxOpenPanel::PopItem() {
  auto& tweens = scene().tweens;
  if (itemImage) {
    tweens.Kill(itemImage->gameObject);
    itemImage->gameObject->transform.SetLocalScale(smallVec);
    tweens.Scale(itemImage->gameObject, {1, 1, 1}, 0.3f).SetEase(scaleEase);
  }
  if (flashImage) {
    ww::GameObject* f = flashImage->gameObject;
    tweens.Kill(f);
    flashImage->color = {1, 1, 1, 1};
    f->SetActive(true);
    tweens.Fade(f, 0, 0.4f).OnComplete([this, f] {
      flashImage->color = {1, 1, 1, 1};
      f->SetActive(false);
    });
  }
}

// Rolls the type and the length of the box once; all its later draws use them. Without a
// GameManager nothing is spent and the box stays unrevealed.
void BoxOpenPanel::Reveal() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  revealed_ = true;
  SetShown(titleText, false);  // "Tap the box!" is done with once the box is open
  PopItem();
  // Lowered in memory only: the first draw's save writes it together with the resume record and
  // the prize, so a box is not spent without its first draw being recorded.
  if (int* pending = PendingCounter(gm->myInfo, boxid)) *pending -= 1;
  ww::Random& random = scene().random;
  type = BoxDrawType(boxid, random);
  // This is an index, not a count: with cnt 4 the box hands out five draws, 0 to 4.
  cnt = BoxDrawLast(type, random);
  OpenItem& resume = gm->myInfo.openItem;
  resume.maxcnt = cnt;
  resume.id = type;
  // curcnt counts the draws after the first: the first draw's own count (saved with its
  // prize) brings it to 0, and the last leaves it at maxcnt.
  resume.curcnt = -1;
  openCnt = 0;
  OpenByType(type, 1);
  SetShown(itemImage, true);
  SetShown(nextBtn, true);
  if (nextBtn) nextBtn->interactable = true;
  if (itemResult) SetShown(itemResult->cntText, true);
  SetShown(boxBtn, false);
}

// The button is off while a legend spins, so a tap cannot start another draw over it.
void BoxOpenPanel::NextBtnClick() {
  if (!revealed_ || (nextBtn && !nextBtn->interactable)) return;
  Play("Button");
  SetShown(itemResult, false);
  PopItem();
  // With cnt 2, the first two taps hand out draws 1 and 2, and the third opens the summary.
  if (openCnt >= cnt) {
    ShowSummary();
    return;
  }
  openCnt += 1;
  OpenByType(type, 1);
}

// Display only, as the prizes were recorded when drawn. Slots that were not filled stay hidden,
// since OnEnable hid them and only GetItem shows them.
void BoxOpenPanel::ShowSummary() {
  Play("ItemResult");
  auto& tweens = scene().tweens;
  for (ItemResultPanel* slot : resultList) {
    if (!slot) continue;
    slot->gameObject->transform.SetLocalScale(smallVec);
    tweens.Scale(slot->gameObject, {1, 1, 1}, 0.2f).SetEase(scaleEase);
  }
  SetShown(resultView, true);
  SetShown(itemImage, false);
  SetShown(lightImage, false);
  SetShown(nextBtn, false);
}

void BoxOpenPanel::XBtnClick() {
  Play("Button");
  gameObject->SetActive(false);
}

// Hiding the panel leads to OnDisable, which runs closeAction and looks for the next pending box.
void BoxOpenPanel::EndBtnClick() { gameObject->SetActive(false); }

// Without a GameManager only the first element can drop and there is no item list, so BoxDraw
// keeps its rolls out of the item band. The list is pointed to, not copied, so the pools are built
// anew for each draw.
BoxPools BoxOpenPanel::Pools() const {
  BoxPools p{normalCats, rareCats, epicCats, legendCats, 1, nullptr};
  if (GameManager* gm = GameManager::Instance) {
    // Levels rise on screens of their own: a card that reached its cap since the last draw
    // must not drop again.
    gm->CheckItemList();
    p.unlockedTypeCnt = gm->myInfo.unlockedTypeCnt;
    p.itemList = &gm->itemList;
  }
  return p;
}

void BoxOpenPanel::NormalBoxOpen() { Hand(BoxDraw(0, openCnt, Pools(), scene().random), 1); }
void BoxOpenPanel::GoldBoxOpen() { Hand(BoxDraw(1, openCnt, Pools(), scene().random), 1); }
void BoxOpenPanel::DiamondBoxOpen() { Hand(BoxDraw(2, openCnt, Pools(), scene().random), 1); }
void BoxOpenPanel::LegendBoxOpen(float volume) { Hand(BoxDraw(3, openCnt, Pools(), scene().random), volume); }

// Uses openCnt as the draw index, so callers set it first. The volume matters only for legend
// draws.
void BoxOpenPanel::OpenByType(int drawType, float volume) {
  switch (drawType) {
    case 1: GoldBoxOpen(); break;
    case 2: DiamondBoxOpen(); break;
    case 3: LegendBoxOpen(volume); break;
    default: NormalBoxOpen(); break;
  }
}

void BoxOpenPanel::Hand(const BoxPrize& prize, float volume) {
  if (prize.legend) {
    // Kept in a member because the spin goes on after this call returns, when the caller's prize
    // is gone.
    legendPrize_ = prize;
    LegendProc(volume);
    return;
  }
  if (prize.itemid.empty()) {
    // A roll past every band: the draw is had, and gives nothing.
    if (GameManager* gm = GameManager::Instance) {
      // An empty draw counts too; otherwise a resumed opening would make it a second time.
      gm->myInfo.openItem.curcnt += 1;
      gm->SaveMyInfo();
    }
    SetShown(itemImage, false);
    return;
  }
  GetItem(prize.itemid, prize.cnt);
}

// Turns the covered picture for 2 seconds, flashes, and hands the cat over 0.4 seconds later.
// Until then neither the prize nor the resume count has changed.
void BoxOpenPanel::LegendProc(float volume) {
  // The silent path has to finish within the call, since FinishSilently goes straight on to the
  // next draw.
  if (silent_) {
    GetItem(legendPrize_.itemid, 1);
    return;
  }
  auto& tweens = scene().tweens;
  int id = std::atoi(legendPrize_.itemid.c_str());
  // Set while the picture is still hidden, so the right cat is there when the cover goes.
  if (itemImage && size_t(id) < itemSprites.size()) itemImage->sprite = itemSprites[id];
  if (itemMaskObj) {
    tweens.Kill(itemMaskObj->gameObject);
    itemMaskObj->gameObject->transform.SetLocalRotation(0);
    itemMaskObj->gameObject->SetActive(true);
  }
  SetShown(itemImage, false);
  SetShown(itemResult, false);
  if (nextBtn) nextBtn->interactable = false;
  if (!itemMaskObj) {
    GetItem(legendPrize_.itemid, 1);
    if (nextBtn) nextBtn->interactable = true;
    return;
  }
  tweens.Rotate(itemMaskObj->gameObject, rot, 2).SetRelative().SetEase(rotEase).OnComplete([this, volume] {
    PopItem();
    SetShown(itemMaskObj, false);
    SetShown(itemImage, true);
    auto done = [this, volume] {
      Play("GetLegend", volume);
      if (flashImage) {
        flashImage->color = {1, 1, 1, 1};
        flashImage->gameObject->SetActive(false);
      }
      if (nextBtn) nextBtn->interactable = true;
      GetItem(legendPrize_.itemid, 1);
      SetShown(itemMaskObj, false);
      SetShown(itemImage, true);
    };
    // The legend is handed over once the flash has faded.
    scene().tweens.DelayedCall(this, 0.4f, done);
  });
}

// Adds one prize to the record, dresses the current card and the next summary slot, and saves.
// Each path past the first check raises curcnt and resultcnt by one and saves once.
void BoxOpenPanel::GetItem(const std::string& itemid, int count) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  MyInfo& info = gm->myInfo;
  // Null once the grid is full; the prize is still recorded, only not listed in the summary.
  ItemResultPanel* slot = size_t(resultcnt) < resultList.size() ? resultList[resultcnt] : nullptr;
  TextManager* w = Words();
  auto word = [&](auto get) { return w ? get(w) : std::string(); };

  if (itemResult) {
    scene().tweens.Kill(itemResult->gameObject);
    if (!silent_) itemResult->gameObject->SetActive(true);
    SetShown(itemResult->cntText, true);
    SetShown(itemResult->nameText, true);
    // The card is reused for each draw, so what a cat switched on is cleared before a diamond or
    // item prize shows.
    SetShown(itemResult->lightImage, false);
    SetShown(itemResult->rarityText, false);
    SetShown(itemResult->rarityImage, false);
    SetShown(itemResult->newObj, false);
  }
  if (!silent_) SetShown(itemImage, true);
  if (slot) SetShown(slot->newObj, false);
  SetShown(itemMaskObj, false);
  info.openItem.curcnt += 1;

  auto fillSlot = [&](const std::string& sprite, const std::string& name, const std::string& countText) {
    if (!slot) return;
    if (slot->itemImage) slot->itemImage->sprite = sprite;
    Say(slot->nameText, name);
    Say(slot->cntText, countText);
    slot->gameObject->SetActive(true);
  };
  auto plainSlot = [&] {
    if (!slot) return;
    SetShown(slot->lightImage, false);
    SetShown(slot->rarityImage, false);
    SetShown(slot->rarityText, false);
  };
  std::string countText = "X" + std::to_string(count);

  if (itemid == "dia") {
    info.diamond += count;
    std::string sprite = itemSprites.size() > 31 ? itemSprites[31] : kDiamondSprite;
    if (itemImage) itemImage->sprite = sprite;
    std::string name = word([](TextManager* t) { return t->GetShop(1); });
    if (itemResult) {
      Say(itemResult->nameText, name);
      Say(itemResult->cntText, countText);
    }
    fillSlot(sprite, name, countText);
    plainSlot();
    resultcnt += 1;
    gm->SetText();
    gm->SaveMyInfo();
    return;
  }

  char* end = nullptr;
  long id = std::strtol(itemid.c_str(), &end, 10);
  // The whole string must be a number inside cardDatas: "12" passes if there are that many cards,
  // "12x" does not. Anything else still counts as a draw but gives nothing.
  bool isCard = !itemid.empty() && end && *end == '\0' && id >= 0 && id < long(info.cardDatas.size());
  if (!isCard) {
    resultcnt += 1;
    gm->SetText();
    gm->SaveMyInfo();
    return;
  }
  CardData& card = info.cardDatas[id];
  // Read before the copies are added below; afterwards curCnt would no longer be 0 and no card
  // would count as new.
  bool notOwned = card.level <= 1 && card.curCnt == 0;
  bool isCat = IsCatCard(int(id));
  // Only the six element tabs keep new-card counts; item cards have none to raise.
  if (notOwned && isCat) info.newCnt[size_t(ElementOf(int(id)))] += 1;
  std::string sprite = size_t(id) < itemSprites.size() ? itemSprites[id] : CardSprite(int(id));
  if (itemImage) itemImage->sprite = sprite;
  if (itemResult) Say(itemResult->cntText, countText);

  std::string name;
  if (isCat) {
    int rarity = int(RarityOf(int(id)));
    name = word([&](TextManager* t) { return t->GetCat(int(id)); });
    std::string rarityName = word([&](TextManager* t) { return t->GetRarity(rarity); });
    std::string glow = size_t(rarity) < itemlightSprites.size() ? itemlightSprites[rarity] : "";
    // Used for both the current card and the summary slot, so they look alike. The parameter hides
    // the CardData named card inside this lambda.
    auto dress = [&](ItemResultPanel* card) {
      if (!card) return;
      Say(card->nameText, name);
      if (notOwned) SetShown(card->newObj, true);
      if (card->lightImage) {
        if (!glow.empty()) card->lightImage->sprite = glow;
        card->lightImage->color = RarityColor(rarity);
        card->lightImage->gameObject->SetActive(true);
      }
      if (card->rarityText) {
        Say(card->rarityText, rarityName);
        card->rarityText->color = RarityColor(rarity);
        card->rarityText->gameObject->SetActive(true);
      }
      if (card->rarityImage) {
        if (size_t(rarity) < card->raritySprites.size()) card->rarityImage->sprite = card->raritySprites[rarity];
        card->rarityImage->gameObject->SetActive(true);
      }
    };
    dress(itemResult);
    fillSlot(sprite, name, countText);
    // Comes after GetItem has hidden the slot's new mark, which this may show again.
    dress(slot);
  } else {
    name = word([&](TextManager* t) { return t->GetItem(ItemIndex(int(id))); });
    if (itemResult) Say(itemResult->nameText, name);
    fillSlot(sprite, name, countText);
    plainSlot();
  }
  card.curCnt += count;
  resultcnt += 1;
  // Every prize is written at once, so the record and the resume count always agree.
  gm->SaveMyInfo();
}

// Both ends are included: a box stopped at curcnt 2 with maxcnt 5 is resumed with from 3 and last
// 5, three draws. Each one saves itself and raises curcnt, which ends at 5, so CheckItem finds
// nothing more to finish.
void BoxOpenPanel::FinishSilently(int drawType, int from, int last) {
  silent_ = true;
  for (int i = from; i <= last; ++i) {
    openCnt = i;
    OpenByType(drawType, 0);
  }
  silent_ = false;
}
