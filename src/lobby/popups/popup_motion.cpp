/*
 * Animates a popup in and out by scaling its panel and switching the shade node, which may be
 * null. The functions first kill the panel's running tweens, so that an unfinished motion cannot
 * fight the new one.
 */
#include "lobby/popups/popup_motion.h"

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/scene/node.h"

namespace lobby {

void GrowPopupIn(engine::Node* background, engine::Node& panel, float seconds) {
  if (background) background->SetActive(true);
  panel.SetActive(true);
  engine::Tweens::Kill(panel);
  panel.SetScale(0);
  engine::Tween::Scale(panel, 1.0f, seconds).Ease(engine::Ease::OutBack);
}

void ShrinkPopupOut(engine::Node* background, engine::Node& panel) {
  engine::Tweens::Kill(panel);
  panel.SetScale(0);
  if (background) background->SetActive(false);
}

void ShrinkPopupOutOver(engine::Node* background, engine::Node& panel, float seconds) {
  engine::Tweens::Kill(panel);
  // A handle, since the shade may be destroyed before the tween completes.
  engine::Handle<engine::Node> shade(background);
  engine::Tween::Scale(panel, 0.0f, seconds).Ease(engine::Ease::InBack).OnComplete([shade] {
    if (shade) shade->SetActive(false);
  });
}

}  // namespace lobby
