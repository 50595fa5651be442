/*
 * Plays two-step scale tweens on a panel and chains the callbacks to their completion, so each
 * call returns before the animation ends. The alert pair wraps the popup pair and adds the label's
 * text. The completion lambdas hold handles, since a panel or label may be destroyed while a tween
 * runs.
 */
#include "framework/ui/zr_util.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace framework::zr {
namespace {

constexpr float kSwell = 1.2f;
constexpr float kStepSeconds = 0.1f;

}  // namespace

void Util::ShowPopup(engine::Node& t, std::function<void()> cb) {
  t.SetActive(true);
  // Starts from full size even if an earlier tween was left part way.
  t.SetScale(1);
  engine::Handle<engine::Node> panel(&t);
  engine::Tween::Scale(t, kSwell, kStepSeconds).OnComplete([panel, cb = std::move(cb)] {
    if (panel) engine::Tween::Scale(*panel, 1.0f, kStepSeconds);
    if (cb) cb();
  });
}

void Util::HidePopup(engine::Node& t, std::function<void()> cb) {
  t.SetScale(1);
  engine::Handle<engine::Node> panel(&t);
  engine::Tween::Scale(t, kSwell, kStepSeconds).OnComplete([panel, cb = std::move(cb)] {
    // If the panel is gone when the swell completes, the chain ends without running cb; in the
    // settling step cb runs either way.
    if (!panel) return;
    engine::Tween::Scale(*panel, 1.0f, kStepSeconds).OnComplete([panel, cb] {
      if (panel) panel->SetActive(false);
      if (cb) cb();
    });
  });
}

void Util::ShowAlert(engine::Node& panel, engine::Label& text, const std::string& txt,
                     std::function<void()> cb) {
  ShowPopup(panel, std::move(cb));
  text.SetText(txt);
}

void Util::HideAlert(engine::Node& panel, engine::Label& text, std::function<void()> cb) {
  engine::Handle<engine::Label> label(&text);
  HidePopup(panel, [label, cb = std::move(cb)] {
    if (label) label->SetText("");
    if (cb) cb();
  });
}

void Util::HideAllChildInParent(engine::Node& parent) {
  for (const auto& child : parent.Children()) child->SetActive(false);
}

}  // namespace framework::zr
