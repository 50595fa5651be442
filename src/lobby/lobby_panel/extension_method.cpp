#include "lobby/lobby_panel/extension_method.h"

#include "engine/render/camera.h"

namespace lobby {

engine::Vec3 extensionMethod::ScreenPointToWoldOnPlane(const engine::Camera& cam, engine::Vec2 screenPosition,
                                                       float zPos) {
  const engine::Vec2 eye = cam.Position();
  const float eye_z = cam.Z();
  if (eye_z >= 0 || zPos <= eye_z) return {eye.x, eye.y, zPos};
  // The camera draws the plane z = 0; the ray from the eye through that
  // point travels on, in proportion to its depth, to the plane asked for.
  const engine::Vec2 on_drawn_plane = cam.ScreenToWorld(screenPosition);
  const float reach = (zPos - eye_z) / (0 - eye_z);
  const engine::Vec2 point = eye + (on_drawn_plane - eye) * reach;
  return {point.x, point.y, zPos};
}

}  // namespace lobby
