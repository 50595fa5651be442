/*
 * Turns the text attributes of layout elements into components and child nodes. The Read functions
 * translate attributes into setter calls, and the Build functions assemble widgets that need
 * several parts, such as a scroll view with viewport, content and bar. RegisterLayoutWidgets hands
 * them to the loader by element or attribute name. A bad value ends in context.Fail, and the code
 * after such a call counts on it not returning.
 */
#include "engine/ui/register_layout.h"

#include <cmath>
#include <string_view>

#include "engine/render/sprite_cache.h"
#include "engine/scene/parse.h"
#include "engine/ui/column_layout.h"
#include "engine/ui/fit_content.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/page_dots.h"
#include "engine/ui/page_view.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"

namespace engine {

namespace {

struct Named {
  std::string_view name;
  Vec2 alignment;
};
// x runs from left to right and y from bottom to top, so the top is y = 1.
constexpr Named kAlignments[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

struct Axes {
  bool horizontal = false, vertical = false;
};

// "width", "height", "both" or "none"; for fit, "horizontal" and "vertical" read better.
Axes ReadAxes(ElementContext& context, std::string_view attribute, Axes fallback) {
  // A missing attribute gives the fallback, while "none" switches both axes off. The callers here
  // pass {} as the fallback, so for them the two mean the same.
  const std::string* value = context.Get(attribute);
  if (!value) return fallback;
  if (*value == "width" || *value == "horizontal") return {true, false};
  if (*value == "height" || *value == "vertical") return {false, true};
  if (*value == "both") return {true, true};
  if (*value == "none") return {};
  bool fit = attribute == "fit";
  context.Fail(fmt::format("{}=\"{}\" is not {}, {}, both or none", std::string(attribute), *value,
                           fit ? "horizontal" : "width", fit ? "vertical" : "height"));
}

// Reads what rows, columns and grids have in common. Without padding or align the group keeps the
// values it was built with, but reverse is always written and falls back to false.
void ReadGroup(ElementContext& context, LayoutGroup& group) {
  if (const std::string* padding = context.Get("padding")) {
    auto edges = parse::Edges(*padding);
    if (!edges) context.Fail("padding=\"" + *padding + "\" is not one, two or four numbers");
    group.SetPadding({edges->x, edges->y, edges->width, edges->height});
  }
  if (const std::string* align = context.Get("align")) {
    bool found = false;
    for (auto& named : kAlignments)
      if (named.name == *align) {
        group.SetChildAlignment(named.alignment);
        found = true;
      }
    if (!found) context.Fail("align=\"" + *align + "\" is not a place such as top-left or center");
  }
  group.SetReversed(context.Flag("reverse", false));
}

// Serves rows and columns, whether they stand alone or arrange the content of a scroll view.
// Without control or expand, both axes are passed as off.
void ReadLinear(ElementContext& context, LinearLayout& group) {
  ReadGroup(context, group);
  group.SetSpacing(context.Number("spacing", 0));
  Axes control = ReadAxes(context, "control", {});
  group.SetControlSize(control.horizontal, control.vertical);
  Axes expand = ReadAxes(context, "expand", {});
  group.SetExpandChildren(expand.horizontal, expand.vertical);
}

// Accepts 3 but refuses 2.5, whose floor is 2, and a missing attribute, which reads as 0. The cast
// therefore drops no fraction.
int WholeNumber(ElementContext& context, std::string_view attribute) {
  float value = context.Number(attribute, 0);
  if (value < 1 || value != std::floor(value))
    context.Fail(fmt::format("{}=\"{}\" is not a whole number above 0", std::string(attribute), value));
  return static_cast<int>(value);
}

void ReadGrid(ElementContext& context, GridLayout& grid) {
  ReadGroup(context, grid);
  grid.SetCellSize(context.Pair("cell", grid.CellSize()));
  grid.SetSpacing(context.Pair("spacing", {}));
  // Presence is tested apart from the value, so that columns="0" reaches WholeNumber and is
  // refused instead of passing as not given. With neither attribute the grid's constraint stays as
  // built.
  bool columns = context.Get("columns") != nullptr, rows = context.Get("rows") != nullptr;
  if (columns && rows) context.Fail("a grid fixes columns or rows, not both");
  if (columns) grid.SetConstraint(GridLayout::Constraint::kColumns, WholeNumber(context, "columns"));
  if (rows) grid.SetConstraint(GridLayout::Constraint::kRows, WholeNumber(context, "rows"));
}

// A picture of the theme by asset path, checked at load.
std::string Picture(ElementContext& context, std::string_view attribute, const std::string& fallback) {
  // The fallback goes through the same check, so an absent theme picture fails here even when the
  // layout names none.
  std::string path = context.Text(attribute, fallback);
  if (!SpriteCache::Exists(path))
    context.Fail(fmt::format("{}: picture '{}' does not exist", std::string(attribute), path));
  return path;
}

// A clipped viewport filling the node, which also catches presses between
// the rows, so that a drag can start anywhere in the view.
Node& AddViewport(Node& node) {
  Node& viewport = node.AddChild("viewport");
  viewport.StretchToParent();
  viewport.AddComponent<RectMask>();
  viewport.AddComponent<Image>();
  return viewport;
}

// Finds or adds the LayoutElement of the node. Minimum, preferred, flexible and ignore-layout all
// write to the same one, so they can be combined in whatever order they are read.
LayoutElement& ElementOf(Node& node) {
  if (auto* element = node.GetComponent<LayoutElement>()) return *element;
  return node.AddComponent<LayoutElement>();
}

// Builds the viewport inside the node and the content inside the viewport; the optional bar sits
// beside the viewport, under the node itself. The name "scrollbar" matters, because
// ScrollView::Resolve finds a clone's bar by it.
void BuildScroll(ElementContext& context) {
  Node& node = context.GetNode();
  auto& view = node.AddComponent<ScrollView>();
  std::string direction = context.Text("direction", "vertical");
  bool horizontal = direction == "horizontal" || direction == "both";
  bool vertical = direction == "vertical" || direction == "both";
  if (!horizontal && !vertical)
    context.Fail("direction=\"" + direction + "\" is not vertical, horizontal or both");
  view.SetDirections(horizontal, vertical);
  std::string movement = context.Text("movement", "elastic");
  if (movement != "elastic" && movement != "clamped")
    context.Fail("movement=\"" + movement + "\" is not elastic or clamped");
  view.SetMovement(movement == "clamped" ? ScrollView::Movement::kClamped : ScrollView::Movement::kElastic);
  view.SetInertia(context.Flag("inertia", true));
  view.SetWheelStep(context.Number("wheel", 40));

  Node& viewport = AddViewport(node);
  Node& content = viewport.AddChild("content");
  // The content hangs from the top left and spans the view across the axis
  // it does not scroll on.
  RectLayout& layout = content.Layout();
  layout.pivot = {0, 1};
  // Vertical scrolling alone gives anchors (0, 1) to (1, 1): the width follows the viewport, and
  // the height is the content's own, growing down from the top. With both directions the anchors
  // meet at (0, 1), so neither size follows the viewport.
  layout.anchor_min = {0, vertical ? 1.0f : 0.0f};
  layout.anchor_max = {horizontal ? 0.0f : 1.0f, 1};
  content.AddComponent<FitContent>().SetFit(horizontal, vertical);

  // Scrolling both ways defaults to a column. The group's attributes, such as spacing and padding,
  // are read from the scroll element itself.
  std::string kind = context.Text("layout", horizontal && !vertical ? "row" : "column");
  if (kind == "column")
    ReadLinear(context, content.AddComponent<ColumnLayout>());
  else if (kind == "row")
    ReadLinear(context, content.AddComponent<RowLayout>());
  else if (kind == "grid")
    ReadGrid(context, content.AddComponent<GridLayout>());
  else if (kind != "none")
    context.Fail("layout=\"" + kind + "\" is not column, row, grid or none");

  ScrollBar* bar = nullptr;
  if (context.Flag("scrollbar", false)) {
    constexpr float kBarThickness = 24;
    // A view that scrolls both ways gets only the vertical bar.
    bool bar_vertical = vertical;
    Node& track = node.AddChild("scrollbar");
    RectLayout& place = track.Layout();
    // A vertical bar is pinned to the right edge over the full height, and its pivot at x = 1
    // keeps its thickness inside the node. A horizontal one lies along the bottom edge likewise.
    place.anchor_min = bar_vertical ? Vec2{1, 0} : Vec2{0, 0};
    place.anchor_max = bar_vertical ? Vec2{1, 1} : Vec2{1, 0};
    place.pivot = bar_vertical ? Vec2{1, 0.5f} : Vec2{0.5f, 0};
    place.size_delta = bar_vertical ? Vec2{kBarThickness, 0} : Vec2{0, kBarThickness};
    auto& track_image = track.AddComponent<Image>();
    track_image.SetSprite(Picture(context, "track", "ui/scroll_track"));
    track_image.SetMode(Image::Mode::Sliced);
    // An indicator, as on phones: a bar this thin is too narrow to press
    // (88 pixels at the least), and a wider one would cover the rows.
    track_image.SetRaycastTarget(false);
    bar = &track.AddComponent<ScrollBar>();
    bar->SetVertical(bar_vertical);
    // ScrollBar::Show looks the handle up by this name and sets its anchors, so it gets no place
    // here.
    Node& handle = track.AddChild("handle");
    auto& handle_image = handle.AddComponent<Image>();
    handle_image.SetSprite(Picture(context, "handle", "ui/scroll_handle"));
    handle_image.SetMode(Image::Mode::Sliced);
    handle_image.SetRaycastTarget(false);
    // Leave the bar its room beside the view.
    viewport.Layout().size_delta = bar_vertical ? Vec2{-kBarThickness, 0} : Vec2{0, -kBarThickness};
    // The pivot decides which side gives way. With a vertical bar, a node 400 wide leaves a
    // viewport of 376 that keeps its left edge, which frees the right 24 units.
    viewport.Layout().pivot = bar_vertical ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
  }
  view.SetParts(viewport, content, bar);
  context.SetContentParent(content);
}

void BuildPages(ElementContext& context) {
  Node& node = context.GetNode();
  auto& view = node.AddComponent<PageView>();
  view.SetSwipeThreshold(context.Number("threshold", 0.25f));
  view.SetFlickSpeed(context.Number("flick", 600));
  view.SetSlideSeconds(context.Number("slide", 0.3f));
  Node& viewport = AddViewport(node);
  Node& content = viewport.AddChild("content");
  view.SetParts(viewport, content);
  context.SetContentParent(content);
}

void BuildDots(ElementContext& context) {
  Node& node = context.GetNode();
  // The row is set up directly and not through ReadLinear, so attributes such as padding and align
  // are not read here.
  auto& row = node.AddComponent<RowLayout>();
  row.SetSpacing(context.Number("spacing", 16));
  row.SetChildAlignment({0.5f, 0.5f});
  auto& dots = node.AddComponent<PageDots>();
  std::string pages = context.Text("pages");
  if (pages.empty()) context.Fail("<dots> needs pages=\"name of the pages\"");
  dots.SetPagesName(pages);
  dots.SetPictures(Picture(context, "on", "ui/dot_on"), Picture(context, "off", "ui/dot_off"));
  dots.SetDotSize(context.Pair("dot", {24, 24}));
}

}  // namespace

void RegisterLayoutWidgets(LayoutLoader& loader, ComponentRegistry& registry) {
  registry.Add<LayoutElement>();
  registry.Add<RowLayout>();
  registry.Add<ColumnLayout>();
  registry.Add<GridLayout>();
  registry.Add<FitContent>();
  registry.Add<RectMask>();
  registry.Add<ScrollView>();
  registry.Add<ScrollBar>();
  registry.Add<PageView>();
  registry.Add<PageDots>();

  loader.AddElement("row", [](ElementContext& c) { ReadLinear(c, c.GetNode().AddComponent<RowLayout>()); });
  loader.AddElement("column",
                    [](ElementContext& c) { ReadLinear(c, c.GetNode().AddComponent<ColumnLayout>()); });
  loader.AddElement("grid", [](ElementContext& c) { ReadGrid(c, c.GetNode().AddComponent<GridLayout>()); });
  loader.AddElement("mask", [](ElementContext& c) { c.GetNode().AddComponent<RectMask>(); });
  loader.AddElement("scroll", BuildScroll);
  loader.AddElement("pages", BuildPages);
  loader.AddElement("dots", BuildDots);

  loader.AddAttribute("clip", [](ElementContext& c) {
    // A node that already has a RectMask keeps that one; clip="false" adds none but does not
    // remove one either.
    if (c.Flag("clip", false) && !c.GetNode().GetComponent<RectMask>()) c.GetNode().AddComponent<RectMask>();
  });
  loader.AddAttribute("fit", [](ElementContext& c) {
    Axes fit = ReadAxes(c, "fit", {});
    Node& node = c.GetNode();
    auto* component = node.GetComponent<FitContent>();
    // Reuses a FitContent that is already there and writes both axes, so fit="none" turns an
    // earlier fit off.
    if (!component) component = &node.AddComponent<FitContent>();
    component->SetFit(fit.horizontal, fit.vertical);
  });
  loader.AddAttribute("minimum", [](ElementContext& c) {
    ElementOf(c.GetNode()).SetMinimum(c.Pair("minimum", {LayoutElement::kNone, LayoutElement::kNone}));
  });
  loader.AddAttribute("preferred", [](ElementContext& c) {
    ElementOf(c.GetNode()).SetPreferred(c.Pair("preferred", {LayoutElement::kNone, LayoutElement::kNone}));
  });
  loader.AddAttribute("flexible", [](ElementContext& c) {
    ElementOf(c.GetNode()).SetFlexible(c.Pair("flexible", {LayoutElement::kNone, LayoutElement::kNone}));
  });
  loader.AddAttribute("ignore-layout", [](ElementContext& c) {
    ElementOf(c.GetNode()).SetIgnoreLayout(c.Flag("ignore-layout", false));
  });
}

}  // namespace engine
