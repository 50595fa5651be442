#pragma once
// Where a point of the window lies on a plane of the world in front of the
// camera: a popup that the finger drags follows it there.
#include "engine/scene/math.h"

namespace engine {
class Camera;
}

namespace lobby {

class extensionMethod {
 public:
  // The point where the camera's ray through `screenPosition` (window
  // pixels, y down) meets the plane z = `zPos` (world units), facing the
  // camera. The camera stands at a negative z and looks along +z; a plane at
  // or behind it is never met, and the point of that plane straight ahead
  // of the camera comes back.
  static engine::Vec3 ScreenPointToWoldOnPlane(const engine::Camera& cam, engine::Vec2 screenPosition,
                                               float zPos);
};

}  // namespace lobby
