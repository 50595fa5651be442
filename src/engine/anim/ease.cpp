/*
 * Turns linear progress into eased progress, one formula per curve. Eased handles the ends of the
 * range itself and then picks the formula, passing only OutBounce on to a helper. EaseByName is a
 * separate lookup from the text in data files to the enum. Nothing here keeps state.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;  // the customary overshoot: about 10% past the end
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola, each shifted so that it meets its neighbour at 1: at t = 1/2.75 the
// first gives 1 and the second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float kStrength = 7.5625f, kSpan = 2.75f;
  if (t < 1 / kSpan) return kStrength * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5f / kSpan;
    return kStrength * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kStrength * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kStrength * t * t + 0.984375f;
}

constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"Linear", Ease::Linear},       {"OutQuad", Ease::OutQuad},     {"InQuad", Ease::InQuad},
    {"InOutQuad", Ease::InOutQuad}, {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack}, {"OutBounce", Ease::OutBounce}, {"OutElastic", Ease::OutElastic},
};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // The formulas need not end exactly on 1: OutElastic would give about 1.0005 at t = 1.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InQuad: return t * t;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      float u = 2 * t;
      if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      u -= 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: {
      constexpr float kPeriod = 2 * std::numbers::pi_v<float> / 3;
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kPeriod) + 1;
    }
  }
  return t;
}

// The match is exact, including case.
std::optional<Ease> EaseByName(std::string_view name) {
  for (auto& [text, ease] : kNames)
    if (text == name) return ease;
  return std::nullopt;
}

}  // namespace engine
