#pragma once
// Where a shot or a skill leaves from and which way it flies, as the heroes'
// rows name them: from the gun tip, the body or a bone of its own; along the
// raw stick (its length kept), the stick made unit, the hero's facing, or a
// fixed angle.
#include <cstdint>
#include <string_view>

#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

class AnimCtrl;

enum class Origin : uint8_t { GunTip, Body, Bone };
enum class Heading : uint8_t { RawStick, NormalisedStick, Facing, Angle };

// `facing` is the hero's right axis; `degrees` counts from the x axis.
engine::Vec2 HeadingOf(Heading heading, engine::Vec2 stick, engine::Vec2 facing, float degrees = 0);
// `bone` names the bone for Origin::Bone; the body is the hero's node.
engine::Vec2 OriginOf(Origin origin, const AnimCtrl& animation, const engine::Node& body,
                      std::string_view bone = {});

}  // namespace Ravok::Controller
