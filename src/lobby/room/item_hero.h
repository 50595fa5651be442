#pragma once
// A hero's cell in a hero list: the button, the hero's picture on its frame,
// and the marks of the chosen hero and of one not owned. The list that owns
// it fills it; it has no behaviour of its own.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace lobby {

class ItemHero : public engine::Component {
 public:
  QC_COMPONENT(ItemHero)
  void Bind(engine::Binder& binder) override;

  engine::Handle<engine::Button> btn;
  engine::Handle<engine::Image> imgHero;
  engine::Handle<engine::Image> imgFrame;
  engine::Handle<engine::Node> selected;
  engine::Handle<engine::Node> overlay;
};

}  // namespace lobby
