/*
 * Builds a playable hero without a server. Start fills a player record from the bound attributes
 * and passes it to the hero's SetupCharacter, then an altered copy to the optional opponent's. The
 * hero has to be made first, because the snapshot sender and the record are both put on it. Update
 * holds the chat line back until the pool has been filled, then says it.
 */
#include "match/character/hero_gallery.h"

#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "engine/services/log.h"
#include "match/character/my_player_ctrl.h"
#include "match/world/camera_follower.h"
#include "match/world/entities_mgr.h"
#include "match/world/general_pools.h"
#include "match/world/hero_factory.h"

namespace Ravok::Controller {

void HeroGallery::Bind(engine::Binder& binder) {
  binder.Bind("Spawn", spawn_)
      .Bind("OpponentSpot", target_at_, true)
      .Field("hero", hero_id_)
      .Field("skin", skin_)
      .Field("hp", hp_)
      .Field("jumps", jumps_)
      .Field("speed", speed_)
      .Field("jump", jump_)
      .Field("name", name_)
      .Field("pet", pet_)
      .Field("pet-cooldown", pet_cooldown_)
      .Field("skill-b-range", skill_b_range_)
      .Field("chat", chat_)
      .Field("target", target_)
      .Field("offline", offline_);
}

void HeroGallery::Start() {
  EntitiesMgr* world = EntitiesMgr::Instance();
  if (!world) return;
  auto hero = static_cast<EnumDefine::CHARACTER>(hero_id_);
  // A hero without a controller of its own plays the plain local player here.
  if (!HeroFactory::Local(hero)) {
    // The remote maker already known for this hero is copied into the new entry, so the
    // registration names both a remote and a local class.
    HeroFactory::Classes classes;
    if (const HeroFactory::Maker* remote = HeroFactory::Remote(hero)) classes.remote = *remote;
    classes.local = [](engine::Node& body) { return MakeEntity<MyPlayerCtrl>(body); };
    HeroFactory::Register(hero, std::move(classes));
  }
  hero_ = dynamic_cast<MyPlayerCtrl*>(
      world->GetMyPlayer(1, static_cast<uint8_t>(hero_id_), static_cast<uint8_t>(skin_)));
  if (!hero_) {
    engine::Log::Error("HeroGallery", "hero {} in skin {} could not be made", hero_id_, skin_);
    return;
  }
  // The sender holds the counter weakly: a snapshot that comes after this component is gone finds
  // no counter and is dropped.
  std::weak_ptr<int> sent = sent_;
  hero_->SetSnapshotSender([sent](const CharactersRequest&) {
    if (auto count = sent.lock()) ++*count;
  });
  GameProtocol::GAM::PlayerGameInfo info;
  info.ActorNbr = 1;
  info.Nickname = name_;
  engine::Vec2 at = spawn_->WorldPosition();
  info.Position = {at.x, at.y, 0};
  // The record holds health in 16 bits, so `hp` has to stay at or below 32767.
  info.HP = static_cast<int16_t>(hp_);
  info.CharacterType = static_cast<uint8_t>(hero_id_);
  info.Skin = static_cast<uint8_t>(skin_);
  info.TeamId = 1;
  info.IsOfflineMode = offline_;
  info.MoveSpeed = speed_;
  info.JumpForce = jump_;
  info.JumpCount = jumps_;
  info.Pet.PetId = static_cast<int16_t>(pet_);
  info.Pet.TimeCoutDown = pet_cooldown_;
  // The tutorial hero's gun: speed, range, force and interval of the shot and the skills.
  info.GunProperties.NormalBullet = PropertiesBullet(10, 10, 150, 0.3f);
  info.GunProperties.SkillABullet = PropertiesBullet(13, 10, 200, 5);
  info.GunProperties.SkillBBullet = PropertiesBullet(13, skill_b_range_, 200, 5);
  hero_->SetupCharacter(info, 1);
  // The opponent to strike: the same record on the other team, without a pet.
  if (target_ >= 0 && target_at_)
    if (BaseCharacters* target = world->GetOtherPlayer(2, static_cast<uint8_t>(target_), 0)) {
      // Whatever is not overwritten below is shared with the hero: health, speed, jump, guns and
      // the offline flag.
      GameProtocol::GAM::PlayerGameInfo them = info;
      them.ActorNbr = 2;
      them.Nickname = "Minh";
      engine::Vec2 stands = target_at_->WorldPosition();
      them.Position = {stands.x, stands.y, 0};
      them.CharacterType = static_cast<uint8_t>(target_);
      them.Skin = 0;
      them.TeamId = 2;
      them.Pet.PetId = 0;
      target->SetupCharacter(them, 1);
    }
  if (auto* camera = engine::Camera::Main())
    camera_ = world->GetCameraFollow(camera->GetNode(), hero_->SceneObject());
}

void HeroGallery::Update() {
  // The line waits for the pool's bubbles.
  GeneralPools* pool = GeneralPools::Instance();
  if (chat_.empty() || !hero_ || !pool || !pool->SpawnPoolDone()) return;
  hero_->QuickChat(chat_);
  // Emptying the line makes it a single utterance, since the test above returns on an empty one in
  // later frames.
  chat_.clear();
}

}  // namespace Ravok::Controller
