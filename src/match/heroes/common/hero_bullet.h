#pragma once
// The one bullet of the twelve heroes: what a hero's bullet does is data, a
// row per bullet type (normal, skill A, skill B) saying how it moves, what
// flash it shows when fired and what a contact does. A hero's bullet class
// only names its rows.
//
// A contact (a trigger the bullet enters) first deals the offline damage of
// the base, then follows the row's rule: a body of another tag than the
// rule's is passed by; offline, a body tagged exactly "Enemy" may be
// stunned; then the impact is taken from the pool and shown where the bullet
// is, with the rule's sound, and the bullet ends (or, piercing, flies on).
// When the pool has no impact to give, the bullet flies on, silent, until
// its range ends or a later contact finds one: a sound goes with each impact
// shown, never with a contact that showed none.
//
// A bullet may instead show its impact on removal: wherever it ends, at a
// hit or at the end of its range, the impact shows where it was.
//
// A lobbed bullet (Lob) follows its arc for the arc's time, then flies on
// along its last heading at its speed until it falls below the map, or ends
// at its end point, as its row says.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/skeleton_view.h"
#include "framework/data/enum_define.h"
#include "match/rules/arc.h"
#include "match/world/pooled_bullets.h"

namespace Ravok::Controller {

enum class BulletMotion : uint8_t {
  None,      // stays where it was fired
  Straight,  // along its heading at its speed, to its end point
  // By the physics engine's gravity alone, through the map's lid, until it
  // meets something or passes the floor.
  Fall,
  Orbit,       // its children circle it (OrbitMotion); the hero's bullet steps it
  Roll,        // along the ground under gravity (RollMotion); the hero's bullet steps it
  Tether,      // a hook out and back on a line (TetherMotion); the hero's bullet steps it
  ArcThenOn,   // along its arc, then on along the arc's last heading
  ArcThenEnd,  // along its arc, ending (without an impact) just after its end point
};

enum class FlashKind : uint8_t {
  None,
  Turned,    // the flash is turned to the shot
  Rotating,  // the flash's own particles start turned to the shot
};

enum class ContactEnd : uint8_t {
  ImpactAndEnd,  // the impact shows and the bullet ends
  Pierce,        // the impact shows and the bullet flies on
  End,           // the bullet ends, with no impact of its own at the contact
  // The first contact stops the bullet where it is, plays its own end clip
  // and ends it `end_seconds` later (or when the clip completes, as the rule
  // says); later contacts only deal damage.
  StopAnimateEnd,
};

struct ContactRule {
  std::optional<EnumDefine::ObjectName> impact;  // none: a contact leaves the bullet be
  ContactEnd end = ContactEnd::ImpactAndEnd;
  // When any is set, bodies of other tags are passed by (they still take
  // the damage step).
  std::array<std::string_view, 3> only_tags{};
  // Offline, a body tagged exactly "Enemy" with a hit relay is stunned for
  // `stun_seconds` (0: no stun), showing the status of `stun_type`.
  uint8_t stun_type = 0;
  float stun_seconds = 0;
  std::optional<EnumDefine::LobbySound> sound;  // a scene-wide sound with the impact
  // StopAnimateEnd: the clip queued on track 1 of the bullet's own skeleton,
  // and the time left; or, with `ends_with_clip`, the end comes when the
  // clip completes (track 1 cleared), at once when there is none to play.
  std::string_view end_clip;
  float end_seconds = 0;
  bool ends_with_clip = false;

  // Whether a body of `tag` follows this rule past the damage step.
  bool Takes(std::string_view tag) const;
};

struct BulletRow {
  BulletMotion motion = BulletMotion::Straight;
  FlashKind flash = FlashKind::None;
  std::optional<EnumDefine::ObjectName> flash_key;
  ContactRule contact;
  // Shown where the bullet was when it is removed, however it ends.
  std::optional<EnumDefine::ObjectName> removal_impact;
  // The bullet's own particles (a trail) start turned to the shot.
  bool trail_along_shot = false;
  bool turns_on_arc = false;  // a lob's art turns with its heading; else it stands upright
};

// Indexed by BaseBullets::BULLET: NONE, NORMAL, SKILL_A, SKILL_B.
using BulletRows = std::array<BulletRow, 4>;

class HeroBullet : public PooledBullets {
 public:
  // `rows` must outlive the bullet (a hero keeps its rows as a constant).
  HeroBullet(engine::Node& object, BasePools& pool, const BulletRows& rows)
      : PooledBullets(object, pool), rows_(&rows) {}

  // The base firing step, then the type and the flash of its row.
  void Fire(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record, int layer,
            BULLET type);
  // A normal shot: the firing step by the normal row.
  void OnNormalFire(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                    int layer) override {
    Fire(position, direction, record, layer, BULLET::NORMAL);
  }

  // A falling firing step: put at `position` with its art's +x along
  // `pointing`, on `layer`, still, then left to fall with `gravity` (its
  // row's motion is Fall); `fall_clip`, when given, loops on track 0 of the
  // bullet's own skeleton. Only the record's damage is used.
  void Drop(engine::Vec2 position, engine::Vec2 pointing, const PropertiesBullet& record, int layer,
            BULLET type, float gravity = 1, std::string_view fall_clip = {});
  // The base firing step from the arc's start facing `aim` (which turns a
  // flash), then the lob along `arc` in `seconds`; the record's speed
  // carries it on past the arc's end when its row says so.
  void Lob(const match::Arc& arc, float seconds, engine::Vec2 aim, const PropertiesBullet& record, int layer,
           BULLET type);

  void OnUpdate() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  // Below this height (units) a lob that flies on has left the map.
  static constexpr float kLobFloorY = -15;

 protected:
  // Unbinds the relay, so a recycled object reports to nobody until its
  // next bullet binds it, then hands the object back to the pool.
  void OnDestroyed() override;
  const BulletRow& Row() const { return (*rows_)[static_cast<size_t>(BulletType)]; }
  // For a bullet drawn by a skeleton of its own: sets `name` on `track`
  // (queued after `delay` seconds when `queued`); a rig without it, or no
  // skeleton, plays nothing. Returns the entry, or none.
  static engine::Skeleton::TrackEntry* PlayPose(engine::SkeletonView* skeleton, int track,
                                                std::string_view name, bool loop, bool queued = false,
                                                float delay = 0);
  // A lob whose arc's time has run out.
  bool ArcDone() const { return arc_elapsed_ >= arc_seconds_; }
  // What the bullet's timed work checks: gone once the bullet is destroyed.
  std::weak_ptr<const void> Life() const { return life_; }
  // Whether a StopAnimateEnd contact has stopped it.
  bool Stopped() const { return stopped_; }

 private:
  // The stop of StopAnimateEnd: still, its clip, and its end timed on the pool.
  void Stop(const ContactRule& rule);
  void ArcMotion();

  const BulletRows* rows_;
  bool stopped_ = false;
  match::Arc arc_;
  float arc_seconds_ = 0, arc_elapsed_ = 0;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace Ravok::Controller
