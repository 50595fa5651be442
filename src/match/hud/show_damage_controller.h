#pragma once
// Floating damage and heal numbers over the heroes. Keeps kCopies numbers
// made from its template; each shows for kShowSeconds (its animator's
// "showdamage" makes it rise and fade), then goes back to the free queue. A
// burst beyond kCopies drops the rest.
// The node should stretch over its canvas: numbers are placed where the
// main camera sees the world point.
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Ravok::Controller {

class ShowDamageController : public engine::Component {
 public:
  QC_COMPONENT(ShowDamageController)
  static constexpr int kCopies = 35;
  static constexpr float kShowSeconds = 2;

  // World units; `ally` says the hero is on the local player's team.
  void ShowDamage(float position_x, float position_y, bool ally, float dame);
  int Shown() const { return static_cast<int>(shown_.size()); }

  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Number {
    engine::Handle<engine::Node> node;
    float age = 0;  // seconds shown
  };
  engine::Vec2 CanvasPoint(engine::Vec2 world) const;

  engine::Handle<engine::Node> _prfDamage;
  std::deque<engine::Handle<engine::Node>> _queueDamage;
  std::vector<Number> shown_;
};

}  // namespace Ravok::Controller
