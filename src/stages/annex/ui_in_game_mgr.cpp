/*
 * Shows the offline stage's damage numbers and its defeat title. Awake claims two slots, so the
 * same object answers both the stage's own code and the callers of OfflineHud, and OnDestroy
 * releases both. ToastDame tries a pooled digit toast for an enemy's loss and falls back to the
 * coloured number for the rest.
 */
#include "stages/annex/ui_in_game_mgr.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_graphic.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "framework/sound/lobby_sound_controller.h"
#include "match/hud/show_damage_controller.h"
#include "match/hud/toast_damage_view.h"
#include "match/world/general_pools.h"

namespace Ravok::Controller {
namespace {

// Far inside what 32 bits hold: a loss of 5000000 is shown as 1000000, one of 64000 as it is.
constexpr float kLargestLoss = 1e6F;

}  // namespace

framework::InstanceSlot<UIInGameMgr>& UIInGameMgr::Slot() {
  static framework::InstanceSlot<UIInGameMgr> slot;
  return slot;
}

void UIInGameMgr::Bind(engine::Binder& binder) {
  binder.Bind("damageNumbers", _showDame).Bind("skelDefeat", _skelDefeat);
}

void UIInGameMgr::Awake() {
  Slot().Claim(*this);
  OfflineHud::Slot().Claim(*this);
  // Hidden until ShowDefeat; DefeatShown reads this same switch.
  _skelDefeat->GetNode().SetActive(false);
}

void UIInGameMgr::OnDestroy() {
  OfflineHud::Slot().Release(*this);
  Slot().Release(*this);
}

void UIInGameMgr::ToastDame(engine::Vec2 position, bool ally, float dame) {
  if (!std::isfinite(dame)) return;  // nothing a player could read
  if (!ally && dame < 0) {
    GeneralPools* pool = GeneralPools::Instance();
    if (engine::Node* made = pool ? pool->GetObject(EnumDefine::ObjectName::TOAST_DAMAGE) : nullptr) {
      if (auto* toast = made->GetComponent<ToastDamageView>()) {
        made->SetWorldPosition(position);
        // Hit points are 16-bit numbers; the clamp keeps the rounding defined.
        toast->ToastDamage(static_cast<std::int32_t>(std::lround(std::min(-dame, kLargestLoss))));
        return;
      }
      // A copy without a toast view goes straight back, and the loss falls through to the coloured
      // number.
      pool->TakeOffToPool(*made);
    }
  }
  _showDame->ShowDamage(position.x, position.y, ally, dame);
}

void UIInGameMgr::ShowDefeat() {
  _skelDefeat->GetNode().SetActive(true);
  _skelDefeat->GetSkeleton().SetAnimation(0, "defeat_01", false);
  if (auto* sound = LobbySoundController::Instance()) sound->PlaySound(EnumDefine::LobbySound::BATTLE_DEFEAT);
}

bool UIInGameMgr::DefeatShown() const { return _skelDefeat->GetNode().ActiveSelf(); }

}  // namespace Ravok::Controller
