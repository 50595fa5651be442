/*
 * Binds a hero object to the parts of its scene body once, in the constructor, and from then on
 * turns server records into what is seen: position, name, HP bar, damage numbers and chat bubbles.
 * SetupCharacter sets the total and last known HP that each later UpdateCharacters compares
 * against, so it has to come first. Bubbles and bursts are borrowed from the shared pool and
 * handed back by a delayed return. Timed work goes to a routine host on the body, which can
 * outlive the hero object, so delayed calls test alive_ first.
 */
#include "match/character/base_characters.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_view.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/clock.h"
#include "engine/scene/world_pose.h"
#include "engine/services/log.h"
#include "match/character/character_routines.h"
#include "match/character/hero_look.h"
#include "match/online/main_game_view.h"
#include "match/world/general_pools.h"
#include "match/world/gun_factory.h"
#include "match/world/pet_follower.h"
#include "match/world/status_effect.h"

namespace Ravok::Controller {
namespace {

constexpr std::string_view kTag = "BaseCharacters";

engine::Vec2 ToVec2(const TarvicHive::Model::Vector& vector) { return {vector.X, vector.Y}; }

// The effect of a pooled object plays by itself; it is over when its
// particles are (its own, or its first child's).
float ParticleSeconds(engine::Node& effect) {
  auto* particles = effect.GetComponent<engine::ParticleSystem>();
  if (!particles && effect.ChildCount() > 0)
    particles = effect.Child(0).GetComponent<engine::ParticleSystem>();
  // An object without particles gives 0, so PlayEffectDead then asks for its return with no delay.
  return particles ? particles->Duration() : 0.0f;
}

}  // namespace

BaseCharacters::BaseCharacters(engine::Node& object) : BaseCtrl(object) {
  // The skeleton takes its hero and skin before the wrapper binds to it.
  if (auto* look = object.GetComponent<HeroLook>()) look->Apply();
  MyRigid2D = object.GetComponent<engine::RigidBody>();
  BoundingBox = object.GetComponent<engine::BoxCollider>();
  CheckGround = object.Find("GroundCheck");
  SkeletonRender = object.Find("SkeletonRender");
  CountDownFreeDom = object.Find("CountDownControl/Slider");
  // The pivots are found by position, not by name, so the order of the skeleton node's children in
  // the template matters.
  if (SkeletonRender && SkeletonRender->ChildCount() > 0) DirectionFire = &SkeletonRender->Child(0);
  if (SkeletonRender && SkeletonRender->ChildCount() > 1) WallCheck = &SkeletonRender->Child(1);
  if (SkeletonRender) {
    if (auto* skeleton = SkeletonRender->GetComponent<engine::SkeletonView>()) {
      // The aiming form is chosen only when the pivot has a target child, and it throws if the rig
      // lacks the "gun_target" bone; without a target the wrapper simply does not aim.
      if (DirectionFire && DirectionFire->ChildCount() > 0)
        MyAnim = std::make_unique<AnimCtrl>(*skeleton, DirectionFire->Child(0));
      else
        MyAnim = std::make_unique<AnimCtrl>(*skeleton);
    }
  }
  if (engine::Node* bar = object.Find("Healthy/HealthBar"))
    HealthyBar = bar->GetComponent<engine::SpriteRenderer>();
  _characterName = object.GetComponentInChildren<engine::WorldText>(true);
  // A host already on the body is reused, so the hero does not add a second one.
  auto* routines = object.GetComponent<CharacterRoutines>();
  routines_ = routines ? routines : &object.AddComponent<CharacterRoutines>();
}

BaseCharacters::~BaseCharacters() = default;

void BaseCharacters::SetupCharacter(const GameProtocol::GAM::PlayerGameInfo& info, uint8_t /*own_team*/) {
  engine::Vec2 spawn = ToVec2(info.Position);
  // A hero with a rigid body is moved through it, and only one without is moved by its transform.
  if (MyRigid2D)
    MyRigid2D->Teleport(spawn);
  else
    Transform().SetWorldPosition(spawn);
  std::string nickname = info.Nickname.value_or("");
  SceneObject().SetName(nickname);
  if (_characterName) {
    _characterName->SetLiteral(true);  // a nickname is drawn as typed
    _characterName->SetText(nickname);
  }
  _totalHP = info.HP;
  // Starting the cache at the same value as the total keeps the first status record from showing a
  // damage number when the HP has not changed.
  _cacheHP = info.HP;
  PaintHealthBar(IsAlly ? "ally" : "foe");
  DrawHealthBar(1);
}

void BaseCharacters::PaintHealthBar(std::string_view fill) {
  engine::Node* colour =
      HasSceneObject() ? SceneObject().Find("Healthy/Fills/" + std::string(fill)) : nullptr;
  auto* picture = colour ? colour->GetComponent<engine::SpriteRenderer>() : nullptr;
  // The fill node serves only as a sample of the colour: its sprite name is copied to the bar, and
  // the node itself is not shown or hidden here.
  if (picture && HealthyBar) HealthyBar->SetSprite(picture->SpriteName());
}

void BaseCharacters::UpdateCharacters(const GameProtocol::GAM::PlayerUpdate& status) {
  // The bar is redrawn for every record, before the early return, while the number below appears
  // only on a change.
  DrawHealthBar(HealthFraction(status.RemainHp, _totalHP));
  if (status.RemainHp == _cacheHP) return;
  if (MainGameView* view = MainGameView::Instance()) {
    engine::Vec2 at = Transform().WorldPosition();
    // The difference is signed: going from 500 to 380 passes -120, and healing passes a positive
    // number.
    view->ShowDamage({at.x, at.y + kDamageRise}, IsAlly, static_cast<float>(status.RemainHp - _cacheHP));
  }
  // Updated even when there is no match view, so a change that could not be shown is not added to
  // the next number.
  _cacheHP = status.RemainHp;
}

float BaseCharacters::HealthFraction(float remain, float total) {
  // Written as a negation so that a NaN total is refused along with zero and negative ones; a NaN
  // `remain` would otherwise pass through the clamp.
  if (!(total > 0) || !std::isfinite(remain)) return 0;
  // For a total of 200, 150 gives 0.75, while -20 gives 0 and 250 gives 1.
  return std::clamp(remain / total, 0.0f, 1.0f);
}

void BaseCharacters::DrawHealthBar(float fraction) {
  if (!HealthyBar) return;
  // Half health gives 0.5 * 1.76 = 0.88 units. The clamp is repeated because subclasses can call
  // this with a fraction that did not come from HealthFraction.
  const float width = std::clamp(fraction, 0.0f, 1.0f) * _widthHPBar;
  HealthyBar->SetSize({width, kHealthBarHeight});
  // A picture of no width would be drawn at its own size: an empty bar is
  // switched off instead.
  HealthyBar->GetNode().SetActive(width > 0);
}

// Counts up to the first missing number, so icons 0, 1 and 3 count as 2. The icons must be
// numbered from 0 without gaps, or the later ones are treated as plain text.
int BaseCharacters::EmoticonCount() {
  int found = 0;
  while (engine::SpriteCache::Exists("ui/icons/" + std::to_string(found))) ++found;
  return found;
}

std::string BaseCharacters::BubbleMarkup(std::string_view text, int sheet_size) {
  static constexpr std::string_view kOpen = "<sprite=";
  std::string markup;
  // Start of the text not yet written out. A valid tag flushes the run before it; a rejected one
  // just stays in the run and is escaped later. In "hi <sprite=2>!" with a sheet of 5, the tag
  // starts at 3 and closes at 12: "hi " is escaped, the tag is written, and "!" follows from 13 in
  // the final flush.
  size_t plain_from = 0;
  auto flush_plain = [&](size_t until) {
    if (until > plain_from) markup += engine::Label::Escape(text.substr(plain_from, until - plain_from));
  };
  for (size_t at = text.find(kOpen); at != std::string_view::npos; at = text.find(kOpen, at + 1)) {
    size_t digits = at + kOpen.size();
    size_t close = text.find('>', digits);
    // With no closing bracket from here on, no later tag can be complete either; the final flush
    // escapes the rest.
    if (close == std::string_view::npos) break;
    std::string_view number = text.substr(digits, close - digits);
    int index = -1;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // from_chars stops at the first character that is not part of the number, so the end test is
    // what refuses "2abc"; an empty or overflowing number sets the error.
    bool whole = error == std::errc() && end == number.data() + number.size() && !number.empty();
    // The search resumes one character on, not after the bracket, so in "<sprite=<sprite=1>" the
    // first opening is escaped and the inner tag is still found.
    if (!whole || index < 0 || index >= sheet_size) continue;
    flush_plain(at);
    // Written from the parsed number, so "007" comes out as 7 and none of the sender's own
    // characters enter the markup unescaped.
    markup += "<sprite=" + std::to_string(index) + ">";
    plain_from = close + 1;
    at = close;
  }
  flush_plain(text.size());
  return markup;
}

void BaseCharacters::QuickChat(const std::string& text) {
  GeneralPools* pool = GeneralPools::Instance();
  engine::Node* bubble = pool ? pool->GetObject(EnumDefine::ObjectName::MESSAGE_QUICKCHAT) : nullptr;
  if (!bubble) return;  // the pool is still filling: the line shows no bubble
  bubble->SetParent(&SceneObject(), false);
  bubble->SetLocalPosition(kBubbleOffset);
  // Only a quick test for which label to use: a line with a malformed tag also takes the rich one,
  // where BubbleMarkup escapes it.
  bool emoticon = text.find("<sprite=") != std::string::npos;
  if (bubble->ChildCount() >= 2) {
    engine::Node& rich = bubble->Child(0);
    engine::Node& plain = bubble->Child(1);
    rich.SetActive(emoticon);
    plain.SetActive(!emoticon);
    if (emoticon) {
      if (auto* label = rich.GetComponentInChildren<engine::Label>(true)) {
        label->SetRich(true);
        label->SetText(BubbleMarkup(text, EmoticonCount()));
      }
    } else if (auto* label = plain.GetComponentInChildren<engine::Label>(true)) {
      label->SetLiteral(true);
      label->SetText(text);
    }
  }
  // Reached whatever children the bubble has, so a borrowed bubble goes back even if no text could
  // be set.
  pool->ReturnAfter(kBubbleSeconds, *bubble);
}

bool BaseCharacters::OnGround() const {
  // Without a feet node or a physics world the hero counts as airborne.
  if (!CheckGround || !engine::PhysicsWorld::Exists()) return false;
  return engine::PhysicsWorld::Current().OverlapCircle(CheckGround->WorldPosition(), kGroundRadius,
                                                       kGroundMask) != nullptr;
}

void BaseCharacters::UpdateRotation(engine::Vec2 velocity) {
  if (!SkeletonRender) return;
  if (velocity.x > kTurnThreshold)
    engine::SetWorldRight(*SkeletonRender, {1, 0});
  else if (velocity.x < -kTurnThreshold)
    engine::SetWorldRight(*SkeletonRender, {-1, 0});
}

void BaseCharacters::OnUpdateAnimationJupm(engine::Vec2 velocity) {
  // Between the two thresholds neither pose is requested, so near the top of a jump the last one
  // stays.
  if (!MyAnim) return;
  if (velocity.y > kTurnThreshold)
    MyAnim->PlayNewStableAnimation("jump_up", false);
  else if (velocity.y < -kTurnThreshold)
    MyAnim->PlayNewStableAnimation("jump_down", false);
}

engine::Vec2 BaseCharacters::Facing() const {
  return SkeletonRender ? engine::WorldRight(*SkeletonRender) : engine::Vec2{1, 0};
}

engine::Vec2 BaseCharacters::AimDirection() const {
  return DirectionFire ? engine::WorldUp(*DirectionFire) : Facing();
}

void BaseCharacters::SetAimDirection(engine::Vec2 direction) {
  if (DirectionFire) engine::SetWorldUp(*DirectionFire, direction);
}

void BaseCharacters::PlayEffectDead() {
  if (GeneralPools* pool = GeneralPools::Instance()) {
    if (engine::Node* burst = pool->GetObject(EnumDefine::ObjectName::PLAYER_DEAD_EFFECT)) {
      // The burst has to be placed before the hero is moved below, or it would play out of sight
      // at the dead depth.
      burst->SetWorldPosition(Transform().WorldPosition());
      pool->ReturnAfter(ParticleSeconds(*burst), *burst);
    }
  }
  engine::Vec2 at = Transform().WorldPosition();
  if (MyRigid2D)
    MyRigid2D->Teleport({at.x, kDeadDepth});
  else
    Transform().SetWorldPosition({at.x, kDeadDepth});
}

engine::Routine BaseCharacters::IEPlayStatusFX(uint8_t status_type, float seconds) {
  return PlayStatusEffect(HasSceneObject() ? &SceneObject() : nullptr, status_type, seconds);
}

void BaseCharacters::InitMyGuns(uint8_t hero, int bullet_layer, const PropertiesGun& record) {
  const GunFactory::Maker* maker = GunFactory::Find(static_cast<EnumDefine::CHARACTER>(hero));
  if (!maker) {
    engine::Log::Warning(kTag, "hero {} has no gun; it keeps the one it has", hero);
    return;
  }
  // The gun is replaced only when the maker returns one; a null result leaves the current gun in
  // place.
  if (auto gun = (*maker)(record, bullet_layer)) MyGuns = std::move(gun);
}

void BaseCharacters::InitSoundResource(const SoundDictionary& sounds) {
  PlayerSoundCtrl::SoundTable table;
  // Entries with an empty path or a clip that fails to load are left out, so the table may hold
  // fewer kinds than `sounds`. A second call replaces the whole voice.
  for (const auto& [kind, path] : sounds)
    if (!path.empty())
      if (auto clip = engine::AudioClip::Load(path)) table[kind] = std::move(clip);
  MySound = std::make_unique<PlayerSoundCtrl>(std::move(table));
}

engine::RoutineId BaseCharacters::StartRoutine(engine::Routine routine) {
  // With the host gone the routine is dropped and an empty id comes back. Unlike CallAfter, this
  // adds no test of alive_, so a routine that touches the hero has to make its own.
  if (!routines_) return {};
  return routines_->StartRoutine(std::move(routine));
}

engine::RoutineId BaseCharacters::CallAfter(double seconds, std::function<void()> call) {
  if (!routines_) return {};
  // Held weakly so that a pending call does not keep the flag alive: the flag expires with the
  // hero, and the test when the delay ends then skips a call that may hold a pointer to it.
  std::weak_ptr<bool> alive = alive_;
  return routines_->CallAfter(seconds, [alive, call = std::move(call)] {
    if (alive.lock()) call();
  });
}

void BaseCharacters::StopRoutine(engine::RoutineId id) {
  if (routines_) routines_->StopRoutine(id);
}

}  // namespace Ravok::Controller
