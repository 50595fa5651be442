#pragma once
// A tab button that shows whether it is the chosen tab: its picture (at
// the picture's own size), its label's colour, outline (only when not
// chosen), weight (bold when chosen) and case (upper when chosen, else
// first letter upper), and a dot for news.
//
// In a layout, on a <button> whose first child is its backdrop picture:
//   <component type="ButtonTab" off="ui/tab_off" on="ui/tab_on"
//              off-color="cream" on-color="ink" use-background="true"/>
// with an optional child "notice".
#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace framework {

class ButtonTab : public engine::Component {
 public:
  QC_COMPONENT(ButtonTab)

  void SetActive(bool isActive);
  void ShowNotice(bool active);
  void SetText(const std::string& txt);
  bool IsActive() const { return active_; }

  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Image> bgButton, bgImage;
  engine::Handle<engine::Label> name;
  engine::Handle<engine::Node> notice;
  std::array<std::string, 2> bgSprite;  // not chosen, chosen
  std::array<engine::Color, 2> nameColor{engine::Color::Hex(0xFFF4DC), engine::Color::Hex(0x1B1638)};
  bool useBgImage = true;
  bool active_ = false;
};

}  // namespace framework
