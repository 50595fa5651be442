/*
 * Turns depth and field of view into a flat View, which both drawing and the screen conversions
 * use. ViewFor stores the window size that later conversions rely on.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <numbers>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace engine {

float Camera::HalfHeight() const {
  // With the defaults, 10 * tan(30°) is about 5.77 units.
  return std::fabs(z_) * std::tan(field_of_view_ * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

Tween Camera::TweenFieldOfView(float degrees, float seconds) {
  return Tween::Float(
      *this, [this] { return field_of_view_; }, [this](float value) { field_of_view_ = value; }, degrees,
      seconds);
}

Vec2 Camera::Position() const { return HasNode() ? GetNode().WorldPosition() : Vec2{}; }

View Camera::CurrentView() const {
  View view;
  view.width = width_;
  view.height = height_;
  view.center = Position();
  float half = HalfHeight();
  // At 1080 pixels high, 540 / 5.77 is about 93.5; a zero half height falls back to 1 instead of
  // dividing by zero.
  view.pixels_per_unit = half > 0 ? height_ * 0.5f / half : 1;
  return view;
}

View Camera::ViewFor(int width, int height) {
  // An empty size is ignored, which keeps Aspect from dividing by zero.
  if (width > 0 && height > 0) width_ = width, height_ = height;
  return CurrentView();
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return CurrentView().ToPixels(world); }
Vec2 Camera::ScreenToWorld(Vec2 pixels) const { return CurrentView().ToWorld(pixels); }

Camera* Camera::Main() {
  if (!Runtime::Exists()) return nullptr;
  return Runtime::Current().FindFirst<Camera>();
}

}  // namespace engine
