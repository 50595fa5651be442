/*
 * Drives the tutorial from its camera intro to the captured flag. Start hides the controls and
 * starts IEZoomInCamera, which makes the hero and opens the first message; after that, messages
 * lead on through their actions. Talk shows one message at a time and queues the rest. Between
 * messages the play itself moves things on: Update watches the walk along the arrow and later the
 * capture, and the enemy's hits call ShowSkill and ShowFlag.
 */
#include "stages/tutorial/ui_tutorial.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/config/user_info.h"
#include "framework/core/framework_hooks.h"
#include "framework/data/enum_define.h"
#include "framework/data/string_define.h"
#include "match/flag/flag_ctrl.h"
#include "match/flag/flag_factory.h"
#include "match/heroes/tutorial/player_tutorial.h"
#include "match/hud/input_player_ctrl.h"
#include "match/world/camera_follower.h"
#include "match/world/entities_mgr.h"
#include "protocol/gam/gam_messages.h"
#include "stages/tutorial/enemy_tutorial.h"

namespace Ravok::UI {
namespace {

using Controller::BaseCharacters;
using Controller::EnumDefine;
using BUTTON = EnumDefine::BUTTON;

constexpr std::string_view kTag = "UITutorial";
// The enemies' hero, and the first actor number they take.
constexpr uint8_t kEnemyHero = static_cast<uint8_t>(EnumDefine::CHARACTER::GENJI);
// The number of enemies made so far is added: the first gets actor 100, the two by the flag 101
// and 102.
constexpr int32_t kFirstEnemyActor = 100;
// The guide's poses: talking, and listening.
constexpr std::string_view kGuideTalks = "idle_01", kGuideListens = "idle";

// The shot and the skills of both sides: speed, range, force and interval.
Controller::PropertiesGun TutorialGun() {
  Controller::PropertiesGun gun;
  gun.NormalBullet = Controller::PropertiesBullet(10, 10, 150, 0.3f);
  gun.SkillABullet = Controller::PropertiesBullet(13, 10, 200, 5);
  gun.SkillBBullet = Controller::PropertiesBullet(13, 10, 200, 5);
  return gun;
}

// Builds by hand the player record that SetupCharacter takes, for the hero and the enemies alike;
// they differ in name, place, team and jumps.
GameProtocol::GAM::PlayerGameInfo HeroRecord(std::string name, engine::Vec2 at, uint8_t team, int16_t jumps) {
  GameProtocol::GAM::PlayerGameInfo info;
  info.Nickname = std::move(name);
  info.Position = {at.x, at.y, 0};
  info.HP = UITutorial::kHeroHP;
  info.TeamId = team;
  info.MoveSpeed = 5;
  info.JumpForce = 15;
  info.JumpCount = jumps;
  info.IsOfflineMode = true;
  info.GunProperties = TutorialGun();  // damage stays 0
  return info;
}

// A pose the skeleton cannot play is logged and swallowed, so the message goes on without it.
void PlayGuide(engine::SkeletonGraphic* guide, std::string_view animation) {
  if (!guide) return;
  try {
    guide->GetSkeleton().SetAnimation(0, animation, true);
  } catch (const std::invalid_argument& error) {
    engine::Log::Warning(kTag, "the guide cannot play {}: {}", animation, error.what());
  }
}

// An empty handle is passed over, so a step goes on without that widget.
void Show(const engine::Handle<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <typename T>
void ShowNodeOf(const engine::Handle<T>& widget, bool shown) {
  if (widget) widget->GetNode().SetActive(shown);
}

}  // namespace

framework::InstanceSlot<UITutorial>& UITutorial::Slot() {
  static framework::InstanceSlot<UITutorial> slot;
  return slot;
}

void UITutorial::Bind(engine::Binder& binder) {
  std::string names;
  // The layout lists the controls to hold back as names split by white space, so their number is
  // not fixed here.
  binder.Field("enable-ui", names);
  std::istringstream words(names);
  enable_ui_names_.clear();
  for (std::string name; words >> name;) enable_ui_names_.push_back(name);
  // Both lists have their full size before any binding, so a name and its handle share an index
  // and no element moves while references are handed out.
  _enableUI.assign(enable_ui_names_.size(), {});
  for (size_t i = 0; i < enable_ui_names_.size(); ++i) binder.Bind(enable_ui_names_[i], _enableUI[i]);
  binder.Bind("_talkingContainer", _talkingContainer)
      .Bind("_txtMgs", _txtMgs)
      .Bind("_txtTimer", _txtTimer)
      .Bind("_pressSreen", _pressSreen)
      .Bind("_skeleton", _skeleton)
      .Bind("_objEndGame", _objEndGame)
      .Bind("_btnQuitLobby", _btnQuitLobby)
      .Bind("_btnSkip", _btnSkip);
}

void UITutorial::Start() {
  Slot().Claim(*this);
  // The intro comes first: the controls, the guide, the skip button and
  // the end panel wait. The pad has woken already, so the hero finds it.
  for (const auto& node : _enableUI) Show(node, false);
  Show(_talkingContainer, false);
  Show(_objEndGame, false);
  ShowNodeOf(_btnSkip, false);
  if (engine::Camera* camera = engine::Camera::Main()) _camera = &camera->GetNode();
  if (engine::Scene* scene = GetNode().GetScene())
    if (engine::Node* arrow = scene->Root().FindDescendant("arrowMove")) {
      _arrowMove = arrow;
      arrow_sprite_ = arrow->GetComponent<engine::SpriteRenderer>();
      // The arrow is shown and hidden through its parent; ShowMgs3 turns it on.
      if (arrow->Parent()) arrow->Parent()->SetActive(false);
    }
  // The start goes on either way: without a camera the intro's moves are skipped, but without an
  // arrow the walking step cannot end.
  if (!_camera || !_arrowMove)
    engine::Log::Error(kTag, "the scene needs a camera and an arrow (\"arrowMove\")");
  // The listeners hold a handle and test it, so a click that comes after the tutorial is gone does
  // nothing.
  engine::Handle<UITutorial> self(this);
  _pressSreen->AddListener([self] {
    if (self) self->OnClickPressCreen();
  });
  for (auto* button : {_btnQuitLobby.Get(), _btnSkip.Get()})
    button->AddListener([self] {
      if (self) self->OnClickQuitToLobby();
    });
  _listEnemy.clear();
  StartRoutine(IEZoomInCamera());
}

void UITutorial::OnDestroy() { Slot().Release(*this); }

// A tween only starts a motion and returns, so the wait after it gives the motion its time.
// Without a camera the set-up of the hero begins at once.
engine::Routine UITutorial::IEZoomInCamera() {
  engine::Camera* camera = _camera ? _camera->GetComponent<engine::Camera>() : nullptr;
  if (camera) {
    engine::Node& node = *_camera;
    auto depth = [camera] { return camera->Z(); };
    auto set_depth = [camera](float z) { camera->SetZ(z); };
    node.SetWorldPosition({kSweepFromX, 0});
    camera->SetZ(kSweepZ);
    engine::Tween::MoveX(node, kSweepToX, kSweepSeconds);
    co_await engine::Seconds(kSweepSeconds);
    engine::Tween::Move(node, {0, 0}, kOverviewSeconds);
    // Runs alongside the move above for the same time, so one wait covers both.
    engine::Tween::Float(*camera, depth, set_depth, kOverviewZ, kOverviewSeconds);
    co_await engine::Seconds(kOverviewSeconds);
    engine::Tween::Float(*camera, depth, set_depth, kPlayZ, kZoomSeconds);
    co_await engine::Seconds(kZoomHold);
  }
  Controller::EntitiesMgr* world = Controller::EntitiesMgr::Instance();
  if (!world) {
    engine::Log::Error(kTag, "the tutorial scene has no entity world");
    co_return;
  }
  Controller::PlayerTutorial* player = Controller::GetTutorialPlayer(*world, 0);
  if (!player) {
    engine::Log::Error(kTag, "the tutorial hero could not be made");
    co_return;
  }
  // The maker returns a plain pointer; the shared owner is looked up in the world's list, so the
  // tutorial can hold the hero beyond this routine.
  for (const auto& [actor, hero] : world->Players())
    if (hero.get() == player) _mainPlayer = hero;
  player->SetupCharacter(HeroRecord(framework::ClientConfig::UserInfo::DISPLAY_NAME(), kPlayerSpawn, 1, 2),
                         1);
  co_await engine::Seconds(kPlayerHold);

  // The follower comes only after the sweep, so the two do not both steer the camera.
  if (_camera && _mainPlayer) world->GetCameraFollow(*_camera, _mainPlayer->SceneObject());
  // The pad is switched off as a whole; the steps give its buttons back one by one through
  // EnableButton.
  if (auto* pad = Controller::InputPlayerCtrl::Instance()) pad->EnableController(false);
  for (const auto& node : _enableUI) Show(node, true);
  engine::Handle<engine::Label> timer = _txtTimer;
  clock_.Start(*this, kClockSeconds, [timer](const std::string& text) {
    if (timer) timer->SetText(text);
  });
  // With tap false the second message follows by itself, without a press on the screen.
  Talk(
      "TUTORIAL_MGS_1", [this] { ShowMgs2(); }, false);
  ShowNodeOf(_btnSkip, true);
}

// --- The guide ------------------------------------------------------------

void UITutorial::Talk(const std::string& mgs, Action action, bool tap) {
  // talking_ stays set from the first letter until just before the message's action, the wait for
  // a tap included. A call that comes in between, such as ShowSkill from an enemy's hit, is queued
  // and not lost.
  if (talking_) {
    waiting_.push_back({mgs, std::move(action), tap});
    return;
  }
  IEMeiTalking(mgs, std::move(action), tap);
}

void UITutorial::IEMeiTalking(const std::string& mgs, Action action, bool tap) {
  talking_ = true;
  Show(_talkingContainer, true);
  PlayGuide(_skeleton.Get(), kGuideTalks);
  ShowNodeOf(_pressSreen, false);
  _txtMgs->SetText("");
  // Held in a member, so the text lives on while the letters are still coming after this call has
  // returned.
  message_ = Controller::StringDefine::GetTernTranslate(mgs);
  engine::Handle<engine::Label> text = _txtMgs;
  typing_.Type(
      *this, message_,
      [text](const std::string& shown) {
        if (text) text->SetText(engine::Label::Escape(shown));
      },
      [this, action = std::move(action), tap] {
        CallAfter(kAfterMessage, [this, action, tap] {
          PlayGuide(_skeleton.Get(), kGuideListens);
          if (tap) {
            WaitTap(action);
            return;
          }
          // Cleared before the action, so a Talk inside it starts at once and comes ahead of the
          // messages already waiting. TalkNext then finds talking_ set again and leaves the queue
          // alone.
          talking_ = false;
          if (action) action();
          TalkNext();
        });
      });
}

void UITutorial::TalkNext() {
  if (talking_ || waiting_.empty()) return;
  Waiting next = std::move(waiting_.front());
  waiting_.pop_front();
  IEMeiTalking(next.mgs, std::move(next.action), next.tap);
}

// The action must not be empty: OnClickPressCreen ignores a press without one, so talking_ would
// stay set and hold back the queue.
void UITutorial::WaitTap(Action action) {
  ShowNodeOf(_pressSreen, true);
  _onClickPressScreen = std::move(action);
}

void UITutorial::OnClickPressCreen() {
  // Empty while no message waits for a tap, so a second quick press does nothing.
  if (!_onClickPressScreen) return;
  // Taken out before it runs, so one message's action runs once, whatever it starts in turn.
  Action action = std::move(_onClickPressScreen);
  _onClickPressScreen = nullptr;
  talking_ = false;
  action();
  TalkNext();
}

void UITutorial::HidePanel() {
  Show(_talkingContainer, false);
  ShowNodeOf(_pressSreen, false);
}

// --- The steps ----------------------------------------------------------------

void UITutorial::ShowMgs2() {
  Talk("TUTORIAL_MGS_2", [this] { ShowMgs3(); });
}

void UITutorial::ShowMgs3() {
  Talk("TUTORIAL_MGS_3", [this] {
    HidePanel();
    if (_arrowMove && _arrowMove->Parent()) _arrowMove->Parent()->SetActive(true);
    // From here on Update measures the way to the arrow; being near it earlier does not count.
    _isTutorialMove = true;
    EnableButton(BUTTON::MOVE);
  });
}

void UITutorial::EnemyAppear() {
  // Made before the message, so the enemy already stands there while the guide speaks; the attack
  // button comes only with the tap.
  SpawnEnemy(kFirstEnemy, true);
  if (Controller::EntitiesMgr* world = Controller::EntitiesMgr::Instance())
    Controller::PlaceTutorialPool(*world, kEnemyHero);
  Talk("TUTORIAL_MGS_5", [this] {
    EnableButton(BUTTON::ATTACK);
    HidePanel();
  });
}

void UITutorial::ShowSkill() {
  // The enemies by the flag pass the same hit points as the first one and call this again; the
  // step runs once.
  if (_hasShowSkill) return;
  _hasShowSkill = true;
  Talk("TUTORIAL_MGS_5", [this] {
    EnableButton(BUTTON::SKILL_A);
    EnableButton(BUTTON::SKILL_B);
    HidePanel();
  });
}

void UITutorial::ShowFlag() {
  if (_hasShowFlag) return;
  // Set at once and not when the message ends, since SpawnEnemy reads it to tell the flag's
  // enemies from the first.
  _hasShowFlag = true;
  Talk("TUTORIAL_MGS_6", [this] { ShowMgs4(); });
}

void UITutorial::ShowMgs4() {
  // The numbers in the message keys do not give the order: this one comes after 6, and 7 comes
  // before 5.
  Talk("TUTORIAL_MGS_4", [this] {
    HidePanel();
    SpawnFlagAndEnemy();
    EnableButton(BUTTON::JUMP);
  });
}

void UITutorial::EnableButton(EnumDefine::BUTTON button) {
  if (auto* pad = Controller::InputPlayerCtrl::Instance()) pad->EnableAddButton(button);
}

BaseCharacters* UITutorial::SpawnEnemy(engine::Vec2 position, bool turned) {
  Controller::EntitiesMgr* world = Controller::EntitiesMgr::Instance();
  if (!world) return nullptr;
  int32_t actor = kFirstEnemyActor + static_cast<int32_t>(enemies_.size());
  Controller::EnemyTutorial* enemy = Controller::GetTutorialEnemy(*world, actor, kEnemyHero);
  if (!enemy) {
    engine::Log::Error(kTag, "an enemy could not be made");
    return nullptr;
  }
  auto record = HeroRecord("Enemy", position, 2, 3);
  record.CharacterType = kEnemyHero;
  enemy->SetupCharacter(record, 1);
  // Turned faces left, towards the player's side.
  enemy->UpdateRotation({turned ? -1.0f : 1.0f, 0});
  // The world's list supplies the shared owner; keeping it in enemies_ also moves the next actor
  // number on.
  for (const auto& [number, hero] : world->Players())
    if (hero.get() == enemy) {
      enemies_.push_back(hero);
      // Only enemies made after the flag step go here, and CheckCapture moves just these off the
      // field.
      if (_hasShowFlag) _listEnemy.push_back(hero);
    }
  return enemy;
}

void UITutorial::SpawnFlagAndEnemy() {
  if (Controller::EntitiesMgr* world = Controller::EntitiesMgr::Instance()) {
    _flagCtrl = Controller::GetFlag(*world);
    // Without a flag the capture still runs its course: SendCapture does nothing, and the end
    // panel comes by time alone.
    if (_flagCtrl)
      _flagCtrl->InitFlag(kFlagPlace.x, kFlagPlace.y, kFlagRadius);
    else
      engine::Log::Error(kTag, "the shared pool has no flag");
  }
  SpawnEnemy(kRightEnemy, true);
  SpawnEnemy(kLeftEnemy, false);
  _isCapture = true;
}

// --- Every frame ----------------------------------------------------------------

void UITutorial::Update() {
  if (_isTutorialMove) CheckWalking();
  if (_isCapture) CheckCapture();
}

void UITutorial::CheckWalking() {
  if (!_mainPlayer || !_mainPlayer->HasSceneObject() || !_arrowMove) return;
  engine::Vec2 from = _arrowMove->WorldPosition();
  engine::Vec2 to = _mainPlayer->Transform().WorldPosition();
  engine::Vec2 toward{to.x - from.x, to.y - from.y};
  float distance = std::hypot(toward.x, toward.y);
  // The arrow stretches from its own place to the hero, so its length is the way left. A hero 3 to
  // the right and 4 up makes it 5 long, turned by about 53 degrees.
  if (arrow_sprite_) arrow_sprite_->SetSize({distance, kArrowThickness});
  // At distance 0 there is no direction, so the last turn stays.
  if (distance > 0)
    _arrowMove->SetRotation(std::atan2(toward.y, toward.x) * 180.0f / std::numbers::pi_v<float>);
  if (distance >= kArrowReach) return;
  if (_arrowMove->Parent()) _arrowMove->Parent()->SetActive(false);
  // Cleared before Talk, or each later frame near the arrow would queue the message again.
  _isTutorialMove = false;
  Talk("TUTORIAL_MGS_7", [this] { EnemyAppear(); });
}

void UITutorial::CheckCapture() {
  _timeReady += static_cast<float>(engine::Clock::Current().DeltaTime());
  // The time since the flag's step counts on even while the hero has no body; only the ring's test
  // waits for both.
  if (_timeReady < kFlagReady || !_mainPlayer || !_mainPlayer->HasSceneObject()) return;
  engine::Vec2 at = _mainPlayer->Transform().WorldPosition();
  bool inside = std::hypot(at.x - kFlagPlace.x, at.y - kFlagPlace.y) < static_cast<float>(kFlagRadius);
  // Messages go out only when the hero crosses the ring's edge, not on each frame. Leaving drops
  // the time gathered: two seconds inside and one step out start the count at 0 again.
  if (inside != _inCircle) {
    _inCircle = inside;
    if (inside) {
      SendCapture(Controller::FlagCtrl::kTaking);
    } else {
      SendCapture(Controller::FlagCtrl::kBrokenOff);
      _timeCapture = 0;
    }
  }
  if (!inside) return;
  _timeCapture += static_cast<float>(engine::Clock::Current().DeltaTime());
  if (_timeCapture < kCaptureSeconds) return;
  SendCapture(Controller::FlagCtrl::kCaptured);
  // Stops Update from coming back here, so the capture and the end panel come once.
  _isCapture = false;
  for (const auto& enemy : _listEnemy)
    if (enemy->HasSceneObject()) enemy->Transform().SetWorldPosition(kEnemiesGone);
  Show(_objEndGame, true);
}

void UITutorial::SendCapture(int state) {
  if (!_flagCtrl) return;
  // Fills the push message that the flag reads and hands it over by a plain call.
  GameProtocol::GAM::GAM26_Push capture;
  capture.ActorNr = kCapturerActor;
  capture.CharacterType = 0;
  capture.Nickname = kCapturerName;
  capture.TotalTime = kCaptureMilliseconds;
  capture.State = static_cast<uint8_t>(state);
  _flagCtrl->UpdateFlag(capture);
}

// --- Buttons ------------------------------------------------------------------

void UITutorial::ShowChat(const std::string& mgs) {
  // A bubble asked for before the hero is made, or once its body is gone, is dropped.
  if (_mainPlayer && _mainPlayer->HasSceneObject()) _mainPlayer->QuickChat(mgs);
}

void UITutorial::OnClickQuitToLobby() {
  // The loader is a hook that may be unset; then the press only leaves a warning and the tutorial
  // goes on.
  auto& load = framework::FrameworkHooks::Current().load_scene;
  if (load)
    load("Lobby");
  else
    engine::Log::Warning(kTag, "no scene loader to go back to the lobby");
}

// Null until the intro has made the hero.
BaseCharacters* UITutorial::MainPlayer() const { return _mainPlayer.get(); }

}  // namespace Ravok::UI
