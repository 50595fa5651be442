#pragma once
// The capture flag on the map: its unlock countdown, the capture ring that
// empties over the capturer's time, the capturer's name and hero picture,
// and the border of the capture circle. It only shows what the server says
// (a flag placed, then who is taking it); the server decides the rest.
//
// The pooled flag object (GeneralPools key FLAG) has the children "border"
// (a picture that covers a radius of kBorderRadius at scale 1) and "infor",
// the capture display: "bgCapture/CountTime" (a line drawn as the ring),
// "MaskIcon/Icon" (lock, unlock or hero picture) and a text. A flag made
// again from a copy that an interrupted capture left hidden shows again:
// InitFlag puts the display and the ring back as the template has them.
// The display stands kDisplayRise over the flag's feet with its text above
// it, or under the flag's feet with its text below while the view shows the
// flag so high that the display would be up behind the clock, the cards, the
// flag banner or the kill feed (or past the top of the screen).
//
// States of a capture push: 1 started (a new capturer restarts the ring; the
// same one changes nothing; a lock still counting here ends, since the server
// allows no capture during it), 2 broken off (display hidden, capturer
// forgotten), 3 captured (the flag goes), 4 a notice for the banner only.
#include <cstdint>
#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "match/world/base_ctrl.h"

namespace engine {
class Label;
class LineRenderer;
class Node;
class SpriteRenderer;
}  // namespace engine
namespace GameProtocol::GAM {
struct GAM26_Push;
}

namespace Ravok::Controller {

class BasePools;

class FlagCtrl : public BaseCtrl {
 public:
  static constexpr double kUnlockSeconds = 5;  // the server allows no capture before
  static constexpr float kBorderRadius = 1.25f;
  static constexpr std::int32_t kNoCapturer = -99;
  static constexpr std::uint8_t kTaking = 1, kBrokenOff = 2, kCaptured = 3;
  // How deep the HUD reaches into the view from its top, world units: the
  // cards, the clock and the flag banner under them across the width, and
  // the kill feed, deeper, in the band kFeedWidth wide at the right edge.
  // The display's top stays under that line. Without a camera the line is
  // the one of a camera at its highest (kHighestClearY).
  static constexpr float kHudDepth = 3.1f, kFeedDepth = 4.3f, kFeedWidth = 6.9f;
  static constexpr float kHighestClearY = 3.0f + 5.77f - kHudDepth;
  // Where the display's centre and its text stand, units over the flag's
  // feet (clear over the name and bar of a hero standing at the flag) and
  // over the display's centre; under the feet it hangs kDisplayDrop.
  static constexpr float kDisplayRise = 3.0f, kTextRise = 0.75f, kDisplayDrop = 1.2f;

  // `pool` takes the object back when the flag goes.
  FlagCtrl(engine::Node& body, BasePools& pool);

  void InitFlag(float x, float y, std::int32_t radius);
  void UpdateFlag(const GameProtocol::GAM::GAM26_Push& flag);
  // Forgets the capturer and leaves the entity world; the object goes back
  // to its pool.
  void DestroyMe();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  // What it shows, for the match view, the driver and the tests.
  std::int32_t Capturer() const { return _cacheID; }
  float RingFill() const { return ring_fill_; }
  double UnlockLeft() const { return _timeUnlock; }
  bool Locked() const { return locked_; }
  bool BorderShown() const;
  float BorderScale() const;
  bool DisplayShown() const;
  bool DisplayBelow() const { return display_below_; }
  const std::string& Text() const;
  const std::string& Picture() const;

 private:
  void SetRing(float fill);
  // Over or under the flag's feet, by where the view's top stands now;
  // `afresh` places it even where it already is (a new flag).
  void PlaceDisplay(bool afresh);
  void SetPicture(const std::string& sprite);

  engine::Handle<BasePools> pool_;
  engine::Handle<engine::Node> _container, _borderCicle;
  engine::Handle<engine::LineRenderer> _malProgress;
  engine::Handle<engine::SpriteRenderer> _sprAvatar;
  engine::Handle<engine::Label> _txtName;
  std::int32_t _cacheID = 0;
  double _timeCircle = 0;  // seconds left on the ring
  double _totalTime = 0;   // the capturer's whole time, seconds
  double _timeUnlock = -1;
  float ring_fill_ = 1;
  bool locked_ = true;
  bool display_below_ = false;
};

}  // namespace Ravok::Controller
