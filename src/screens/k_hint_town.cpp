/*
 * Runs a cost board as a small state machine built from open, closeDelay, unroll and cachedIndex.
 * SetIndex chooses the upgrade and Show, called after it, fills the counters from the player's
 * profile. Hide and Close only change the state; the movement happens in Update, which Render
 * calls first, so the board advances only while it is drawn. Opening fades in before unrolling,
 * and closing rolls up before fading out.
 */
#include "screens/k_hint_town.h"

#include <algorithm>

#include "engine/k_effect_ids.h"
#include "engine/k_engine.h"
#include "engine/k_lang_table.h"
#include "engine/k_resource_ids.h"
#include "engine/k_resource_manager.h"
#include "engine/k_user_profile.h"
#include "engine/k_utils.h"
#include "town/k_town.h"
#include "town/k_upgrade_cost.h"

namespace {
constexpr float kFadeSpeed = 800.0f;  // alpha per second
constexpr float kUnrollSpeed = 3.0f;  // unroll per second
constexpr float kMinUnroll = 0.1f;
constexpr float kBoardY = 50;
constexpr uint32_t kTextColour = 0x333333;
constexpr int kCaption = 36;
constexpr int kFirstUpgradeName = 100;
constexpr float kCounterScale = 1.05f;

float Now() { return g_hge ? g_hge->Timer_GetTime() : 0; }
void Play(int sound) {
  if (g_resources) g_resources->PlaySound(sound, false);
}
}  // namespace

K_HintTown::K_HintTown()
    : text(g_resources ? g_resources->GetFont(FONT_TEXT) : nullptr), effects(new K_ParticleList()) {
  langTable = K_LangTable::GetInstance((GetWorkingDirectory() + "/source/lang/lang.lng").c_str());
  rollEnd.SetTexture(TEX_MENU3);
  rollEnd.SetTextureRect(680, 0, 250, 800);
  board.SetTexture(TEX_MENU6);
  board.SetTextureRect(0, 280, 1024, 740);
  picture.SetTexture(TEX_TILE_49);
  picture.SetScale(0.9f, 0.9f);
  picture.SetPosition(343.5f, 140);
  SetOpacity(0);
  text.SetAlign(2);
  text.SetColor(kTextColour);
}

K_HintTown::~K_HintTown() {
  ClearEffects();
  delete effects;
  K_LangTable::Release();
}

// Both sprites always get the same alpha here, which lets Update read the roll end's alpha for the
// pair.
void K_HintTown::SetOpacity(float a) {
  rollEnd.SetAlpha(a);
  board.SetAlpha(a);
}

void K_HintTown::ClearEffects() {
  effects->Clear();
  rowEffects.clear();
}

void K_HintTown::Show() {
  open = true;
  // Pointing at the same upgrade again while the board is up keeps its rows and its unroll.
  if (cachedIndex == index) return;
  ClearEffects();
  rowEffectsDue = true;
  if (closeDelay <= 0) {  // not still lingering: unroll from the start
    unroll = kMinUnroll;
    Play(SND_PAPIRUS_START);
  }
  // Update does not count this down while the board is open. A positive value lets Show switch
  // straight to another upgrade without rolling out again.
  closeDelay = 2;
  board.SetPosition(144, kBoardY);
  drawn = true;
  affordable = true;
  birdRows = 0;
  otherRows = 0;
  BuildRows();
  cachedIndex = index;
}

// One counter per pair, birds in the first group in the order met, gems and coins in the
// second. Pairs past the six plus two counters still count for affordability but have no
// counter; a resource named twice is covered only by the sum of its amounts.
void K_HintTown::BuildRows() {
  if (!g_profile || index < 0 || index >= kUpgradeRows) return;
  const K_UserProfile& p = *g_profile;
  const K_UpgradeRow& row = GetTown()->GetUpgradeCosts()[static_cast<size_t>(index)];
  affordable = IsCostAffordable(row, p);
  // Amounts are summed per resource before any counter is coloured. Two pairs asking 3 and 4 of
  // one resource need 7, so a player with 5 sees both in the short colour, though 5 would cover
  // either alone.
  long long needed[kCostResources] = {};
  const std::vector<K_UpgradeCost> pairs = CostPairs(row);
  for (const K_UpgradeCost& c : pairs)
    if (c.resource >= 0 && c.resource < kCostResources) needed[c.resource] += c.amount;
  for (const K_UpgradeCost& c : pairs) {
    if (c.resource < 0 || c.resource >= kCostResources) continue;
    K_Counter* counter = nullptr;
    if (c.resource > 7) {
      if (otherRows < kOtherCounters) counter = &others[otherRows++];
    } else if (birdRows < kBirdCounters) {
      counter = &birds[birdRows++];
    }
    if (!counter) continue;
    counter->SetIconType(c.resource);
    counter->SetScale(kCounterScale);
    const int have = ResourceAmount(p, c.resource);
    // Only the next upgrade in order can show covered counters; any other stays in the short
    // colour however much is banked.
    const bool covered = have >= needed[c.resource] && index == p.upgradesBought;
    counter->SetColor(covered ? kCovered : kShort);
    counter->SetHaveNeed(have, c.amount);
  }
  // Pictures lie five to a row on a 150 px grid: index 7 is column 2, row 1, at (300, 150).
  picture.SetTextureRect(150.0f * (index % 5), 150.0f * (index / 5), 126, 120);
}

void K_HintTown::Hide() {
  // A repeated Hide must not start the one second of lingering again.
  if (!open) return;
  closeDelay = 1;
  open = false;
}

void K_HintTown::Close() {
  closeDelay = 0;
  if (unroll > 0.5f) Play(SND_PAPIRUS_START);
  open = false;
  // Forgetting the index makes the next Show rebuild the rows even for the same upgrade.
  cachedIndex = -1;
}

void K_HintTown::SetVisible(bool flag) {
  drawn = flag;
  unroll = 0;
}

void K_HintTown::Clear() {
  closeDelay = 0;
  unroll = 0;
}

void K_HintTown::PayCost() {
  if (!g_profile) return;
  // The cost comes from the player's next upgrade, not from the index on display.
  const int next = g_profile->upgradesBought;
  if (next < 0 || next >= kUpgradeRows) return;
  PayUpgradeCost(GetTown()->GetUpgradeCosts()[static_cast<size_t>(next)], *g_profile);
}

void K_HintTown::AddRowEffect(float px, float py) {
  K_Emitter* e = effects->Spawn(FX_B8, Now());
  if (!e) return;
  e->x = px;
  e->y = py;
  rowEffects.push_back({e, 0});
}

void K_HintTown::Update(float dt) {
  for (auto it = rowEffects.begin(); it != rowEffects.end();) {
    it->age += dt;
    if (it->age >= kRowEffectAge) {
      effects->StopEmitter(it->emitter);
      it = rowEffects.erase(it);
    } else {
      ++it;
    }
  }
  bool opening = open;
  if (!open && closeDelay > 0) {
    // On the frame the delay runs out the board is still treated as opening; it starts to roll up
    // on the next one.
    closeDelay -= dt;
    if (closeDelay <= 0) Play(SND_PAPIRUS_CLOSE);
    opening = true;  // it lingers fully open
  } else if (!open) {
    unroll = std::max(kMinUnroll, unroll - kUnrollSpeed * dt);
    // Once rolling up has begun, a Show for the same upgrade must start over instead of returning
    // early.
    cachedIndex = -1;
    if (unroll <= kMinUnroll) {
      SetOpacity(std::max(0.0f, rollEnd.GetAlpha() - kFadeSpeed * dt));
      if (rollEnd.GetAlpha() <= 0) drawn = false;
    }
  }
  if (opening) {
    // The fade takes 255 / 800, about 0.32 s, and only then does the width grow from 0.1 to 1.1 in
    // a third of a second.
    if (rollEnd.GetAlpha() < 255)
      SetOpacity(std::min(255.0f, rollEnd.GetAlpha() + kFadeSpeed * dt));
    else
      unroll = std::min(kFullUnroll, unroll + kUnrollSpeed * dt);
  }
  board.SetScale(0.5f * unroll, 0.55f);
  // The board is 1024 * 0.5 * unroll wide, and this keeps it centred on 400: at 1.1 it is 563.2
  // wide and starts at 118.4.
  board.SetPosition((800 - unroll * 512) / 2, kBoardY);
}

void K_HintTown::Render() {
  if (!drawn) return;
  const float dt = g_hge ? g_hge->Timer_GetDelta() : 0;
  Update(dt);
  const float bx = board.GetX(), by = board.GetY();
  board.Render();
  rollEnd.SetScale(-0.5f, 0.55f);
  rollEnd.SetPosition(bx + 94, by - 15);
  rollEnd.Render();
  rollEnd.SetScale(0.5f, 0.55f);
  rollEnd.SetPosition(bx + board.GetScaledWidth() - 94, by - 15);
  rollEnd.Render();
  // Update clamps unroll to exactly this value, so the contents appear only on a fully open board.
  if (unroll >= kFullUnroll) {
    picture.Render();
    text.SetText(langTable ? langTable->GetText(kFirstUpgradeName + index) : "");
    text.SetScale(0.8f);
    text.X() = 400;
    text.Y() = by + 50;
    text.Render();
    text.SetText(langTable ? langTable->GetText(kCaption) : "");
    text.SetScale(0.45f);
    text.Y() = by + 195;
    text.Render();
    // Counters fill columns of two, 155 px apart, and fewer columns start further right. With
    // four, i = 3 lands at bx + 100 + 30 + 155 and by + 260.
    const float offset = birdRows <= 2 ? 180 : birdRows <= 4 ? 100 : 20;
    for (int i = 0; i < birdRows; ++i) {
      K_Counter& c = birds[static_cast<size_t>(i)];
      c.SetPosition(bx + offset + 30 + float(i / 2) * 155, by + 220 + float(i % 2) * 40);
      if (rowEffectsDue) AddRowEffect(c.GetX() + 25, c.GetY() + 25);
      c.RenderHaveNeed();
    }
    const float otherOffset = otherRows == 1 ? 170 : 100;
    for (int i = 0; i < otherRows; ++i) {
      K_Counter& c = others[static_cast<size_t>(i)];
      c.SetPosition(bx + otherOffset + 30 + float(i) * 155, by + 310);
      if (rowEffectsDue) AddRowEffect(c.GetX() + 25, c.GetY() + 25);
      c.RenderHaveNeed();
    }
    // Each counter gets its effect once, on the first fully unrolled frame after the rows were
    // built.
    rowEffectsDue = false;
  }
  effects->Update(Now(), dt);
}
