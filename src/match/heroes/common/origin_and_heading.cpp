/*
 * Turns a row's choice of heading and origin into a world vector and a world point.
 */
#include "match/heroes/common/origin_and_heading.h"

#include "match/character/anim_ctrl.h"
#include "match/rules/volley.h"

namespace Ravok::Controller {

engine::Vec2 HeadingOf(Heading heading, engine::Vec2 stick, engine::Vec2 facing, float degrees) {
  switch (heading) {
    case Heading::RawStick: return stick;
    case Heading::NormalisedStick: return match::Normalised(stick);
    case Heading::Facing: return facing;
    // Turns the x axis by `degrees`; stick and facing play no part.
    case Heading::Angle: return match::Turned({1, 0}, degrees);
  }
  // Reached only by a value outside the enum, which is read as the raw stick.
  return stick;
}

engine::Vec2 OriginOf(Origin origin, const AnimCtrl& animation, const engine::Node& body,
                      std::string_view bone) {
  switch (origin) {
    case Origin::GunTip: return animation.GunTipPoint();
    case Origin::Body: return body.WorldPosition();
    case Origin::Bone: return animation.GunTipPoint(bone);
  }
  // An origin outside the enum falls back to the body.
  return body.WorldPosition();
}

}  // namespace Ravok::Controller
