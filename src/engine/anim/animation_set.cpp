/*
 * Samples a keyframe track at a given time and finds states and parameters by name with a plain
 * search from the front.
 */
#include "engine/anim/animation_set.h"

namespace engine {

Vec2 AnimationSet::Track::ValueAt(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& next = keys[i];
    if (time >= next.time) continue;
    const Key& previous = keys[i - 1];
    float span = next.time - previous.time;
    // Keys 0=0.6 and 0.25=1 at time 0.1 give a progress of 0.4 before easing; with a linear ease
    // the value is 0.76.
    float progress = Eased(ease, span > 0 ? (time - previous.time) / span : 1);
    return LerpUnclamped(previous.value, next.value, progress);  // eases may overshoot
  }
  return keys.back().value;
}

int AnimationSet::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimationSet::ParameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
