/*
 * Shows damage numbers from a fixed set of clones made in Awake. A usable clone is either hidden
 * in _queueDamage or visible in shown_ with its age; ShowDamage moves one from the first to the
 * second, and Update moves it back when its time is up. Text and tint come from HudRules, while
 * this class decides place and colour.
 */
#include "match/hud/show_damage_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/ui/label.h"

#include "match/hud/hud_rules.h"

namespace Ravok::Controller {
namespace {

const engine::Color kGray{0.77F, 0.73F, 0.73F, 1};
const engine::Color kRed{0.71F, 0.2F, 0.2F, 1};
const engine::Color kGreen{0.25F, 0.78F, 0.23F, 1};
constexpr float kSpread = 0.5F;       // world units either side
constexpr float kFootMargin = 24.0F;  // design pixels between a number and the screen's foot

}  // namespace

void ShowDamageController::Bind(engine::Binder& binder) { binder.Bind("prfDamage", _prfDamage); }

void ShowDamageController::Awake() {
  // The template is hidden and never enters the queue; only its clones are shown.
  _prfDamage->SetActive(false);
  for (int i = 0; i < kCopies; ++i) {
    engine::Node& copy = engine::LayoutLoader::Clone(*_prfDamage, GetNode());
    copy.SetActive(false);
    _queueDamage.emplace_back(&copy);
  }
}

// Gives a point measured from the canvas centre, where the camera looks. With a canvas 1080 high
// and a half height of 5.4, one world unit is 100 pixels, so a point 2 units right of the camera
// lands at x = 200.
engine::Vec2 ShowDamageController::CanvasPoint(engine::Vec2 world) const {
  const engine::Camera* camera = engine::Camera::Main();
  // The check also keeps a zero half height out of the division below; the result is then the
  // canvas centre.
  if (camera == nullptr || camera->HalfHeight() <= 0) return {};
  // The canvas keeps square pixels, so one scale serves both axes.
  const float design_per_unit = GetNode().LocalRect().height / 2 / camera->HalfHeight();
  const engine::Vec2 offset = world - camera->Position();
  return {offset.x * design_per_unit, offset.y * design_per_unit};
}

void ShowDamageController::ShowDamage(float position_x, float position_y, bool ally, float dame) {
  if (_queueDamage.empty()) return;
  engine::Handle<engine::Node> node = _queueDamage.front();
  _queueDamage.pop_front();
  auto* label = node ? node->GetComponentInChildren<engine::Label>(true) : nullptr;
  if (!label) return;
  // Added in world units before the conversion, so hits on one spot scatter by up to half a unit
  // whatever the camera's zoom.
  const float spread = engine::RandomSource::Game().Range(-kSpread, kSpread);
  // A hero below the screen's foot (one that fell off the map) has its
  // number at the foot, whole, rather than cut by the screen's edge.
  engine::Vec2 at = CanvasPoint({position_x + spread, position_y});
  // The lowest centre that keeps the number whole. For a canvas 1080 high and a number 60 high it
  // is -540 + 30 + 24 = -486.
  const float foot = -GetNode().LocalRect().height / 2 + node->LocalRect().height / 2 + kFootMargin;
  at.y = std::max(at.y, foot);
  node->SetAnchoredPosition(at);
  const HudRules::DamageLook look = HudRules::DamageText(ally, dame);
  label->SetText(look.text);
  switch (look.tint) {
    case HudRules::DamageLook::Tint::Gray: label->SetColor(kGray); break;
    case HudRules::DamageLook::Tint::Green: label->SetColor(kGreen); break;
    case HudRules::DamageLook::Tint::Red: label->SetColor(kRed); break;
  }
  node->SetActive(true);
  node->SetAsLastSibling();
  if (auto* animator = node->GetComponent<engine::Animator>()) animator->SetTrigger("showdamage");
  shown_.push_back({node, 0});
}

void ShowDamageController::Update() {
  const float step = engine::Clock::Current().DeltaTime();
  // The iterator advances only when nothing was erased, since erase already returns the next
  // entry.
  for (auto it = shown_.begin(); it != shown_.end();) {
    it->age += step;
    // A node destroyed elsewhere is forgotten and not queued again, which leaves one number fewer
    // for later bursts.
    if (!it->node) {
      it = shown_.erase(it);
      continue;
    }
    // Hidden before it is queued, because free nodes are expected to be inactive. It joins at the
    // back, so the node that has rested longest is used next.
    if (it->age >= kShowSeconds) {
      it->node->SetActive(false);
      _queueDamage.push_back(it->node);
      it = shown_.erase(it);
      continue;
    }
    ++it;
  }
}

}  // namespace Ravok::Controller
