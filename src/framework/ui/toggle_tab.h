#pragma once
// A tab made of a toggle: while on, its background shows, its name turns
// dark and its content page shows; while off, only its pale name shows.
//
// In a layout, on a <toggle> inside a <toggle-group>:
//   <component type="ToggleTab" background="bg" content="Page"/>
// with the toggle's on-change="ToggleTab.OnToggleChange".
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace framework {

class ToggleTab : public engine::Component {
 public:
  QC_COMPONENT(ToggleTab)

  // Reads the toggle's state, whatever `toggle` says.
  void OnToggleChange(bool toggle);

  void Bind(engine::Binder& binder) override;

 private:
  engine::Handle<engine::Image> imgBackground;
  engine::Handle<engine::Label> txtTabName;
  engine::Handle<engine::Toggle> myToggle;
  engine::Handle<engine::Node> myContent;
  std::string background_, content_;
};

}  // namespace framework
