#pragma once
// Easing curves: how a tween or an animation track moves from its start (0)
// to its end (1) over its time. Every curve gives exactly 0 at the start and
// exactly 1 at the end; the Back and Elastic curves overshoot on the way, and
// that overshoot is not clamped (a popup grows past its size and settles).
#include <optional>
#include <string_view>

namespace engine {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, InBack, OutBack, InOutBack, OutBounce, OutElastic };

// The curve's value at `t` (0-1; clamped).
float Eased(Ease ease, float t);
// By its name as written in data: "OutBack".
std::optional<Ease> EaseByName(std::string_view name);

}  // namespace engine
