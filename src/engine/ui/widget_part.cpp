/*
 * Builds the child nodes of controls: Stretch and Pinned compute a rectangle, Add makes the node
 * with it, and AddImage and AddLabel put a component on top.
 */
#include "engine/ui/widget_part.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {

RectLayout WidgetPart::Stretch(float left, float bottom, float right, float top) {
  RectLayout layout;
  layout.anchor_min = {0, 0};
  layout.anchor_max = {1, 1};
  layout.pivot = {0.5f, 0.5f};
  // With a pivot in the middle, unequal insets shift the centre by half their difference.
  // Stretch(10, 0, 30, 0) in a parent 200 wide gives a size delta of -40 and a position of -10:
  // width 160, from 10 to 170.
  layout.size_delta = {-(left + right), -(bottom + top)};
  layout.anchored_position = {(left - right) / 2, (bottom - top) / 2};
  return layout;
}

RectLayout WidgetPart::Pinned(Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 offset) {
  RectLayout layout;
  layout.anchor_min = anchor;
  layout.anchor_max = anchor;
  layout.pivot = pivot;
  layout.size_delta = size;
  layout.anchored_position = offset;
  return layout;
}

Node& WidgetPart::Add(Node& parent, std::string name, const RectLayout& layout) {
  Node& part = parent.AddChild(std::move(name));
  part.Layout() = layout;
  // Layout() is written directly, so the change has to be announced here.
  part.MarkLayoutDirty();
  return part;
}

Image& WidgetPart::AddImage(Node& parent, std::string name, const RectLayout& layout, std::string sprite,
                            bool sliced) {
  Node& part = Add(parent, std::move(name), layout);
  auto& image = part.AddComponent<Image>();
  if (sliced) image.SetMode(Image::Mode::Sliced);
  image.SetSprite(std::move(sprite));
  return image;
}

Label& WidgetPart::AddLabel(Node& parent, std::string name, const RectLayout& layout, std::string text) {
  Node& part = Add(parent, std::move(name), layout);
  auto& label = part.AddComponent<Label>();
  label.SetText(std::move(text));
  return label;
}

}  // namespace engine
