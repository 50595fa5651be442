#pragma once
// A list entry that opens to its parent's height while its toggle is on and
// closes to its own content's height when off, over 0.3 s. TweenStart and
// TweenComplete are hooks for entries that do more around the move.
//
// In a layout, on a <toggle> in a <column>: <component type="AccodionItem"/>.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class LayoutElement;
class Toggle;
}  // namespace engine

namespace framework {

class AccodionItem : public engine::Component {
 public:
  QC_COMPONENT(AccodionItem)

  void OnValueChange(bool newValue);
  // Moves the preferred height to `newHeight` (-1: none).
  void TweenSize(int newHeight);

 protected:
  void Awake() override;
  virtual void TweenStart() {}
  virtual void TweenComplete() {}

 private:
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<engine::Node> parentRectTransform;
  engine::Handle<engine::LayoutElement> layoutElement;
};

}  // namespace framework
