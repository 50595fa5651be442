#pragma once
// The base of the lobby's full-screen panels (shop, inventory, heroes, ...),
// which the screen manager shows one at a time by their id and stacks for the
// Back button. A panel registers with the live manager when it starts (none
// outside the lobby: it then stays unknown) and shows or hides itself in its
// two hooks.
#include <any>
#include <optional>
#include <vector>

#include "framework/core/base_view.h"
#include "framework/core/e_screen_name.h"

namespace framework {

// The arguments of a show request, agreed between caller and panel (the
// shop's tab, say); going back passes none, which differs from an empty list.
using ScreenArguments = std::optional<std::vector<std::any>>;

class BaseScreen : public BaseView {
 public:
  // The panel's key in the screen manager, from the layout's "screenName".
  EScreenName screenName = EScreenName::MAIN_LOBBY;

  // Registers with the live screen manager, if there is one.
  void RegisterScreen();
  // The names of the two panels' nodes, in the order people read names.
  virtual int CompareTo(const BaseScreen& other) const;
  // It is, or again is, the top of the stack.
  virtual void OnActivated(const ScreenArguments& /*data*/) {}
  // It stopped being the top.
  virtual void OnDeactivated() {}

  // Panels that bind widgets call this first.
  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInStart() override;
};

}  // namespace framework
