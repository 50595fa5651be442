#include "match/world/camera_follower.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/services/preferences.h"

namespace Ravok::Controller {
namespace {

// The stages played upward rather than across.
bool IsVerticalStage(int stage) { return stage >= 21 && stage <= 30; }

}  // namespace

CameraFollower::CameraFollower(engine::Node& camera, engine::Node& target)
    : BaseCtrl(camera), _mainPlayer(&target) {}

void CameraFollower::SetLimit(float min_x, float max_x) {
  _min_X = min_x;
  _max_X = max_x;
  SceneObject().SetWorldPosition({min_x, 0});
  if (IsVerticalStage(engine::Preferences::Player().GetInt("StageID", 0))) {
    _lockY = false;
    _min_Y = 0;
    _max_Y = 7;
  } else {
    _lockY = true;
  }
  // Half the width seen on the play plane, plus a margin: the edge markers
  // sit just outside the view.
  engine::Node& camera = SceneObject();
  auto* view = camera.GetComponent<engine::Camera>();
  float field_of_view = view ? view->FieldOfView() : engine::Camera::kDefaultFieldOfView;
  float aspect = view ? view->Aspect() : 16.0f / 9.0f;
  float half_angle = field_of_view * std::numbers::pi_v<float> / 360.0f;
  float edge = std::tan(half_angle) * 20.0f * aspect * 0.5f + 0.2f;
  if (camera.ChildCount() > 0) camera.Child(0).SetLocalPosition({-edge, 0});
  if (camera.ChildCount() > 1) camera.Child(1).SetLocalPosition({edge, 0});
}

engine::Vec2 CameraFollower::Goal(engine::Vec2 target) const {
  // The limits are a 16:9 view's. A narrower screen sees less to each side,
  // so the camera goes as much further out (a wider one as much less): the
  // map's edges stay at the screen's edges and a hero there stays in view.
  float spare = 0;
  if (HasSceneObject())
    if (const auto* view = SceneObject().GetComponent<engine::Camera>())
      spare = view->HalfHeight() * (kDesignAspect - view->Aspect());
  float min_x = _min_X - spare, max_x = _max_X + spare;
  if (min_x > max_x) min_x = max_x = (min_x + max_x) / 2;
  return {std::clamp(target.x, min_x, max_x), _lockY ? 0.0f : std::clamp(target.y, _min_Y, _max_Y)};
}

void CameraFollower::OnUpdate() {
  if (_ignoreFollow || !_mainPlayer || !HasSceneObject()) return;
  engine::Node& camera = SceneObject();
  engine::Vec2 from = camera.WorldPosition();
  engine::Vec2 goal = Goal(_mainPlayer->WorldPosition());
  // The camera's depth is its own (the Camera component's); only the plane
  // position follows.
  float share =
      std::clamp(static_cast<float>(engine::Clock::Current().DeltaTime()) * kFollowRate, 0.0f, 1.0f);
  camera.SetWorldPosition(from + (goal - from) * share);
}

}  // namespace Ravok::Controller
