/*
 * Starts one endless routine that shows a loss for the made-up enemy on the HUD and then sends a
 * blow to the local hero through its relay. The HUD, the stage and the entity world are looked up
 * anew on each round, so a missing one only skips its own part.
 */
#include "stages/annex/stage_gallery.h"

#include <array>

#include "engine/scene/binder.h"
#include "match/character/my_player_ctrl.h"
#include "match/world/collision_events.h"
#include "match/world/entities_mgr.h"
#include "stages/annex/annex_entities_mgr.h"
#include "stages/annex/ui_in_game_mgr.h"

namespace Ravok::Controller {
namespace {

// The enemy's losses, one digit more each time, around again.
constexpr std::array<int, 5> kEnemyLosses = {7, 42, 318, 2025, 64000};

}  // namespace

void StageGallery::Bind(engine::Binder& binder) {
  binder.Bind("EnemySpot", enemy_spot_).Field("hit", hit_).Field("every", every_);
}

void StageGallery::Start() { StartRoutine(Blows()); }

engine::Routine StageGallery::Blows() {
  for (std::size_t blow = 0;; ++blow) {
    co_await engine::Seconds(every_);
    if (UIInGameMgr* hud = UIInGameMgr::Instance())
      hud->ToastDame(enemy_spot_->WorldPosition(), false,
                     -static_cast<float>(kEnemyLosses[blow % kEnemyLosses.size()]));
    AnnexEntitiesMgr* stage = AnnexEntitiesMgr::Instance();
    // With no stage at all the hero is still hit; a stage that has left Playing stops the blows,
    // while the toasts go on.
    if (stage && stage->GetOutcome() != AnnexEntitiesMgr::Outcome::Playing) continue;
    if (EntitiesMgr* world = EntitiesMgr::Instance())
      for (const auto& [actor, player] : world->Players())
        if (auto* hero = dynamic_cast<MyPlayerCtrl*>(player.get()); hero && hero->HasSceneObject())
          if (auto* relay = hero->SceneObject().GetComponent<CollisionEvents>()) relay->TakeDame(hit_);
  }
}

}  // namespace Ravok::Controller
