#pragma once
// A small server panel: connect (which only shows the overlay and disables
// itself; it starts no connection) and exit, which quits the game while
// nobody counts as signed in. Layout names: btnConnect, btnExit.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
}

namespace entry {

class SelectServerPanelScript : public engine::Component {
 public:
  QC_COMPONENT(SelectServerPanelScript)
  void Bind(engine::Binder& binder) override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Button> btnConnect, btnExit;
};

}  // namespace entry
