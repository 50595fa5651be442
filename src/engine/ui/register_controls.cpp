/*
 * Builds the standard controls from layout elements and registers their component types. Each
 * builder follows the same path: settle the node's size, add the child images and labels, add the
 * control's component, then copy the attributes into it. Shared helpers read the attributes and
 * stop the load with a message when a picture, term or call is wrong, so such a mistake shows when
 * the layout is loaded and not when the control is used. Callbacks from the layout are attached
 * last, after the starting value is set.
 */
#include "engine/ui/register_controls.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/dropdown_list.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/tooltip.h"
#include "engine/ui/widget_part.h"

namespace engine {
namespace {

constexpr Color kInk = Color::Hex(0x1B1638);
constexpr Color kCream = Color::Hex(0xFFF4DC);
constexpr Color kGreen = Color::Hex(0x6FDC4A);
constexpr Color kSelection = Color::Hex(0x3FA9FF, 0.45f);
constexpr float kCaretWidth = 3;
constexpr float kLeastTextSize = 24;  // a long label shrinks down to this before it overflows

// Reads a picture's path and checks that the picture exists. An empty path passes unchecked and is
// returned as it is.
std::string Picture(ElementContext& context, const char* attribute, const char* fallback) {
  std::string path = context.Text(attribute, fallback);
  if (!path.empty() && !SpriteCache::Exists(path)) context.Fail("picture '" + path + "' does not exist");
  return path;
}

void CheckTerm(ElementContext& context, const std::string& text) {
  // Only text that starts with '@' and has something after it names a term: "@PLAY" looks up
  // "PLAY", while a lone "@" and plain text pass as they are.
  if (text.size() > 1 && text[0] == '@' && !Label::TermExists(std::string_view(text).substr(1)))
    context.Fail("term '" + text.substr(1) + "' does not exist");
}

std::string Term(ElementContext& context, const char* attribute) {
  std::string text = context.Text(attribute);
  CheckTerm(context, text);
  return text;
}

// The element's size, or a default when the layout gives none.
Vec2 SizeOr(ElementContext& context, Vec2 fallback) {
  Node& node = context.GetNode();
  // The default applies only when there is no size attribute and the node's size is still zero, so
  // a size set in some other way is kept.
  if (!context.Get("size") && node.Size() == Vec2{}) node.SetSize(fallback);
  return node.Size();
}

// Font, size and colour of a control's text.
void Style(ElementContext& context, Label& label, Color colour) {
  label.SetFont(context.Text("font", "regular"));
  label.SetSize(context.Number("font-size", 36));
  label.SetColor(context.Colour("color", colour));
  // Text takes no presses, so they reach the graphic behind it.
  label.SetRaycastTarget(false);
}

LayoutCall Call(ElementContext& context, const char* attribute) {
  try {
    return LayoutCall(context.Text(attribute));
  } catch (const std::invalid_argument& error) {
    // Fail must not return: there is no LayoutCall to give back after it. The attribute's name
    // goes in front of the parser's message, so the author of the layout can tell which call is
    // wrong.
    context.Fail(std::string(attribute) + ": " + error.what());
  }
}

// A clear image over the whole control, so that a press anywhere on it counts.
void HitArea(Node& node) { node.AddComponent<Image>().SetColor(Color::Clear()); }

// One builder for three looks. Check and switch put a box at the left with the label beside it; a
// tab stretches the box over the whole node and lays the label on top. The box, check, knob and
// label all ignore the pointer, so presses land on the clear image on the node itself, where the
// Toggle is.
void BuildToggle(ElementContext& context) {
  Node& node = context.GetNode();
  Vec2 size = SizeOr(context, {400, 88});
  HitArea(node);
  std::string look = context.Text("look", "check");
  if (look != "check" && look != "switch" && look != "tab")
    context.Fail("look=\"" + look + "\" is not check, switch or tab");
  bool tab = look == "tab";
  std::string off = Picture(context, "box-off", tab ? "ui/tab_off" : "ui/toggle_off"),
              on = Picture(context, "box-on", tab ? "ui/tab_on" : "ui/toggle_on"),
              check = Picture(context, "check", "ui/check");
  // The box is sized from the control's height. At the default 88 a switch is 158.4 wide and a
  // check about 83.8, and the label begins 20 further on. A tab's width stays 0 because its box is
  // stretched instead.
  float box_width = tab ? 0 : size.y * (look == "switch" ? 1.8f : 80.0f / 84.0f);
  Image& box = tab ? WidgetPart::AddImage(node, "box", WidgetPart::Stretch(), off, true)
                   : WidgetPart::AddImage(node, "box",
                                          WidgetPart::Pinned({0, 0.5f}, {0, 0.5f}, {box_width, size.y}), off);
  box.SetRaycastTarget(false);
  WidgetPart::AddImage(box.GetNode(), "check", WidgetPart::Stretch(), check, false).SetRaycastTarget(false);
  if (look == "switch") {
    float knob = size.y * 0.9f;
    WidgetPart::AddImage(box.GetNode(), "knob", WidgetPart::Pinned({0, 0.5f}, {0, 0.5f}, {knob, knob}),
                         Picture(context, "knob", "ui/slider_knob"), false)
        .SetRaycastTarget(false);
  }
  Label& label = WidgetPart::AddLabel(
      node, "label", tab ? WidgetPart::Stretch(24, 8, 24, 16) : WidgetPart::Stretch(box_width + 20, 0, 0, 0),
      Term(context, "text"));
  Style(context, label, kCream);
  label.SetAlign(tab ? Label::Align::Center : Label::Align::Left);
  label.SetAutoSize(kLeastTextSize);

  auto& toggle = node.AddComponent<Toggle>();
  toggle.SetLook(tab ? Toggle::Look::Tab : look == "switch" ? Toggle::Look::Switch : Toggle::Look::Check);
  toggle.SetPictures(off, on, check);
  // Style has already read the "color" attribute, so the label's present colour serves as the
  // first of the two text colours.
  if (tab) toggle.SetTextColors(label.GetColor(), context.Colour("on-color", kInk));
  toggle.SetIsOnWithoutNotify(context.Flag("on", false));
  toggle.SetInteractable(context.Flag("interactable", true));
  // Attached after the starting state is set, so loading a toggle that begins switched on cannot
  // run the call.
  toggle.SetOnChange(Call(context, "on-change"));
}

// Shared by the slider and the bar, which differ in their default size, pictures, fill colour and
// rim, and in that a bar has no knob. The caller adds the Slider component first and passes it in;
// this adds the parts and then sets direction, range and value.
void BuildSliderParts(ElementContext& context, Slider& slider, bool bar) {
  Node& node = context.GetNode();
  Vec2 size = SizeOr(context, bar ? Vec2{400, 32} : Vec2{480, 40});
  std::string direction = context.Text("direction", "horizontal");
  if (direction != "horizontal" && direction != "vertical")
    context.Fail("direction=\"" + direction + "\" is not horizontal or vertical");
  bool horizontal = direction == "horizontal";
  WidgetPart::AddImage(node, "track", WidgetPart::Stretch(),
                       Picture(context, "track", bar ? "ui/bar_track" : "ui/slider_track"));
  // The fill sits inside the track's rim.
  float inset = (horizontal ? size.y : size.x) * (bar ? 0.125f : 0.15f);
  RectLayout fill_layout = WidgetPart::Stretch();
  // The inset is taken off both sides across the direction of travel. A default slider 40 high has
  // an inset of 6 and a fill 28 high; a default bar 32 high has an inset of 4 and a fill 24 high.
  fill_layout.size_delta = horizontal ? Vec2{0, -2 * inset} : Vec2{-2 * inset, 0};
  Image& fill = WidgetPart::AddImage(node, "fill", fill_layout,
                                     Picture(context, "fill", bar ? "ui/bar_fill" : "ui/slider_fill"));
  fill.SetColor(context.Colour("fill-color", bar ? kGreen : Color::White()));
  fill.SetRaycastTarget(false);
  if (!bar) {
    // The default knob is twice as high as the default track of 40, so it stands out beyond it.
    Vec2 knob_size = context.Pair("knob-size", {76, 80});
    WidgetPart::AddImage(node, "knob", WidgetPart::Pinned({0, 0.5f}, {0.5f, 0.5f}, knob_size),
                         Picture(context, "knob", "ui/slider_knob"), false);
  }
  slider.SetDirection(horizontal ? Slider::Direction::Horizontal : Slider::Direction::Vertical);
  slider.SetWholeNumbers(context.Flag("whole", false));
  slider.SetRange(context.Number("min", 0), context.Number("max", 1));
  slider.SetValueWithoutNotify(context.Number("value", 0));
}

void BuildSlider(ElementContext& context) {
  Node& node = context.GetNode();
  HitArea(node);
  auto& slider = node.AddComponent<Slider>();
  BuildSliderParts(context, slider, false);
  slider.SetInteractable(context.Flag("interactable", true));
  slider.SetOnChange(Call(context, "on-change"));
}

// A Slider that only displays a value: it is not interactable, and it gets neither a hit area nor
// an on-change call.
void BuildBar(ElementContext& context) {
  auto& slider = context.GetNode().AddComponent<Slider>();
  slider.SetInteractable(false);
  BuildSliderParts(context, slider, true);
}

// Splits at each '|' and keeps empty pieces: "Low||High" gives "Low", "" and "High", and a '|' at
// the end adds an empty option. Empty text gives no options at all, not a single empty one.
std::vector<std::string> SplitOptions(const std::string& text) {
  std::vector<std::string> options;
  if (text.empty()) return options;
  size_t start = 0;
  while (true) {
    size_t bar = text.find('|', start);
    // For the last piece bar is npos, and the oversized count makes substr take the rest of the
    // text.
    options.push_back(text.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return options;
}

void BuildDropdown(ElementContext& context) {
  Node& node = context.GetNode();
  SizeOr(context, {480, 104});
  auto& box = node.AddComponent<Image>();
  box.SetMode(Image::Mode::Sliced);
  box.SetSprite(Picture(context, "sprite", "ui/dropdown"));
  // The wider margin of 90 on the right keeps the caption off that end of the box.
  Label& caption = WidgetPart::AddLabel(node, "caption", WidgetPart::Stretch(36, 0, 90, 0), "");
  Style(context, caption, kInk);
  caption.SetAlign(Label::Align::Left);
  caption.SetAutoSize(kLeastTextSize);

  auto& dropdown = node.AddComponent<Dropdown>();
  std::string list = Picture(context, "list", "ui/dropdown_list");
  std::string selected = Picture(context, "selected", "ui/dropdown_item_selected");
  dropdown.SetListPictures(list, selected);
  std::string sound = context.Text("sound", "sounds/ui/click");
  // An empty sound attribute skips the check. Other names are turned into a file path by the
  // loader before the test.
  if (!sound.empty() && !AudioClip::FileExists(context.Loader().AssetPath(sound)))
    context.Fail("sound '" + sound + "' does not exist");
  dropdown.SetClickSound(sound);
  auto options = SplitOptions(context.Text("options"));
  // Options are checked one by one after the split, because each may be a term of its own:
  // "Easy|@HARD" looks up only "HARD".
  for (auto& option : options) CheckTerm(context, option);
  dropdown.AddOptions(options);
  // Numbers are read as fractions and the cast drops the fraction, so 2.7 selects 2. The options
  // are added first, so the list the value points into is already there.
  dropdown.SetValueWithoutNotify(static_cast<int>(context.Number("value", 0)));
  dropdown.SetVisibleRows(static_cast<int>(context.Number("rows", 6)));
  dropdown.SetInteractable(context.Flag("interactable", true));
  dropdown.SetOnChange(Call(context, "on-change"));
}

// Builds the box, an inner area holding the text, placeholder, selection, composition line and
// caret, and a hidden label for measuring. All of these exist before the InputField component is
// added and given its settings.
void BuildInput(ElementContext& context) {
  Node& node = context.GetNode();
  SizeOr(context, {560, 104});
  auto& box = node.AddComponent<Image>();
  box.SetMode(Image::Mode::Sliced);
  std::string normal = Picture(context, "sprite", "ui/field"),
              focused = Picture(context, "focused", "ui/field_focused");
  box.SetSprite(normal);

  Node& area = WidgetPart::Add(node, "area", WidgetPart::Stretch(32, 12, 32, 12));
  // Plain coloured rectangles without a picture. They start inactive and ignore the pointer, so
  // they neither show in an untouched field nor take its presses.
  auto solid = [&](const char* name, const RectLayout& layout, Color colour) {
    Image& image = WidgetPart::AddImage(area, name, layout, "", false);
    image.SetSolid(true);
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    image.GetNode().SetActive(false);
  };
  solid("selection", WidgetPart::Pinned({0, 0.5f}, {0, 0.5f}, {0, 0}), kSelection);
  Color colour = context.Colour("color", kInk);
  // Both labels get the same font, size and alignment, so typed text begins where the placeholder
  // stood.
  for (const char* name : {"text", "placeholder"}) {
    Label& label = WidgetPart::AddLabel(area, name, WidgetPart::Stretch(), "");
    Style(context, label, kInk);
    label.SetAlign(Label::Align::Left);
  }
  // What the player types shows as typed: "<b>" is no markup, "@NAME" no term.
  WidgetPart::Get<Label>(area, "text")->SetLiteral(true);
  auto* placeholder = WidgetPart::Get<Label>(area, "placeholder");
  // The placeholder is the text colour at 45% of its own opacity: a colour with alpha 0.8 gives
  // 0.36.
  placeholder->SetColor(colour.WithAlpha(colour.a * 0.45f));
  placeholder->SetAutoSize(kLeastTextSize);
  solid("composition", WidgetPart::Pinned({0, 0}, {0, 0}, {0, 3}), colour);
  solid("caret", WidgetPart::Pinned({0, 0.5f}, {0.5f, 0.5f}, {kCaretWidth, 0}), colour);
  // Sizes text for the caret and the shown window; never drawn.
  Label& measure = WidgetPart::AddLabel(node, "measure", WidgetPart::Stretch(), "");
  // The same font attributes as the visible text, and literal like it; otherwise the measured
  // widths would not match what is shown.
  Style(context, measure, kInk);
  measure.SetLiteral(true);
  measure.GetNode().SetActive(false);

  auto& field = node.AddComponent<InputField>();
  field.SetPictures(normal, focused);
  std::string content = context.Text("content", "standard");
  // "standard" sets nothing and leaves the field's own default. Any other unknown word stops the
  // load.
  if (content == "integer")
    field.SetContentType(InputField::ContentType::Integer);
  else if (content == "alphanumeric")
    field.SetContentType(InputField::ContentType::Alphanumeric);
  else if (content == "email")
    field.SetContentType(InputField::ContentType::Email);
  else if (content != "standard")
    context.Fail("content=\"" + content + "\" is not standard, integer, alphanumeric or email");
  field.SetCharacterLimit(static_cast<int>(context.Number("limit", 0)));
  field.SetPassword(context.Flag("password", false));
  field.SetPlaceholder(Term(context, "placeholder"));
  field.SetText(context.Text("text"));
  field.SetInteractable(context.Flag("interactable", true));
  field.SetLayoutCalls(Call(context, "on-end-edit"), Call(context, "on-submit"));
}

// A sliced panel with a label inset from its edges. The size given here is only the starting one
// for the node; the width limit is passed to the Tooltip separately and is 640 unless the layout
// says otherwise.
void BuildTooltip(ElementContext& context) {
  Node& node = context.GetNode();
  SizeOr(context, {320, 104});
  auto& panel = node.AddComponent<Image>();
  panel.SetMode(Image::Mode::Sliced);
  panel.SetSprite(Picture(context, "sprite", "ui/tooltip"));
  Label& text =
      WidgetPart::AddLabel(node, "text", WidgetPart::Stretch(24, 30, 24, 24), Term(context, "text"));
  Style(context, text, kCream);
  auto& tooltip = node.AddComponent<Tooltip>();
  tooltip.SetMaxWidth(context.Number("max-width", 640));
}

}  // namespace

// Makes the control types known to the registry and ties each element name to its builder.
// DropdownList is registered without an element of its own, while "slider" and "bar" both build a
// Slider.
void RegisterControls(LayoutLoader& loader, ComponentRegistry& registry) {
  registry.Add<Toggle>();
  registry.Add<ToggleGroup>();
  registry.Add<Slider>();
  registry.Add<Dropdown>();
  registry.Add<DropdownList>();
  registry.Add<InputField>();
  registry.Add<Tooltip>();

  loader.AddElement("toggle", BuildToggle);
  // A group has no parts to build, so its builder only adds the component and reads one flag.
  // Without "allow-none" the flag is false.
  loader.AddElement("toggle-group", [](ElementContext& context) {
    context.GetNode().AddComponent<ToggleGroup>().SetAllowSwitchOff(context.Flag("allow-none", false));
  });
  loader.AddElement("slider", BuildSlider);
  loader.AddElement("bar", BuildBar);
  loader.AddElement("dropdown", BuildDropdown);
  loader.AddElement("input", BuildInput);
  loader.AddElement("tooltip", BuildTooltip);
}

}  // namespace engine
