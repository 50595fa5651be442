/*
 * Teaches the loader to build widgets from layout elements and registers their component types. A
 * builder adds components to the element's node and fills them from its attributes; ReadImage and
 * ReadLabel are shared, so attribute names and defaults agree between elements. Missing pictures,
 * terms and sounds and unknown image modes are reported through context.Fail while the layout is
 * read. The button is the largest case, with state pictures, a sound and optional text and icon
 * children.
 */
#include "engine/ui/widgets.h"

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/button_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"

namespace engine {
namespace {

// An empty path passes, which is what makes the picture attributes optional.
void CheckPicture(ElementContext& context, const std::string& path) {
  if (!path.empty() && !SpriteCache::Exists(path)) context.Fail("picture '" + path + "' does not exist");
}

// Reads the image attributes of an element onto an Image.
void ReadImage(ElementContext& context, Image& image, const char* sprite_attribute = "sprite") {
  std::string sprite = context.Text(sprite_attribute);
  CheckPicture(context, sprite);
  image.SetSprite(sprite);
  image.SetColor(context.Colour("color", Color::White()));
  std::string mode = context.Text("mode", "simple");
  if (mode == "sliced")
    image.SetMode(Image::Mode::Sliced);
  else if (mode == "tiled")
    image.SetMode(Image::Mode::Tiled);
  else if (mode == "fill-x")
    image.SetFill(Image::Fill::Horizontal);
  else if (mode == "fill-y")
    image.SetFill(Image::Fill::Vertical);
  else if (mode == "fill-radial")
    image.SetFill(Image::Fill::Radial);
  else if (mode != "simple")
    context.Fail("mode=\"" + mode + "\" is not simple, sliced, tiled or fill-x/-y/-radial");
  image.SetFillAmount(context.Number("fill", 1));
  image.SetSolid(context.Flag("solid", false));
  image.SetOpaque(context.Flag("opaque", false));
  image.SetPreserveAspect(context.Flag("keep-aspect", false));
  image.SetRaycastTarget(context.Flag("hit", true));
  if (context.Flag("native-size", false)) image.SetNativeSize();
}

// `color_key` names the text's colour: "color" on a label, "text-color" on a
// widget whose own "color" tints its picture.
void ReadLabel(ElementContext& context, Label& label, const char* color_key = "color") {
  auto key = [](const char* name) { return std::string(name); };
  std::string text = context.Text(key("text"));
  // A text of "@PLAY" is checked as the term "PLAY". A lone "@" has no key after it and is not
  // checked.
  if (text.size() > 1 && text[0] == '@' && !Label::TermExists(std::string_view(text).substr(1)))
    context.Fail("term '" + text.substr(1) + "' does not exist");
  label.SetText(text);
  label.SetFont(context.Text(key("font"), "regular"));
  label.SetSize(context.Number(key("font-size"), 36));
  label.SetColor(context.Colour(color_key, Color::Hex(0xFFF4DC)));
  label.SetWrap(context.Flag(key("wrap"), false));
  label.SetRich(context.Flag(key("rich"), true));
  label.SetAutoSize(context.Number(key("min-size"), 0));
  // The presence of the attribute switches the outline on, so "outline-width" without "outline"
  // has no effect.
  if (auto* outline = context.Get(key("outline"))) {
    auto colour = context.Colour(key("outline"), Color::Hex(0x1B1638));
    (void)outline;
    label.SetOutline(true, colour, context.Number(key("outline-width"), 3));
  }
  std::string align = context.Text(key("align"), "center");
  // Looks for words inside the value, so "top-left" gives Left and Top, and "right" alone gives
  // Right and Middle. An unknown word does not fail; it falls through to Center and Middle.
  Label::Align horizontal = align.find("left") != std::string::npos    ? Label::Align::Left
                            : align.find("right") != std::string::npos ? Label::Align::Right
                                                                       : Label::Align::Center;
  Label::VerticalAlign vertical = align.find("top") != std::string::npos      ? Label::VerticalAlign::Top
                                  : align.find("bottom") != std::string::npos ? Label::VerticalAlign::Bottom
                                                                              : Label::VerticalAlign::Middle;
  label.SetAlign(horizontal, vertical);
  label.SetRaycastTarget(context.Flag(key("hit"), false));
}

}  // namespace

void RegisterWidgets(LayoutLoader& loader, ComponentRegistry& registry) {
  registry.Add<Image>();
  registry.Add<RawImage>();
  registry.Add<Label>();
  registry.Add<Button>();
  registry.Add<Canvas>();

  // Adds no component: the element is there for its node alone.
  loader.AddElement("node", [](ElementContext&) {});
  loader.AddElement("canvas", [](ElementContext& context) {
    auto& canvas = context.GetNode().AddComponent<Canvas>();
    canvas.SetSortOrder(static_cast<int>(context.Number("order", 0)));
    context.GetNode().SetSizeDelta(Canvas::kDesignSize);
    // The size is in design pixels, and this scale turns lengths below the canvas into world
    // units: kPixelsPerUnit design pixels make one unit.
    context.GetNode().SetScale(1 / Canvas::kPixelsPerUnit);
  });
  loader.AddElement(
      "image", [](ElementContext& context) { ReadImage(context, context.GetNode().AddComponent<Image>()); });
  loader.AddElement("raw-image", [](ElementContext& context) {
    auto& image = context.GetNode().AddComponent<RawImage>();
    ReadImage(context, image);
    // Set after ReadImage so that a "sliced" or "tiled" mode on the element does not stick; an
    // unknown mode has still been reported by then.
    image.SetMode(Image::Mode::Simple);
  });
  // A panel is a sliced picture that catches the pointer, so what is below
  // it cannot be pressed through it.
  loader.AddElement("panel", [](ElementContext& context) {
    auto& image = context.GetNode().AddComponent<Image>();
    // Catching the pointer rests on the default of "hit" in ReadImage, which is true; hit="false"
    // lets presses through.
    ReadImage(context, image);
  });
  loader.AddElement(
      "label", [](ElementContext& context) { ReadLabel(context, context.GetNode().AddComponent<Label>()); });
  loader.AddElement("button", [](ElementContext& context) {
    Node& node = context.GetNode();
    auto& image = node.AddComponent<Image>();
    // Must come before SetStatePictures, which takes the normal picture from this image's sprite
    // name.
    ReadImage(context, image);
    auto& button = node.AddComponent<Button>();
    std::string pressed = context.Text("pressed"), disabled = context.Text("disabled");
    CheckPicture(context, pressed);
    CheckPicture(context, disabled);
    button.SetStatePictures(image.SpriteName(), pressed, disabled);
    button.SetInteractable(context.Flag("interactable", true));
    button.SetOnClick(context.Text("on-click"));
    if (auto* key = context.Get("key")) node.AddComponent<ButtonKey>().SetKey(*key);
    // Without the attribute the button gets the default click, and that file is checked like a
    // named one.
    std::string sound = context.Text("sound", "sounds/ui/click");
    if (!sound.empty() && !AudioClip::FileExists(context.Loader().AssetPath(sound)))
      context.Fail("sound '" + sound + "' does not exist");
    button.SetClickSound(sound);
    // The label reads the button's own attributes, so some serve both. Without "hit" the picture
    // takes presses and the label does not; an explicit "hit" applies to both. The colour has its
    // own key because "color" already tints the picture.
    if (context.Get("text")) {
      Node& text = node.AddChild("text");
      text.SetOrigin(context.Origin());
      text.StretchToParent();
      Vec2 inset = context.Pair("text-inset", {16, 8});
      // The inset is taken from both sides: {16, 8} shrinks the label by 32 and 16, so a 200 by 80
      // button leaves it 168 by 64. The default offset then raises it by 4.
      text.SetSizeDelta({-2 * inset.x, -2 * inset.y});
      text.SetAnchoredPosition(context.Pair("text-offset", {0, 4}));
      ReadLabel(context, text.AddComponent<Label>(), "text-color");
    }
    if (auto* icon = context.Get("icon")) {
      CheckPicture(context, *icon);
      Node& picture = node.AddChild("icon");
      picture.SetOrigin(context.Origin());
      picture.SetSize(context.Pair("icon-size", {64, 64}));
      picture.SetAnchoredPosition(context.Pair("icon-offset", {0, 4}));
      auto& image_icon = picture.AddComponent<Image>();
      image_icon.SetSprite(*icon);
      image_icon.SetPreserveAspect(true);
      // The icon lies over the button's picture, so it must not take the press in its place.
      image_icon.SetRaycastTarget(false);
      image_icon.SetColor(context.Colour("icon-color", Color::White()));
    }
  });
}

}  // namespace engine
