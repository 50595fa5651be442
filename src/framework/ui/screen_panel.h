#pragma once
// What the screen manager asks of a full-screen panel of the lobby. The
// lobby's panel base implements it on a component; the manager calls these
// and the panel shows or hides itself.
#include <any>
#include <optional>
#include <vector>

namespace framework {

// The arguments of a show request, agreed between caller and panel (the
// shop's tab, say); none is not the same as an empty list.
using ScreenData = std::optional<std::vector<std::any>>;

class ScreenPanel {
 public:
  virtual ~ScreenPanel() = default;
  // Registers the panel with the live manager under its screen id.
  virtual void RegisterScreen() = 0;
  // The panel became, or again is, the top of the stack.
  virtual void OnActivated(const ScreenData& data) = 0;
  // The panel stopped being the top.
  virtual void OnDeactivated() = 0;
};

}  // namespace framework
