#include "lobby/popups/popup_motion.h"

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/scene/node.h"

namespace lobby {
namespace {

constexpr float kGrowSeconds = 0.2f;

}  // namespace

void GrowPopupIn(engine::Node* background, engine::Node& panel) {
  if (background) background->SetActive(true);
  panel.SetActive(true);
  engine::Tweens::Kill(panel);
  panel.SetScale(0);
  engine::Tween::Scale(panel, 1.0f, kGrowSeconds).Ease(engine::Ease::OutBack);
}

void ShrinkPopupOut(engine::Node* background, engine::Node& panel) {
  engine::Tweens::Kill(panel);
  panel.SetScale(0);
  if (background) background->SetActive(false);
}

}  // namespace lobby
