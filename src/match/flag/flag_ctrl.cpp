#include "match/flag/flag_ctrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/data/config_loader.h"
#include "framework/data/string_define.h"
#include "match/hud/hud_rules.h"
#include "match/world/base_pools.h"
#include "match/world/entities_mgr.h"
#include "protocol/gam/gam_messages.h"

namespace Ravok::Controller {
namespace {

std::string InGamePicture(EnumDefine::InGame key) {
  const ConfigLoader* data = ConfigLoader::Instance();
  return data ? data->GetSpriteInGame(key) : std::string();
}

// The ring's radius in the display's units, and its points a full turn.
constexpr float kRingRadius = 0.363f;
constexpr int kRingPoints = 48;

// An arc from the top, clockwise, over `fill` of a turn; no points when empty.
std::vector<engine::Vec2> RingPoints(float fill) {
  std::vector<engine::Vec2> points;
  if (fill <= 0) return points;
  const int count = std::max(2, static_cast<int>(std::ceil(fill * kRingPoints)) + 1);
  for (int i = 0; i < count; ++i) {
    const double turn = fill * static_cast<double>(i) / (count - 1);
    const double angle = std::numbers::pi / 2 - turn * 2 * std::numbers::pi;
    points.push_back({static_cast<float>(kRingRadius * std::cos(angle)),
                      static_cast<float>(kRingRadius * std::sin(angle))});
  }
  return points;
}

// "Unlock 4.9" in the current language; the English wording when the term
// is missing or its blank is broken.
std::string UnlockText(double seconds) {
  constexpr std::string_view kKey = "MATCH_FLAG_UNLOCK";
  const std::string wording = StringDefine::GetTernTranslate(kKey);
  if (wording.find("{0}") != std::string::npos) {
    try {
      return fmt::format(fmt::runtime(wording), seconds);
    } catch (const fmt::format_error&) {
    }
  }
  return fmt::format("Unlock {}", seconds);
}

// The first text under the display, depth first.
engine::Label* FirstText(engine::Node& under) { return under.GetComponentInChildren<engine::Label>(true); }

// Half the display's height and a margin: how far its top stands over its centre.
constexpr float kDisplayReach = 0.6f;
// Half the width of the display's text, units.
constexpr float kDisplayHalfWidth = 1.0f;

}  // namespace

FlagCtrl::FlagCtrl(engine::Node& body, BasePools& pool) : BaseCtrl(body), pool_(&pool) {}

void FlagCtrl::OnCreate() {
  engine::Node& body = SceneObject();
  _container = body.Find("infor");
  _borderCicle = body.Find("border");
  if (_container) {
    if (engine::Node* ring = _container->Find("bgCapture/CountTime"))
      _malProgress = ring->GetComponent<engine::LineRenderer>();
    if (engine::Node* icon = _container->Find("MaskIcon/Icon"))
      _sprAvatar = icon->GetComponent<engine::SpriteRenderer>();
    _txtName = FirstText(*_container);
  }
  if (_txtName) {
    _txtName->SetLiteral(true);  // a nickname is drawn as it is
    _txtName->SetText("");
  }
}

void FlagCtrl::InitFlag(float x, float y, std::int32_t radius) {
  engine::Node& body = SceneObject();
  body.SetWorldPosition({x, y});
  if (_borderCicle) {
    _borderCicle->SetScale(static_cast<float>(radius) / kBorderRadius);
    _borderCicle->SetActive(false);
  }
  // As the template has them: a copy may come back hidden by a capture that
  // was broken off before its flag was replaced.
  if (_container) _container->SetScale(1);
  PlaceDisplay(true);
  _timeCircle = 0;
  _totalTime = 0;
  SetRing(1);
  _timeUnlock = kUnlockSeconds;
  locked_ = true;
  SetPicture(InGamePicture(EnumDefine::InGame::LOCK_FLAG));
}

void FlagCtrl::PlaceDisplay(bool afresh) {
  // Under the flag's feet, text below, when over the flag it would stand up
  // behind the HUD; back over it only once clearly free, so it never flickers.
  constexpr float kReturnMargin = 0.5f;
  float clear = kHighestClearY;
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const float right_edge = camera->Position().x + camera->HalfHeight() * camera->Aspect();
    const bool under_feed = Transform().WorldPosition().x + kDisplayHalfWidth > right_edge - kFeedWidth;
    clear = camera->Position().y + camera->HalfHeight() - (under_feed ? kFeedDepth : kHudDepth);
  }
  const float top = Transform().WorldPosition().y + kDisplayRise + kTextRise + kDisplayReach;
  const bool below = display_below_ && !afresh ? top > clear - kReturnMargin : top > clear;
  if (below == display_below_ && !afresh) return;
  display_below_ = below;
  if (_container) _container->SetLocalPosition({0, below ? -kDisplayDrop : kDisplayRise});
  if (_txtName) _txtName->GetNode().SetLocalPosition({0, below ? -kTextRise : kTextRise});
}

void FlagCtrl::OnUpdate() {
  PlaceDisplay(false);
  const double dt = engine::Clock::Current().DeltaTime();
  if (_timeCircle > 0) {
    _timeCircle -= dt;
    SetRing(HudRules::Fraction(static_cast<float>(_timeCircle), static_cast<float>(_totalTime)));
  }
  if (_timeUnlock >= 0) {
    _timeUnlock -= dt;
    if (_timeUnlock <= 0) {
      _timeUnlock = -1;  // idle from now on
      locked_ = false;
      SetPicture(InGamePicture(EnumDefine::InGame::UNLOCK_FLAG));
      if (_txtName) _txtName->SetText("");
      if (_borderCicle) _borderCicle->SetActive(true);
    } else if (_txtName) {
      // One decimal, halves to even.
      const double shown = std::nearbyint(_timeUnlock * 10) / 10;
      _txtName->SetText(UnlockText(shown));
    }
  }
}

void FlagCtrl::UpdateFlag(const GameProtocol::GAM::GAM26_Push& flag) {
  switch (flag.State) {
    case kCaptured: DestroyMe(); break;
    case kBrokenOff:
      _timeCircle = 0;
      if (_container) _container->SetScale(0);
      _cacheID = kNoCapturer;
      break;
    case kTaking: {
      if (flag.ActorNr == _cacheID) break;  // the same capturer: the ring runs on
      _cacheID = flag.ActorNr;
      // The server lets nobody start before the lock is over: a screen that
      // heard of the flag later and still counts down takes it as unlocked.
      _timeUnlock = -99;
      locked_ = false;
      _timeCircle = _totalTime = static_cast<double>(flag.TotalTime) / 1000.0;
      SetRing(_totalTime > 0 ? 1.f : 0.f);
      if (_txtName) _txtName->SetText(flag.Nickname.value_or(""));
      if (_container) _container->SetScale(1);
      if (const ConfigLoader* data = ConfigLoader::Instance())
        SetPicture(data->GetAvatarCharacter(static_cast<EnumDefine::CHARACTER>(flag.CharacterType)));
      break;
    }
    default: break;  // a notice is the banner's
  }
}

void FlagCtrl::DestroyMe() {
  _cacheID = kNoCapturer;
  if (auto* world = EntitiesMgr::Instance()) {
    world->RemoveEntity(*this);
  } else {
    Destroy();
  }
}

void FlagCtrl::OnDestroyed() {
  if (pool_ && HasSceneObject()) pool_->TakeOffToPool(SceneObject());
}

void FlagCtrl::SetRing(float fill) {
  ring_fill_ = fill;
  if (_malProgress) _malProgress->SetPoints(RingPoints(fill));
}

void FlagCtrl::SetPicture(const std::string& sprite) {
  if (_sprAvatar && !sprite.empty()) _sprAvatar->SetSprite(sprite);
}

bool FlagCtrl::BorderShown() const { return _borderCicle && _borderCicle->ActiveSelf(); }
float FlagCtrl::BorderScale() const { return _borderCicle ? _borderCicle->Scale().x : 0; }
bool FlagCtrl::DisplayShown() const { return _container && _container->Scale().x > 0; }

const std::string& FlagCtrl::Text() const {
  static const std::string none;
  return _txtName ? _txtName->Text() : none;
}

const std::string& FlagCtrl::Picture() const {
  static const std::string none;
  return _sprAvatar ? _sprAvatar->SpriteName() : none;
}

}  // namespace Ravok::Controller
