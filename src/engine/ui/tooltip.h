#pragma once
// A small panel with a line or two of text that points at a spot: placed
// above it (below, when there is no room above) and kept inside the screen.
//
// Parts (children made by the <tooltip> element): "text".
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Tooltip : public Component {
 public:
  QC_COMPONENT(Tooltip)

  // "@KEY" for a term.
  void SetText(std::string text);
  std::string Text() const;
  // Text wider than this wraps, in local units (design pixels).
  void SetMaxWidth(float width) { max_width_ = width; }

  // Shows the tooltip pointing at a world point.
  void Show(Vec2 world_point);
  void Show(std::string text, Vec2 world_point);
  void Hide();
  // Sizes the panel to its text and places it, without showing it.
  void PlaceAt(Vec2 world_point);

 private:
  void FitToText();

  float max_width_ = 640;
};

}  // namespace engine
