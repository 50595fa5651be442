/*
 * Registers the world's drawing components and the layout elements that create them. Each
 * element's callback adds its component to the element's node, then passes attributes to it
 * through setters, usually with a default for those left out. Names of pictures and terms are
 * checked here, so a wrong one is reported when the element is built and not when it is drawn.
 */
#include "engine/render/world_elements.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/parse.h"

namespace engine {

void RegisterWorldDrawing(LayoutLoader& loader, ComponentRegistry& registry) {
  registry.Add<SpriteRenderer>();
  registry.Add<WorldText>();
  registry.Add<Camera>();
  registry.Add<LineRenderer>();

  loader.AddElement("sprite", [](ElementContext& context) {
    Node& node = context.GetNode();
    auto& sprite = node.AddComponent<SpriteRenderer>();
    // An empty name skips the check, since a sprite can do without a picture.
    std::string picture = context.Text("sprite");
    if (!picture.empty() && !SpriteCache::Exists(picture))
      context.Fail("picture '" + picture + "' does not exist");
    sprite.SetSprite(picture);
    // Without a rectangle the size stays (0, 0), and DrawnSize falls back to the picture: 200 by
    // 100 pixels gives 2 by 1 units.
    if (node.HasRect()) sprite.SetSize(node.Size());
    sprite.SetColor(context.Colour("color", Color::White()));
    sprite.SetSolid(context.Flag("solid", false));
    sprite.SetPivot(context.Pair("sprite-pivot", {0.5f, 0.5f}));
    // The cast drops the fraction toward zero: 1.9 sorts as 1, -1.9 as -1.
    sprite.SetSortingOrder(static_cast<int>(context.Number("order", 0)));
    std::string mode = context.Text("mode", "simple");
    if (mode == "sliced")
      sprite.SetMode(SpriteRenderer::Mode::Sliced);
    else if (mode == "tiled")
      sprite.SetMode(SpriteRenderer::Mode::Tiled);
    else if (mode != "simple")
      context.Fail("mode=\"" + mode + "\" is not simple, sliced or tiled");
    // Only the letters count, not their order or number: "yx" mirrors both ways, and an empty
    // value neither.
    std::string flip = context.Text("flip");
    if (flip.find_first_not_of("xy") != std::string::npos)
      context.Fail("flip=\"" + flip + "\" is not x, y or xy");
    sprite.SetFlip(flip.find('x') != std::string::npos, flip.find('y') != std::string::npos);
  });

  loader.AddElement("world-text", [](ElementContext& context) {
    auto& text = context.GetNode().AddComponent<WorldText>();
    std::string shown = context.Text("text");
    // A leading @ marks a term, so "@play" looks up "play". The size test lets a lone "@" pass
    // unchecked.
    if (shown.size() > 1 && shown[0] == '@' && !Label::TermExists(std::string_view(shown).substr(1)))
      context.Fail("term '" + shown.substr(1) + "' does not exist");
    text.SetText(shown);
    text.SetFont(context.Text("font", "bold"));
    text.SetSize(context.Number("font-size", WorldText::kDefaultSize));
    text.SetColor(context.Colour("color", Color::Hex(0xFFF4DC)));
    // The presence of outline turns it on; outline-width alone changes nothing.
    if (context.Get("outline"))
      text.SetOutline(true, context.Colour("outline", Color::Hex(0x1B1638)),
                      context.Number("outline-width", 0.03f));
    // Any other word means centre and is not reported, unlike a sprite's mode.
    std::string align = context.Text("align", "center");
    text.SetAlign(align == "left"    ? Label::Align::Left
                  : align == "right" ? Label::Align::Right
                                     : Label::Align::Center);
    text.SetWrap(context.Flag("wrap", false));
    if (context.Get("min-size")) text.SetAutoSize(context.Number("min-size", 0));
    text.SetSortingOrder(static_cast<int>(context.Number("order", 0)));
  });

  loader.AddElement("line", [](ElementContext& context) {
    auto& line = context.GetNode().AddComponent<LineRenderer>();
    auto parsed = parse::Points(context.Text("points"));
    if (!parsed) context.Fail("points=\"" + context.Text("points") + "\" is not a list of x y pairs");
    std::vector<Vec2> points = std::move(*parsed);
    line.SetPoints(std::move(points));
    line.SetWidth(context.Number("width", 0.1f));
    // Zero is refused along with negative widths.
    if (line.Width() <= 0) context.Fail("a line's width must be positive");
    line.SetColor(context.Colour("color", Color::White()));
    line.SetWorldSpace(context.Flag("world-space", true));
    line.SetSortingOrder(static_cast<int>(context.Number("order", 0)));
  });

  loader.AddElement("camera", [](ElementContext& context) {
    auto& camera = context.GetNode().AddComponent<Camera>();
    camera.SetZ(context.Number("z", Camera::kDefaultZ));
    camera.SetFieldOfView(context.Number("fov", Camera::kDefaultFieldOfView));
  });
}

}  // namespace engine
