#pragma once
// Overrides what layout groups read of a node: its minimum, preferred and
// flexible size on each axis, in the parent's units. A value of -1 (kNone)
// leaves that axis to the node's text, nested group or rectangle. Flexible
// sizes are weights: a group shares its spare room among the children in
// proportion to them. `ignore_layout` takes the node out of its group's
// flow, so it keeps the place and size it was given.
//
// Where the node has no text or group to ask, an axis left at -1 falls back
// to the node's own size as it was when a pass first measured it, not as a
// group has since driven it: so a preferred height set and later reset to -1
// (an accordion folding up) returns to the authored height.
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class LayoutElement : public Component {
 public:
  QC_COMPONENT(LayoutElement)
  static constexpr float kNone = -1;

  Vec2 Minimum() const { return minimum_; }
  Vec2 Preferred() const { return preferred_; }
  Vec2 Flexible() const { return flexible_; }
  float PreferredHeight() const { return preferred_.y; }
  float PreferredWidth() const { return preferred_.x; }
  void SetMinimum(Vec2 size);
  void SetPreferred(Vec2 size);
  void SetFlexible(Vec2 weights);
  void SetPreferredWidth(float width) { SetPreferred({width, preferred_.y}); }
  void SetPreferredHeight(float height) { SetPreferred({preferred_.x, height}); }
  bool IgnoreLayout() const { return ignore_layout_; }
  void SetIgnoreLayout(bool ignore);

  // The node's size when a pass first asked for it.
  Vec2 AuthoredSize() const;

  // Fields "minimum", "preferred", "flexible" ("w h"; -1 for none) and "ignore-layout".
  void Bind(Binder& binder) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 minimum_{kNone, kNone};
  Vec2 preferred_{kNone, kNone};
  Vec2 flexible_{kNone, kNone};
  bool ignore_layout_ = false;
  mutable std::optional<Vec2> authored_;
};

}  // namespace engine
