/*
 * Carries match events from the controller into the scene: characters go to the entity world,
 * while the clock, health, kills and results go to the HUD. Items and the flag are pooled nodes
 * that this view tracks itself, items by id from placement to removal. On start it wires the
 * buttons and the HUD, loads the map, waits for the pools and only then asks for the room, so that
 * what the room sends finds its objects ready. The world, the HUD and the pools are looked up at
 * each use, and the work that needs them is skipped when they are absent.
 */
#include "match/online/main_game_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/skeleton_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "framework/config/client_config.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/framework_hooks.h"
#include "framework/data/config_loader.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/load_asset_bundle.h"
#include "framework/ui/setting_hooks.h"
#include "match/character/base_characters.h"
#include "match/flag/direction_flag_ctrl.h"
#include "match/flag/flag_ctrl.h"
#include "match/flag/flag_factory.h"
#include "match/hud/end_game_achievement_view.h"
#include "match/hud/hud_rules.h"
#include "match/hud/ui_main_game.h"
#include "match/online/main_game_controller.h"
#include "match/world/collision_events.h"
#include "match/world/entities_mgr.h"
#include "match/world/general_pools.h"
#include "network/client/connection_recovery.h"
#include "network/client/network.h"

namespace Ravok::Controller {
namespace {

using namespace GameProtocol;

// These three are values of an item's State: placed, gone, new hit points. kCaptured below belongs
// to the flag's State, a separate set.
constexpr std::uint8_t kPlaced = 0, kGone = 1, kHitPoints = 2;
constexpr std::uint8_t kBarrel = static_cast<std::uint8_t>(EnumDefine::ITEM::WOOD_BOX);
constexpr std::uint8_t kExplosiveBox = static_cast<std::uint8_t>(EnumDefine::ITEM::WOOD_BOX_TNT);
constexpr std::uint8_t kCaptured = 3;

void Loading(bool shown) {
  if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowLoading(shown);
}

void PlaySound(EnumDefine::LobbySound sound) {
  if (auto* player = LobbySoundController::Instance()) player->PlaySound(sound);
}

bool IsBox(std::uint8_t type) { return type == kBarrel || type == kExplosiveBox; }

// Boxes are read by child order: child 0 holds the skeleton and child 1 the health bar. Reordering
// the children of a box layout silently loses its animations or its bar.
engine::Skeleton* BoxSkeleton(engine::Node& box) {
  if (box.Children().empty()) return nullptr;
  auto* look = box.Children()[0]->GetComponent<engine::SkeletonRenderer>();
  return look ? &look->GetSkeleton() : nullptr;
}

engine::Node* BoxBar(engine::Node& box) {
  return box.Children().size() > 1 ? box.Children()[1].get() : nullptr;
}

void EnableCollider(engine::Node& box, bool enabled) {
  // RemoveItem switches the collider off before the box goes back to its pool, so placing a box
  // must switch it on again.
  if (auto* collider = box.GetComponentInChildren<engine::Collider>(true)) collider->SetEnabled(enabled);
}

}  // namespace

framework::InstanceSlot<MainGameView>& MainGameView::Slot() {
  static framework::InstanceSlot<MainGameView> slot;
  return slot;
}

void MainGameView::Bind(engine::Binder& binder) {
  binder.Bind("btnQuit", btn_quit_, true).Bind("btnSettings", btn_settings_, true);
}

void MainGameView::InitGameScriptInAwake() {
  ScreenView::InitGameScriptInAwake();
  Slot().Claim(*this);
  // This hook and the HUD callbacks from WireHud hold a plain pointer to the view.
  // DestroyGameScript clears them, and a callback added here needs clearing there too.
  framework::SettingHooks::Current().go_to_lobby = [this] { GoToLobby(); };
}

void MainGameView::DestroyGameScript() {
  // The next scene's match view, if any, wakes after this one is gone.
  framework::SettingHooks::Current().go_to_lobby = {};
  if (auto* hud = UIMainGame::Instance()) {
    hud->send_chat = {};
    hud->EndScreen().request_add_friend = {};
    hud->EndScreen().go_to_lobby = {};
  }
  ScreenView::DestroyGameScript();
}

std::shared_ptr<framework::IController> MainGameView::CreateController() {
  // The view serves as both the scene view and the game view. The typed pointer is kept as well
  // because the requests are not sent through the returned IController.
  controller_ = std::make_shared<MainGameController>(*this, *this);
  return controller_;
}

void MainGameView::InitGameScriptInStart() {
  if (auto* loader = framework::LoadAssetBundle::instance()) loader->CloseLoading();
  _dictionItem.clear();
  // Without a stored MapID, mode 1 is used. The result fixes both the scene to load and whether
  // kills count as in death match.
  map_ = match::MapOfMode(engine::Preferences::Player().GetInt("MapID", 1));
  if (btn_quit_) btn_quit_->AddListener([this] { RequestQuitToLobby(); });
  // The settings panel lies over the HUD, outside this view's node.
  if (engine::Scene* scene = GetNode().GetScene()) settings_ = scene->Root().FindDescendant("SettingIngame");
  if (btn_settings_ && settings_) btn_settings_->AddListener([this] { settings_->SetActive(true); });
  WireHud();
  StartRoutine(LoadMap());
}

void MainGameView::WireHud() {
  UIMainGame* hud = UIMainGame::Instance();
  // Wiring happens once, so the HUD must exist by the time this view starts.
  if (!hud) return;
  hud->send_chat = [this](const std::string& text) { SendQuickChat(text); };
  hud->EndScreen().request_add_friend = [this](std::int64_t user) { RequestAddFriend(user); };
  hud->EndScreen().go_to_lobby = [this] { GoToLobby(); };
}

engine::Routine MainGameView::LoadMap() {
  if (auto* loader = framework::LoadAssetBundle::instance()) loader->OpenLoading();
  // The lambda below keeps its own copy of the name, as it is polled over several frames.
  std::string scene(map_.scene);
  // Loaded additively, so the scene with this view stays while the map is added to it.
  engine::Runtime::Current().LoadSceneAdditive(scene);
  auto loaded = [scene] {
    const auto& scenes = engine::Runtime::Current().Scenes();
    return std::any_of(scenes.begin(), scenes.end(), [&](const auto& each) { return each->Name() == scene; });
  };
  co_await engine::Until(loaded);
  map_loaded_ = true;
  // The first flag, item or shot of the room must find its pooled copy.
  auto pools_ready = [] {
    // No instance yet counts as not ready, so one wait covers both the creation of the pools and
    // their filling.
    GeneralPools* pools = GeneralPools::Instance();
    return pools != nullptr && pools->SpawnPoolDone();
  };
  co_await engine::Until(pools_ready);
  join_requested_ = true;
  controller_->RequestJoinRoomFromView();
}

// --- players ----------------------------------------------------------------

void MainGameView::CreateCharacter(std::int32_t userID, std::uint8_t team, const GAM::PlayerGameInfo& info) {
  EntitiesMgr* world = EntitiesMgr::Instance();
  if (!world) return;
  // With userID 3 and entries 1 and 3, entry 1 becomes a replica and entry 3 the local player. A
  // joiner comes with userID -99 and so takes the replica branch.
  const bool local = userID == info.ActorNbr;
  BaseCharacters* hero = local ? world->GetMyPlayer(info.ActorNbr, info.CharacterType, info.Skin)
                               : world->GetOtherPlayer(info.ActorNbr, info.CharacterType, info.Skin);
  if (!hero) {
    // The entity world said why; the rest of the list still plays.
    engine::Log::Warning(TAG, "player {} (hero {}, skin {}) is left out", info.ActorNbr, info.CharacterType,
                         info.Skin);
    return;
  }
  // A list repeated after a rejoin does not set up the camera again while the first local player's
  // node is alive.
  if (local && !_mainPlayer) {
    _mainPlayer = &hero->SceneObject();
    if (engine::Camera* camera = engine::Camera::Main())
      world->GetCameraFollow(camera->GetNode(), hero->SceneObject());
  }
  hero->SetupCharacter(info, team);
  // A repeated entry for the same actor overwrites its record, so hp returns to the full value.
  PlayerSeen& seen = players_[info.ActorNbr];
  seen.hero = info.CharacterType;
  // The starting HP doubles as the maximum; later status lists change hp alone.
  seen.hp = seen.max_hp = info.HP;
  seen.local = local;
  PlaceHeroPool(info.CharacterType);
}

void MainGameView::PlaceHeroPool(std::uint8_t hero) {
  // One pool serves all players of the same hero, so a second player with that hero adds nothing.
  if (std::find(_listCharID.begin(), _listCharID.end(), hero) != _listCharID.end()) return;
  // Noted before the loading, so a hero without a pool, or one whose pool failed, is not tried
  // again.
  _listCharID.push_back(hero);
  const ConfigLoader* data = ConfigLoader::Instance();
  // The path is asked for skin 0 whatever skin the player wears.
  std::string path = data ? data->GetPoolObject(static_cast<EnumDefine::CHARACTER>(hero),
                                                static_cast<EnumDefine::CHARACTER_SKIN>(0))
                          : std::string();
  if (path.empty()) return;  // a hero whose shots need no pool of their own
  if (!path.ends_with(".xml")) path += ".xml";
  engine::Scene* scene = GetNode().GetScene();
  if (!scene) return;
  // A layout that cannot be built is logged here; let through, the exception would cut short the
  // set-up of the players still to come.
  try {
    engine::Node& pool = engine::LayoutLoader::Global().Instantiate(path, scene->Root());
    pool.SetWorldPosition(kHeroPoolPlace);
    pool.SetRotation(0);
  } catch (const std::exception& error) {
    engine::Log::Warning(TAG, "the pool of hero {} could not be placed: {}", hero, error.what());
  }
}

void MainGameView::UpdateEntities(const GAM::RaiseEvent& request) {
  if (!request.Data) return;
  if (auto* world = EntitiesMgr::Instance()) world->UpdateEntities(request.CharId, *request.Data);
}

void MainGameView::UpdateCharacterInfor(const std::vector<GAM::PlayerUpdate>& players) {
  // The world, these records and the HUD each get the same list. An actor without a record is
  // passed over here, not added.
  if (auto* world = EntitiesMgr::Instance()) world->UpdateCharacterInfo(players);
  for (const auto& record : players)
    if (auto seen = players_.find(record.CharacterID); seen != players_.end())
      seen->second.hp = record.RemainHp;
  if (auto* hud = UIMainGame::Instance()) hud->UpdateHealth(players);
}

void MainGameView::OnReceivedNewMessage(std::int32_t charID, const std::string& mgs) {
  if (auto* world = EntitiesMgr::Instance()) world->UpdateQuickChat(charID, mgs);
}

void MainGameView::StartCountDownTimeMatch(std::int32_t actorNr, std::uint8_t teamID, std::int64_t time,
                                           const std::vector<GAM::PlayerGameInfo>& players) {
  if (auto* hud = UIMainGame::Instance()) hud->CountDownTimeMatch(actorNr, teamID, time, players);
}

void MainGameView::ShowKillNotify(const GAM::GAM27_Push& noti) {
  if (auto* hud = UIMainGame::Instance()) hud->ShowKillNoty(noti, map_.death_match);
}

void MainGameView::OnEndGame(const GAM::GAM8_Push& info) {
  if (auto* hud = UIMainGame::Instance()) hud->ShowEndGameAchivement(info);
}

void MainGameView::ShowNotifyResponse(const std::string& noti) {
  if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowNotification(noti);
}

void MainGameView::ShowDamage(engine::Vec2 position, bool is_ally, float change) {
  if (auto* hud = UIMainGame::Instance()) hud->ShowDamage(position.x, position.y, is_ally, change);
}

// --- map items ----------------------------------------------------------------

void MainGameView::UpdateBulletDebug(const GAM::ItemData& bullet) {
  // A repeated placement replaces the stored position and size; any other state removes the shape.
  if (bullet.State == kPlaced) {
    serverDebugBullet[bullet.ItemId] = {{bullet.Position.X, bullet.Position.Y},
                                        {bullet.Size.X, bullet.Size.Y}};
  } else {
    serverDebugBullet.erase(bullet.ItemId);
  }
}

void MainGameView::UpdateItemGame(const GAM::ItemData& item) {
  switch (item.State) {
    case kPlaced: {
      // A second placement of a known id is ignored. Taking another node would overwrite the
      // entry, and the first node would never be handed back to its pool.
      if (_dictionItem.contains(item.ItemId)) return;
      EntitiesMgr* world = EntitiesMgr::Instance();
      engine::Node* object = world ? world->GetItemObject(item.ItemType) : nullptr;
      if (!object) {
        engine::Log::Warning(TAG, "no pooled copy for item {} of type {}", item.ItemId, item.ItemType);
        return;
      }
      object->SetWorldPosition({item.Position.X, item.Position.Y});
      _dictionItem[item.ItemId] = {item.ItemType, object};
      // Full health resets a reused box, whose bar RemoveItem had scaled to 0. A value of 1 also
      // returns before the hit sound and shake.
      OnUpdateHPItem(item.ItemType, *object, 1);
      if (IsBox(item.ItemType)) {
        EnableCollider(*object, true);
        if (engine::Skeleton* look = BoxSkeleton(*object)) {
          // A box from the pool may still hold the explosion of its last use on its tracks.
          look->ClearTracks();
          look->SetAnimation(0, item.ItemType == kBarrel ? "Barel_01" : "tnt", false);
        }
      }
      break;
    }
    case kGone: RemoveItem(item.ItemId); break;
    case kHitPoints:
      if (auto found = _dictionItem.find(item.ItemId); found != _dictionItem.end() && found->second.object)
        OnUpdateHPItem(found->second.type, *found->second.object, item.Hp);
      break;
    default: break;
  }
}

void MainGameView::RemoveItem(std::int32_t id) {
  auto found = _dictionItem.find(id);
  if (found == _dictionItem.end()) return;
  // Copied, because the erase below invalidates the entry. Erasing first also makes a repeated
  // removal do nothing and frees the id while the old box is still exploding.
  const ItemShown item = found->second;
  _dictionItem.erase(found);
  if (!item.object) return;
  engine::Node& object = *item.object;
  GeneralPools* pools = GeneralPools::Instance();
  // Other items go back to the pool at once; boxes stay for their explosion.
  if (!IsBox(item.type)) {
    if (pools) pools->TakeOffToPool(object);
    return;
  }
  if (engine::Node* bar = BoxBar(object)) bar->SetScale(0);
  engine::Skeleton* look = BoxSkeleton(object);
  if (item.type == kExplosiveBox) {
    // The push points from the box outwards: a box at (3, 2) and a player at (5, 2) give (2, 0).
    // Colliders whose body has no CollisionEvents are passed over.
    const engine::Vec2 centre = object.WorldPosition();
    if (engine::PhysicsWorld::Exists())
      for (engine::Collider* hit :
           engine::PhysicsWorld::Current().OverlapCircleAll(centre, kBlastRadius, kPlayersMask))
        if (auto* relay = hit->BodyNode().GetComponent<CollisionEvents>())
          relay->ThrowAway(hit->BodyNode().WorldPosition() - centre, kBlastForce);
    if (look) look->SetAnimation(0, "tnt_expl", false);
  } else if (look) {
    look->SetAnimation(0, "Barel_expl", false);
  }
  // Off from the start of the explosion, so the box no longer collides while its animation plays
  // out.
  EnableCollider(object, false);
  PlaySound(EnumDefine::LobbySound::WOODBOX_EXPLOSION);
  // The delay leaves the explosion time to show. The box is already out of _dictionItem, so no
  // hit-point update can reach it.
  if (pools) pools->ReturnAfter(kBoxGoneSeconds, object);
}

void MainGameView::OnUpdateHPItem(std::uint8_t type, engine::Node& item, float hp) {
  if (!IsBox(type)) return;
  if (engine::Node* bar = BoxBar(item)) {
    bar->SetActive(true);
    bar->SetScale(1);
    // Box health is measured against a maximum of 1, not in points.
    const float fill = HudRules::Fraction(hp, 1);
    if (engine::Node* sprite = bar->Find("fill")) {
      if (auto* picture = sprite->GetComponent<engine::SpriteRenderer>()) {
        // The sprite is centred on its position, so it must move as it shrinks. At fill 0.25 it is
        // a quarter of the bar wide with its centre at -0.375 widths; its left end is -0.375 -
        // 0.125 = -0.5, the same as for a full bar.
        picture->SetSize({fill * kBoxBarWidth, kBoxBarHeight});
        // Drawn from the left end, so the bar shrinks towards it.
        sprite->SetLocalPosition({(fill - 1) * kBoxBarWidth / 2, sprite->LocalPosition().y});
      }
    }
  }
  // Below full health, each update counts as a hit, even if the value has not changed.
  if (hp >= 1) return;
  PlaySound(EnumDefine::LobbySound::WOODBOX_HIT);
  engine::Skeleton* look = BoxSkeleton(item);
  if (!look) return;
  // Track 1 lies over the standing animation on track 0, which plays on beneath it. The shake is
  // added as a loop, so it would not stop without the callback below.
  auto& shake = look->AddAnimation(1, type == kBarrel ? "Barel_gethit" : "tnt_gethit", true, 0);
  // One shake an update: the track ends when the shake has played once.
  engine::Handle<engine::Node> alive(&item);
  // The skeleton is a raw pointer into the box, so it is touched only once the handle shows that
  // the node still exists. The track count is tested because reuse from the pool may have cleared
  // the tracks meanwhile.
  shake.on_complete = [alive, look] {
    if (alive && look->TrackCount() > 1) look->ClearTrack(1);
  };
}

// --- the flag -----------------------------------------------------------------

void MainGameView::OnSpawnFlag(const GAM::GAM25_Push& flag) {
  // One flag is shown at a time: the old flag and its direction marker go before new ones are
  // fetched. The handles are emptied too, so a failed fetch leaves nothing stale behind.
  if (_flagCtrl) _flagCtrl->DestroyMe();
  _flagCtrl.reset();
  if (_flagDirection) _flagDirection->Remove();
  _flagDirection.reset();
  EntitiesMgr* world = EntitiesMgr::Instance();
  if (!world) return;
  _flagCtrl = GetFlag(*world);
  if (!_flagCtrl) {
    engine::Log::Warning(TAG, "no pooled flag yet; the flag at ({}, {}) is not shown", flag.Position.X,
                         flag.Position.Y);
  } else {
    _flagCtrl->InitFlag(flag.Position.X, flag.Position.Y, flag.Radius);
  }
  _flagDirection = GetFlagDirection(*world);
  // The marker is set even when no flag node was found, so the player is still led to the place.
  if (_flagDirection) _flagDirection->SetObject(_mainPlayer.Get(), {flag.Position.X, flag.Position.Y});
  if (auto* hud = UIMainGame::Instance()) hud->ShowWarningFlagAppear();
}

void MainGameView::OnCaptureFlag(const GAM::GAM26_Push& flag) {
  // The flag gets the push before its handle is dropped below, so it also sees the captured state.
  if (_flagCtrl) _flagCtrl->UpdateFlag(flag);
  if (flag.State == kCaptured) {
    // The sound depends on the marker still being there, so a repeated captured push stays silent.
    if (_flagDirection) {
      _flagDirection->Remove();
      _flagDirection.reset();
      PlaySound(EnumDefine::LobbySound::SFX_FLAG_CAPTURED);
    }
    // Only the handle is let go, without DestroyMe, so the next OnSpawnFlag will not destroy this
    // flag.
    _flagCtrl.reset();
  }
  if (auto* hud = UIMainGame::Instance()) hud->UpdateCaptureFlag(flag);
}

// --- leaving ------------------------------------------------------------------

void MainGameView::GoToLobby() {
  if (auto* loader = framework::LoadAssetBundle::instance())
    loader->OpenSceneLoader("scene_lobbyscene", "Lobby", true);
  framework::DataDispatcher::Instance().SetExtras("Lobby").PutExtra("GoBackFromIngame", true);
}

void MainGameView::RequestQuitToLobby() {
  // Sent before the scene change, which can take the controller with it.
  controller_->RequestQuitToLobby();
  GoToLobby();
}

void MainGameView::SendQuickChat(const std::string& mgs) { controller_->Request_SendMessage(0, mgs); }

void MainGameView::RequestAddFriend(std::int64_t userID) { controller_->Request_AddFriendFRI0(userID); }

void MainGameView::OpenReconnecting() { Loading(true); }

void MainGameView::HideReconnecting() { Loading(false); }

void MainGameView::OpenRetryPopup() {
  // The overlay is raised first and stays beneath the question. Without a dialog host the method
  // ends here, and the network is left as it is.
  Loading(true);
  auto* dialogs = framework::DialogExViewScript::Instance();
  if (!dialogs) return;
  // The first callback leaves for Home and the second quits the application. Neither captures the
  // view, so the popup may outlive it.
  dialogs->ShowFullPopup(
      std::string(Network::ConnectionRecovery::kLostConnectionText),
      [] {
        // A client that is given up stays given up: home starts over.
        Network::Network::StopNetwork();
        framework::DataDispatcher::Instance().AppendExtras("Home").PutExtra("NoServerConnection", true);
        // The extra is stored before the load, so Home can read it as it starts.
        if (auto& load = framework::FrameworkHooks::Current().load_scene) load("Home");
      },
      [] { framework::ClientConfig::QuitApplication(true); }, "popup_tittle_thongbao", "OK", "Cancel", true,
      framework::DialogExViewScript::depth::prioritize);
}

}  // namespace Ravok::Controller
