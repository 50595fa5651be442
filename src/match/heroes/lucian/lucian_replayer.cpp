/*
 * Replays the dive and the three waves on a peer's screen. Seconds, layer, pose and wave gap come
 * from the local player's class, so both screens keep the same time; the waves leave from where
 * the replica stands as each one fires.
 */
#include "match/heroes/lucian/lucian_replayer.h"

#include <string_view>

#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/lucian/lucian_controller.h"
#include "match/heroes/lucian/lucian_gun.h"

namespace Ravok::Controller {

const StanceRow& LucianReplayer::Dive() {
  // Controls and button are left at their defaults, as only the local player's row limits them.
  static const StanceRow dive{.seconds = LucianController::Dive().seconds,
                              .layer = LucianController::Dive().layer,
                              .pose = LucianController::Dive().pose,
                              .end_pose = StanceEndPose::ClearOverlay};
  return dive;
}

LucianReplayer::LucianReplayer(engine::Node& body) : HeroReplayer(body), dive_(*this, *this, Dive()) {}

void LucianReplayer::DoActionSkillA() {
  dive_.Begin();
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
}

void LucianReplayer::DoActionSkillB() {
  // The loop that follows is named as a view: a bare literal would pick the
  // overload that clears the overlay at the first loop's end.
  if (MyAnim) MyAnim->AddStableAnimation("skill03a", true, std::string_view("skill03b"));
  // The sound goes with the release, together with the first wave at 0 s.
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
  std::vector<CastTimeline::Step> steps;
  for (int wave = 1; wave <= LucianGun::kWaves; ++wave)
    steps.push_back({.at = (wave - 1) * LucianController::kWaveGap, .act = [this, wave] {
                       if (MyGuns) LucianGun::FireWave(*MyGuns, wave, Transform().WorldPosition());
                     }});
  // The second clip loops and would not end by itself, so the overlay is cleared at 1.5 s, when
  // the local player gets his controls back.
  steps.push_back({.at = LucianGun::kWaves * LucianController::kWaveGap, .act = [this] {
                     if (MyAnim) MyAnim->ClearTrack();
                   }});
  Cast(std::move(steps));
}

}  // namespace Ravok::Controller
