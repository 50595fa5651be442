#pragma once
// The common base of every hero in a match: the local player, a peer's
// replica, the heroes' own controllers and replayers, and the tutorial's
// enemy. It finds the parts of the hero's body in its template, owns the
// hero's animation wrapper, gun and voice, and shows the name label, the HP
// bar, damage numbers, status effects, the death burst and chat bubbles.
//
// The entity world and the match view feed server data to a hero through
// four operations: a snapshot, a player record, a status record and a chat
// line. The local player keeps the empty UpdateEntity (it sends snapshots,
// it does not take them); the replica applies it.
//
// The hero's timed work (effects, bubbles, the heroes' skills) runs on a
// routine host on the hero's own body, so it goes on through the hero's
// death but ends with the match scene, and pooled objects go back through
// the pool's own delayed return, which never hands one to a later scene.
//
// The template (prefabs/heroes/hero.xml) is a body with a box collider, the
// children "GroundCheck" (the feet), "SkeletonRender" (the skeleton; child 0
// the aim pivot with the gun target as its child 0, child 1 the wall
// check), "CountDownControl/Slider" (the stun bar under its frame),
// "Healthy/HealthBar" and a name label. A missing part leaves its handle
// empty, and what needs it does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"
#include "framework/data/characters_config_data.h"
#include "framework/data/enum_define.h"
#include "match/character/anim_ctrl.h"
#include "match/world/base_ctrl.h"
#include "match/world/base_guns.h"
#include "match/world/player_sound_ctrl.h"
#include "protocol/gam/gam_records.h"
#include "protocol/match/match_records.h"

namespace Ravok::Controller {

class PetFollower;
class CharacterRoutines;

class BaseCharacters : public BaseCtrl {
 public:
  // On the wire as a byte (CharactersRequest::State, PlayerUpdate::CharacterStatus).
  enum class STATE : uint8_t {
    NONE = 0,
    IDLE = 1,
    MOVE = 2,
    DEAD = 3,
    SLOW = 4,
    STUN = 5,
    BIND = 6,
    SHADOW = 7,
    STUN_ZIDO = 8,
    STUN_GRAVE = 9,
    STUN_DVA = 10,
  };
  // The one-shot action of a step (CharactersRequest::Action).
  enum class ACTION : uint8_t {
    NONE = 0,
    SHOOT = 1,
    JUMP = 2,
    SKILL1 = 3,
    SKILL2 = 4,
    FALLING = 5,
    PREPARE_SKILL1 = 6,
    PREPARE_SKILL2 = 7,
    PREPARE_JUMP = 8,
    CANNON_SHOOT = 9,
    PET_SKILL = 10,
  };

  // Physics layers of the match scenes, and the masks built from them.
  static constexpr int kGroundLayer = 8;
  static constexpr int kPlayerLayer = 9;
  static constexpr int kEnemyLayer = 10;
  static constexpr int kSoftLayer = 13;
  static constexpr uint32_t kGroundMask = (1u << kGroundLayer) | (1u << kSoftLayer);  // 8448
  static constexpr uint32_t kSoftMask = 1u << kSoftLayer;                             // 8192
  static constexpr uint32_t kEnemyMask = 1u << kEnemyLayer;                           // 1024
  static constexpr uint32_t kPlayerMask = 1u << kPlayerLayer;                         // 512
  // Radius of the feet's ground test, units.
  static constexpr float kGroundRadius = 0.3f;
  // The HP bar at full: width and height, units.
  static constexpr float kHealthBarWidth = 1.76f;
  static constexpr float kHealthBarHeight = 0.41f;
  // Damage numbers float this high above the feet, units.
  static constexpr float kDamageRise = 2.0f;
  // Where a chat bubble sits on the hero, and how long it stays, seconds.
  static constexpr engine::Vec2 kBubbleOffset{0.35f, 1.25f};
  static constexpr double kBubbleSeconds = 2.0;
  // The dead wait out of sight below the map.
  static constexpr float kDeadDepth = -15.0f;
  // Below this a status effect is over at once: its hero fell off the map.
  static constexpr float kFallenDepth = -10.0f;
  // How long a status effect's closing animation plays, seconds.
  static constexpr double kStatusEndSeconds = 1.0;
  // The status effect kinds (PlayerUpdate::StatusByCharType) that show one.
  static constexpr uint8_t kFreezeEffect = 0;
  static constexpr uint8_t kBindEffect = 2;
  // Velocities below this leave the facing and the jump pose alone, units a second.
  static constexpr float kTurnThreshold = 0.1f;

  // Finds the body's parts and builds the animation wrapper.
  explicit BaseCharacters(engine::Node& object);
  ~BaseCharacters() override;

  // A peer's snapshot of this hero, already checked by the entity world.
  virtual void UpdateEntity(const CharactersRequest& /*snapshot*/) {}
  // The server's description of this player; `own_team` is the local
  // player's team. Places the hero, names it and fills its HP bar, in the
  // ally's or the foe's colour by IsAlly (which the player classes set first).
  virtual void SetupCharacter(const GameProtocol::GAM::PlayerGameInfo& info, uint8_t own_team);
  // One record of the server's status list: the HP bar, and a damage number
  // when the HP changed.
  virtual void UpdateCharacters(const GameProtocol::GAM::PlayerUpdate& status);
  // A chat line this player sent, in a bubble over its head for two seconds.
  // Only emoticons of the sheet (<sprite=N>) are drawn as pictures; any other
  // text shows as typed.
  virtual void QuickChat(const std::string& text);

  // True when ground or a soft platform is within the feet's test circle.
  bool OnGround() const;
  // Turns the skeleton to face the way of a horizontal velocity above the threshold.
  void UpdateRotation(engine::Vec2 velocity);
  // "jump_up" while rising, "jump_down" while falling, each started once.
  void OnUpdateAnimationJupm(engine::Vec2 velocity);
  // The death burst at the hero, and the hero moved out of sight below the map.
  void PlayEffectDead();
  // The freeze (kind 0) or bind (kind 2) effect on the hero for `seconds`;
  // other kinds show nothing. Started on the hero's routine host.
  engine::Routine IEPlayStatusFX(uint8_t status_type, float seconds);
  // Makes the hero's gun from the maker it registered (GunFactory); an
  // unknown hero keeps the gun it has.
  void InitMyGuns(uint8_t hero, int bullet_layer, const PropertiesGun& record);
  // The hero's voice, over its sound table (clip paths by kind).
  void InitSoundResource(const SoundDictionary& sounds);

  // Runs timed work of this hero: it ends with the hero's body (the scene),
  // and a delayed call is dropped once the hero is gone.
  engine::RoutineId StartRoutine(engine::Routine routine);
  engine::RoutineId CallAfter(double seconds, std::function<void()> call);
  void StopRoutine(engine::RoutineId id);

  // The HP bar's fill for `remain` of `total`, 0..1 (0 for no total).
  static float HealthFraction(float remain, float total);
  // A chat line as bubble markup: emoticons 0..sheet_size-1 stay pictures,
  // everything else is escaped so it shows as typed.
  static std::string BubbleMarkup(std::string_view text, int sheet_size);
  // How many emoticons the sheet has (ui/icons/0, 1, ...).
  static int EmoticonCount();

  // --- Read access for the world, the HUD, the driver and the tests.
  float TotalHP() const { return _totalHP; }
  int16_t CachedHP() const { return _cacheHP; }
  bool Ally() const { return IsAlly; }
  bool OfflineMode() const { return _offlineMode; }
  BaseGuns* Guns() const { return MyGuns.get(); }
  AnimCtrl* Anim() const { return MyAnim.get(); }
  PlayerSoundCtrl* Sound() const { return MySound.get(); }
  PetFollower* Pet() const { return MyPet.get(); }
  engine::RigidBody* Body() const { return MyRigid2D.Get(); }
  engine::BoxCollider* Box() const { return BoundingBox.Get(); }
  engine::Node* Skeleton() const { return SkeletonRender.Get(); }
  engine::Node* AimPivot() const { return DirectionFire.Get(); }
  engine::Node* CountDownBar() const { return CountDownFreeDom.Get(); }
  engine::SpriteRenderer* HealthBar() const { return HealthyBar.Get(); }
  engine::WorldText* NameLabel() const { return _characterName.Get(); }
  // The gun direction: the aim pivot's up axis (the facing when there is no pivot).
  engine::Vec2 AimDirection() const;
  // The facing: the skeleton root's right axis.
  engine::Vec2 Facing() const;

  STATE MyState = STATE::NONE;
  ACTION MyAction = ACTION::NONE;
  std::unique_ptr<BaseGuns> MyGuns;

 protected:
  // Draws the HP bar at a fraction 0..1 of its full width.
  void DrawHealthBar(float fraction);
  // Gives the HP bar the colour of "Healthy/Fills/<fill>" ("own", "ally" or
  // "foe"); a template without it keeps its colour.
  void PaintHealthBar(std::string_view fill);
  // Points the aim pivot's up axis along `direction` (world space).
  void SetAimDirection(engine::Vec2 direction);

  engine::Handle<engine::RigidBody> MyRigid2D;
  engine::Handle<engine::BoxCollider> BoundingBox;
  engine::Handle<engine::Node> CheckGround;
  engine::Handle<engine::Node> SkeletonRender;
  engine::Handle<engine::Node> DirectionFire;
  engine::Handle<engine::Node> WallCheck;
  engine::Handle<engine::Node> CountDownFreeDom;
  std::unique_ptr<AnimCtrl> MyAnim;
  std::unique_ptr<PlayerSoundCtrl> MySound;
  engine::Handle<engine::SpriteRenderer> HealthyBar;
  std::shared_ptr<PetFollower> MyPet;
  bool IsAlly = false;
  engine::Handle<engine::WorldText> _characterName;
  float _totalHP = 0;
  float _widthHPBar = kHealthBarWidth;
  int16_t _cacheHP = 0;
  bool _offlineMode = false;
  // Lives as long as this hero: actions and timers handed to the pad, the
  // relays and the routine host test it before they touch the hero.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 private:
  engine::Handle<CharacterRoutines> routines_;
};

}  // namespace Ravok::Controller
