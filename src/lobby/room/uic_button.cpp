#include "lobby/room/uic_button.h"

namespace lobby {

void UICButton::OnPointerDown(const engine::PointerEvent& /*event*/) {
  // A copy: the callback may replace itself.
  if (auto call = onDown) call();
}

void UICButton::OnPointerUp(const engine::PointerEvent& /*event*/) {
  if (auto call = onUp) call();
}

}  // namespace lobby
