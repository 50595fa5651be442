#pragma once
// Pop-in and pop-out of panels and alert boxes: a panel swells to 1.2 of its
// size and settles back, 0.1 s each way. The pop-in alert takes its text and
// action on every show.
#include <functional>
#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace framework::zr {

class Util {
 public:
  // Shows `t` and pops it in; `cb` runs as it starts to settle, 0.1 s in.
  static void ShowPopup(engine::Node& t, std::function<void()> cb = {});
  // Pops `t` and hides it at the end, 0.2 s in, then runs `cb`.
  static void HidePopup(engine::Node& t, std::function<void()> cb = {});
  // ShowPopup, with `txt` on `text` at once.
  static void ShowAlert(engine::Node& panel, engine::Label& text, const std::string& txt,
                        std::function<void()> cb = {});
  // HidePopup; the text is emptied once the panel is hidden, then `cb` runs.
  static void HideAlert(engine::Node& panel, engine::Label& text, std::function<void()> cb = {});
  static void HideAllChildInParent(engine::Node& parent);
};

}  // namespace framework::zr
