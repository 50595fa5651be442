#pragma once
// Group settings for a node and everything below it: an alpha that
// multiplies the alpha of every graphic in the group (nested groups
// multiply), whether the group's widgets take input, and whether its
// graphics catch the pointer at all. The renderer and the event system read
// these while they walk the tree; the component itself does nothing a frame.
//
// In a layout: <component type="CanvasGroup" alpha="0" interactable="false"/>
#include "engine/scene/binder.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  QC_COMPONENT(CanvasGroup)

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
  // False: buttons, fields and toggles below ignore presses (they may still
  // block the pointer from what lies behind).
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // False: the pointer passes through the group's graphics to what is behind.
  bool BlocksPointer() const { return blocks_pointer_; }
  void SetBlocksPointer(bool blocks) { blocks_pointer_ = blocks; }

  void Bind(Binder& binder) override {
    binder.Field("alpha", alpha_)
        .Field("interactable", interactable_)
        .Field("blocks-pointer", blocks_pointer_);
    SetAlpha(alpha_);
  }

 private:
  float alpha_ = 1;  // 0-1
  bool interactable_ = true;
  bool blocks_pointer_ = true;
};

}  // namespace engine
