#pragma once
// The view of the world: a perspective camera at depth `Z` (negative, in
// front of the plane z = 0) looking along +z with a vertical field of view.
// Everything the game puts in the world lies on that plane, so the camera is
// drawn as the equivalent flat view: it shows HalfHeight() units above and
// below its node's position, and as much to the sides as the window's shape
// allows. Nodes below the camera's node travel with it.
//
// The display draws world objects through the first enabled camera (UI
// canvases keep their own view). Without a camera the world is drawn with
// the canvas view.
#include "engine/anim/tween.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Camera : public Component {
 public:
  QC_COMPONENT(Camera)
  static constexpr float kDefaultZ = -10;
  static constexpr float kDefaultFieldOfView = 60;  // degrees

  float Z() const { return z_; }  // world units; the plane seen is at z = 0
  void SetZ(float z) { z_ = z; }
  float FieldOfView() const { return field_of_view_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { field_of_view_ = degrees; }
  // Narrows or widens the view over time (a boss's entrance); ends with the camera.
  Tween TweenFieldOfView(float degrees, float seconds);
  // Units from the centre to the top edge of the screen: |z| * tan(fov / 2).
  float HalfHeight() const;
  // Window width over height, as last drawn (16:9 until then).
  float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
  Vec2 Position() const;  // the node's world position

  // The view for a window of this size; remembers the size for the conversions below.
  View ViewFor(int width, int height);
  // World units to window pixels (y down) and back, for the last window size.
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 pixels) const;

  // The first enabled camera of the loaded scenes, or nullptr.
  static Camera* Main();

 private:
  View CurrentView() const;
  float z_ = kDefaultZ;
  float field_of_view_ = kDefaultFieldOfView;
  int width_ = 1920, height_ = 1080;  // window pixels
};

}  // namespace engine
