#pragma once
// The tutorial scene's script (scenes/Tutorial.xml): it teaches the
// controls step by step on a match world of its own, with no server. The
// camera sweeps over the map; a guide types her messages, each waiting for
// a tap; the player walks to an arrow, shoots an enemy down, tries both
// skills, and takes a flag against two more enemies, fed with capture
// messages made here. A clock counts five minutes (only a display), the
// skip button leaves at any step after the intro, and the end panel goes
// back to the lobby. Nothing is stored and nothing is sent.
//
// The steps, each started by the one before it, a tap, the walking check
// or the first enemy's hit points:
//   0 intro ends  "TUTORIAL_MGS_1", then step 1 at once
//   1             "TUTORIAL_MGS_2"; tap: step 2
//   2             "TUTORIAL_MGS_3"; tap: the arrow shows, moving is allowed
//   3 at arrow    "TUTORIAL_MGS_7"; tap: the enemy appears (step 4)
//   4             "TUTORIAL_MGS_5"; tap: shooting is allowed
//   5 enemy 200HP "TUTORIAL_MGS_5"; tap: both skills are allowed
//   6 enemy dies  "TUTORIAL_MGS_6"; tap: step 7
//   7             "TUTORIAL_MGS_4"; tap: the flag and two enemies, jumping is allowed
// A message that comes while another waits for its tap is shown after that
// tap, so no step's tap action is lost.
//
// On the canvas node over the tutorial's widgets; the world's camera, arrow
// group ("ArrowGroup" with its sprite "arrowMove") and entity world are
// found in the scene. Attribute `enable-ui`: names of the widgets shown
// after the intro (the pad among them), separated by spaces.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/routine.h"
#include "framework/core/countdown.h"
#include "framework/core/instance_slot.h"
#include "framework/core/timed_sequence.h"
#include "framework/data/enum_define.h"

namespace engine {
class Button;
class Label;
class Node;
class SkeletonGraphic;
class SpriteRenderer;
}  // namespace engine
namespace Ravok::Controller {
class BaseCharacters;
class FlagCtrl;
}  // namespace Ravok::Controller

namespace Ravok::UI {

class UITutorial : public engine::Component {
 public:
  QC_COMPONENT(UITutorial)
  using Action = std::function<void()>;

  // The clock's length, seconds.
  static constexpr int kClockSeconds = 300;
  // The intro: the sweep's start and end x and depth, the overview's depth,
  // the play depth, and how long each part lasts, seconds.
  static constexpr float kSweepFromX = -11, kSweepToX = 11, kSweepZ = -7;
  static constexpr float kOverviewZ = -14, kPlayZ = -10;
  static constexpr double kSweepSeconds = 3, kOverviewSeconds = 2, kZoomSeconds = 1, kZoomHold = 1.5,
                          kPlayerHold = 1.5;
  // After a message's last character the guide waits this long, seconds.
  static constexpr double kAfterMessage = 1;
  // The player and its record.
  static constexpr engine::Vec2 kPlayerSpawn{0, 5};
  static constexpr int kHeroHP = 300;
  // The walking step ends this near the arrow, units; the arrow is this thick.
  static constexpr float kArrowReach = 0.5f, kArrowThickness = 0.34f;
  // The first enemy, the flag-step enemies, where the fallen wait, and the
  // place of the shots' pool.
  static constexpr engine::Vec2 kFirstEnemy{1.75f, 1}, kRightEnemy{3.8f, 3.1f}, kLeftEnemy{-5.4f, 3.1f};
  static constexpr engine::Vec2 kEnemiesGone{100, 0};
  // The flag: its place and circle, the lock before a capture counts, and
  // the capture's length, seconds (its message says milliseconds).
  static constexpr engine::Vec2 kFlagPlace{-0.5f, 1};
  static constexpr int kFlagRadius = 3;
  static constexpr float kFlagReady = 5, kCaptureSeconds = 5;
  static constexpr int kCaptureMilliseconds = 5000;
  // What the capture messages say of the capturer.
  static constexpr int kCapturerActor = 1;
  static constexpr const char* kCapturerName = "New Player";

  // The script of the live tutorial scene, or none.
  static UITutorial* Instance() { return Slot().Get(); }

  // The first enemy's calls: at 200 HP (step 5) and at its death (step 6),
  // each only once.
  void ShowSkill();
  void ShowFlag();
  // `mgs` as the tutorial player's speech bubble, when there is a player.
  void ShowChat(const std::string& mgs);
  // The tap area's press: runs the step's tap action when one is set.
  void OnClickPressCreen();
  // The end panel's and the skip button's press: the lobby, at once.
  void OnClickQuitToLobby();

  // --- What the tutorial shows, for the tests and the driver.
  Controller::BaseCharacters* MainPlayer() const;
  const std::vector<std::shared_ptr<Controller::BaseCharacters>>& Enemies() const { return enemies_; }
  bool WalkingStep() const { return _isTutorialMove; }
  bool CaptureStep() const { return _isCapture; }
  float CaptureTime() const { return _timeCapture; }
  bool InCircle() const { return _inCircle; }
  bool WaitsForTap() const { return static_cast<bool>(_onClickPressScreen); }
  Controller::FlagCtrl* Flag() const { return _flagCtrl.get(); }
  const std::string& Message() const { return message_; }

 protected:
  void Bind(engine::Binder& binder) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static framework::InstanceSlot<UITutorial>& Slot();

  engine::Routine IEZoomInCamera();
  // Types the text of the term `mgs`; a second after the last character
  // the next tap runs `action` (with `tap`), or `action` runs at once.
  void IEMeiTalking(const std::string& mgs, Action action, bool tap);
  // The same, or later when another message is still on: after its tap.
  void Talk(const std::string& mgs, Action action, bool tap = true);
  void TalkNext();
  // The next tap runs `action`.
  void WaitTap(Action action);
  void HidePanel();
  void ShowMgs2();
  void ShowMgs3();
  void EnemyAppear();
  void ShowMgs4();
  void SpawnFlagAndEnemy();
  Controller::BaseCharacters* SpawnEnemy(engine::Vec2 position, bool turned);
  void CheckWalking();
  void CheckCapture();
  void SendCapture(int state);
  void EnableButton(Controller::EnumDefine::BUTTON button);

  std::vector<std::string> enable_ui_names_;
  engine::Handle<engine::Node> _camera;
  std::vector<engine::Handle<engine::Node>> _enableUI;
  engine::Handle<engine::Node> _talkingContainer;
  engine::Handle<engine::Label> _txtMgs, _txtTimer;
  engine::Handle<engine::Button> _pressSreen;
  engine::Handle<engine::Node> _arrowMove;
  engine::Handle<engine::SpriteRenderer> arrow_sprite_;
  engine::Handle<engine::SkeletonGraphic> _skeleton;
  engine::Handle<engine::Node> _objEndGame;
  engine::Handle<engine::Button> _btnQuitLobby, _btnSkip;
  std::shared_ptr<Controller::BaseCharacters> _mainPlayer;
  bool _isTutorialMove = false;
  bool _isCapture = false;
  bool _inCircle = false;
  std::shared_ptr<Controller::FlagCtrl> _flagCtrl;
  float _timeCapture = 0;
  float _timeReady = 0;
  Action _onClickPressScreen;
  std::vector<std::shared_ptr<Controller::BaseCharacters>> _listEnemy;
  bool _hasShowSkill = false, _hasShowFlag = false;

  // Every enemy made, the first one included.
  std::vector<std::shared_ptr<Controller::BaseCharacters>> enemies_;
  // The guide's message being typed or waiting for its tap, and those
  // that came meanwhile.
  bool talking_ = false;
  struct Waiting {
    std::string mgs;
    Action action;
    bool tap = true;
  };
  std::deque<Waiting> waiting_;
  std::string message_;
  framework::TimedSequence typing_;
  framework::Countdown clock_;
};

}  // namespace Ravok::UI
