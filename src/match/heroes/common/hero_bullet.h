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
// is, and the bullet ends (or, piercing, flies on). When the pool has no
// impact to give, the bullet flies on until its range ends. A bullet that
// stops, plays and ends halts where it met the body, plays its own end on
// its skeleton and ends with it; meanwhile each further contact deals only
// the damage again.
//
// A lobbed bullet (Lob) follows its arc for the arc's time, then flies on
// along its last heading at its speed until it falls below the map, or ends
// at its end point, as its row says.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/data/enum_define.h"
#include "match/rules/arc.h"
#include "match/world/pooled_bullets.h"

namespace Ravok::Controller {

enum class BulletMotion : uint8_t {
  None,        // stays where it was fired
  Straight,    // along its heading at its speed, to its end point
  ArcThenOn,   // along its arc, then on along the arc's last heading
  ArcThenEnd,  // along its arc, ending (without an impact) just after its end point
};

enum class FlashKind : uint8_t {
  None,
  Turned,    // the flash is turned to the shot
  Rotating,  // the flash's own particles start turned to the shot
};

enum class ContactEnd : uint8_t {
  ImpactAndEnd,    // the impact shows and the bullet ends
  Pierce,          // the impact shows and the bullet flies on
  StopAnimateEnd,  // the bullet halts and plays `animation` on its skeleton, then ends
};

struct ContactRule {
  std::optional<EnumDefine::ObjectName> impact;  // none: a contact leaves the bullet be
  ContactEnd end = ContactEnd::ImpactAndEnd;
  std::string_view only_tag;  // when set, bodies of other tags are passed by
  // Offline, a body tagged exactly "Enemy" with a hit relay is stunned for
  // `stun_seconds` (0: no stun), showing the status of `stun_type`.
  uint8_t stun_type = 0;
  float stun_seconds = 0;
  // Played as the contact takes effect (an impact shown, or the halt).
  std::optional<EnumDefine::LobbySound> sound;
  // StopAnimateEnd: on track 1 of the first skeleton on the bullet or below it.
  std::string_view animation;
};

struct BulletRow {
  BulletMotion motion = BulletMotion::Straight;
  FlashKind flash = FlashKind::None;
  std::optional<EnumDefine::ObjectName> flash_key;
  ContactRule contact;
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

  // The base firing step from the arc's start facing `aim` (which turns a
  // flash), then the lob along `arc`; the record's speed carries it on past
  // the arc's end when its row says so.
  void Lob(const match::Arc& arc, engine::Vec2 aim, const PropertiesBullet& record, int layer, BULLET type);

  void OnUpdate() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  // Below this height (units) a lob that flies on has left the map.
  static constexpr float kLobFloorY = -15;

 protected:
  // Unbinds the relay, so a recycled object reports to nobody until its
  // next bullet binds it, then hands the object back to the pool.
  void OnDestroyed() override;
  const BulletRow& Row() const { return (*rows_)[static_cast<size_t>(BulletType)]; }
  // A lob whose arc's time has run out.
  bool ArcOver() const { return arc_elapsed_ >= arc_.seconds; }
  // What the bullet's timed work checks: gone once the bullet is destroyed.
  std::weak_ptr<const void> Life() const { return life_; }

 private:
  void ArcMotion();
  void StopAnimateEnd(std::string_view animation);

  const BulletRows* rows_;
  match::Arc arc_;
  float arc_elapsed_ = 0;
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
