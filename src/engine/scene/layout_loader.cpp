/*
 * Turns XML layout files into node trees and makes deep copies of existing trees. Open parses and
 * caches a file, BuildElement walks its elements, merges their styles and creates nodes and
 * components, and BindAll binds the collected components once the tree is complete. Nodes are
 * built inactive and get their active flag without any hook running, so that the activation at the
 * end meets components that are already bound. Element kinds, extra attributes, styles and the
 * asset root are state of the loader and must be in place before a build that uses them.
 */
#include "engine/scene/layout_loader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/scene/component_registry.h"
#include "engine/scene/parse.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Depth grows with each nested element as well as with each include, so plain nesting counts
// towards the limit too.
constexpr int kMaxDepth = 64;  // includes that include themselves stop here

// The anchored span as fractions of the parent, with y growing upwards. An axis where min equals
// max is a point; where they differ the element stretches along it, as "stretch-x" runs from 0 to
// 1 in x and stays at 0.5 in y.
struct AnchorPreset {
  std::string_view name;
  Vec2 min, max;
};
constexpr AnchorPreset kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
};

// Common attributes, read by the loader itself for every element.
constexpr std::string_view kCommon[] = {"name",  "active", "tag",  "layer",  "style", "anchor",
                                        "pivot", "pos",    "size", "margin", "scale", "rotation"};

}  // namespace

struct LayoutLoader::Document {
  std::string file;
  pugi::xml_document xml;
  std::vector<size_t> line_starts;
  std::string Origin(const pugi::xml_node& node) const {
    auto offset = static_cast<size_t>(node.offset_debug());
    auto line = std::upper_bound(line_starts.begin(), line_starts.end(), offset) - line_starts.begin();
    return file + ":" + std::to_string(line);
  }
};

// State of one build, passed down the whole recursion and through includes, so that components
// from every file involved are bound together at the end.
struct LayoutLoader::Build {
  struct Pending {
    // A handle, because the Bind of one component may destroy another that is still waiting.
    Handle<Component> component;
    Attributes attributes;
    std::string origin;
  };
  std::vector<Pending> binds;
  int depth = 0;
};

ElementContext::ElementContext(Node& node, Attributes own, Attributes styled, std::string origin,
                               LayoutLoader& loader)
    : node_(node),
      own_(std::move(own)),
      styled_(std::move(styled)),
      origin_(std::move(origin)),
      loader_(loader) {}

// The element's own value wins over the style's. The name is noted as used even when the attribute
// is absent. The pointer stays good as long as the context, whose maps do not change after
// construction.
const std::string* ElementContext::Get(std::string_view name) {
  std::string key(name);
  used_.push_back(key);
  if (auto it = own_.find(key); it != own_.end()) return &it->second;
  if (auto it = styled_.find(key); it != styled_.end()) return &it->second;
  return nullptr;
}

std::string ElementContext::Text(std::string_view name, const std::string& fallback) {
  auto* value = Get(name);
  return value ? *value : fallback;
}

void ElementContext::Fail(const std::string& message) const { throw LayoutError(origin_ + ": " + message); }

// Only an absent attribute gives the fallback; one that is present but does not parse fails the
// load. Pair, Colour and Flag keep the same rule.
float ElementContext::Number(std::string_view name, float fallback) {
  auto* value = Get(name);
  if (!value) return fallback;
  auto parsed = parse::Float(*value);
  if (!parsed) Fail(fmt::format("{}=\"{}\" is not a number", std::string(name), *value));
  return *parsed;
}

Vec2 ElementContext::Pair(std::string_view name, Vec2 fallback) {
  auto* value = Get(name);
  if (!value) return fallback;
  auto parsed = parse::Pair(*value);
  if (!parsed) Fail(fmt::format("{}=\"{}\" is not one or two numbers", std::string(name), *value));
  return *parsed;
}

Color ElementContext::Colour(std::string_view name, Color fallback) {
  auto* value = Get(name);
  if (!value) return fallback;
  auto parsed = parse::Colour(*value);
  if (!parsed) Fail(fmt::format("{}=\"{}\" is not a colour", std::string(name), *value));
  return *parsed;
}

bool ElementContext::Flag(std::string_view name, bool fallback) {
  auto* value = Get(name);
  if (!value) return fallback;
  auto parsed = parse::Bool(*value);
  if (!parsed) Fail(fmt::format("{}=\"{}\" is not true or false", std::string(name), *value));
  return *parsed;
}

// Looks at the element's own attributes only, so a shared style may carry some that this kind of
// element ignores.
std::vector<std::string> ElementContext::Unused() const {
  std::vector<std::string> unused;
  for (auto& [key, value] : own_)
    if (std::find(used_.begin(), used_.end(), key) == used_.end()) unused.push_back(key);
  // The map has no fixed order; sorting makes the error name the same attribute on every run.
  std::sort(unused.begin(), unused.end());
  return unused;
}

LayoutLoader& LayoutLoader::Global() {
  static LayoutLoader loader;
  return loader;
}

void LayoutLoader::AddElement(std::string kind, Builder build) {
  elements_[std::move(kind)] = std::move(build);
}
// The list keeps the order of registration, which is the order in which BuildElement applies the
// attributes. Registering a name again replaces its function but keeps its place.
void LayoutLoader::AddAttribute(std::string name, Builder apply) {
  for (auto& [known, old] : attributes_)
    if (known == name) {
      old = std::move(apply);
      return;
    }
  attributes_.emplace_back(std::move(name), std::move(apply));
}
void LayoutLoader::AddStyle(std::string name, Attributes attributes) {
  styles_[std::move(name)] = std::move(attributes);
}

std::string LayoutLoader::AssetPath(std::string_view relative) const {
  return (std::filesystem::path(asset_root_) / relative).string();
}

bool LayoutLoader::HasLayout(std::string_view file) const {
  // With an error code the check returns false for a missing or unreachable file instead of
  // throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(AssetPath(file), error);
}

// The reference stays valid while further files are opened, because the map holds pointers to the
// documents; ForgetDocuments ends it. A file that fails to parse is not cached, so the next call
// reads it again.
const LayoutLoader::Document& LayoutLoader::Open(std::string_view file) {
  std::string key(file);
  if (auto it = documents_.find(key); it != documents_.end()) return *it->second;
  auto doc = std::make_unique<Document>();
  doc->file = key;
  std::string path = AssetPath(file);
  // Text made only of white space is kept when it is the sole content of an element and dropped
  // between child elements.
  auto result = doc->xml.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) {
    // Find the line of the fault for the message.
    std::string line = "?";
    // A file that cannot be opened at all leaves the line as "?".
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
      int count = 1;
      for (ptrdiff_t i = 0; i < result.offset; ++i) {
        int c = std::fgetc(f);
        if (c == EOF) break;
        if (c == '\n') ++count;
      }
      std::fclose(f);
      line = std::to_string(count);
    }
    throw LayoutError(fmt::format("{}:{}: {}", key, line, result.description()));
  }
  // Line starts, for the origin of each element.
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    doc->line_starts.push_back(0);
    size_t offset = 0;
    for (int c; (c = std::fgetc(f)) != EOF; ++offset)
      if (c == '\n') doc->line_starts.push_back(offset + 1);
    std::fclose(f);
  }
  // Taken before the move, after which `doc` is empty.
  auto& ref = *doc;
  documents_[key] = std::move(doc);
  return ref;
}

void LayoutLoader::ForgetDocuments() { documents_.clear(); }

void LayoutLoader::LoadTheme(std::string_view file) {
  const Document& doc = Open(file);
  auto root = doc.xml.document_element();
  // Collects the colours of all palettes in this file. The whole map is handed over after each
  // one, so a later palette adds to the earlier ones and wins where names repeat.
  std::unordered_map<std::string, Color> palette;
  for (auto element : root.children()) {
    std::string kind = element.name();
    if (kind == "palette") {
      for (auto attribute : element.attributes()) {
        auto colour = parse::Colour(attribute.value());
        if (!colour) throw LayoutError(doc.Origin(element) + ": '" + attribute.value() + "' is not a colour");
        palette[attribute.name()] = *colour;
      }
      parse::SetPalette(palette);
    } else if (kind == "style") {
      Attributes attributes;
      for (auto attribute : element.attributes()) attributes[attribute.name()] = attribute.value();
      // A missing name reads as empty here, so the check below covers both cases.
      std::string name = attributes["name"];
      if (name.empty()) throw LayoutError(doc.Origin(element) + ": a style needs a name");
      attributes.erase("name");
      // Replaces a style of the same name as a whole; the attributes of the two are not merged.
      styles_[name] = std::move(attributes);
    } else {
      throw LayoutError(doc.Origin(element) + ": unknown theme element <" + kind + ">");
    }
  }
}

// Merges the style named like the kind first, then the element's chosen style over it. The
// element's own attributes are not included; ElementContext puts them on top.
LayoutLoader::Attributes LayoutLoader::Styled(std::string_view kind, const std::string* style_name,
                                              const std::string& origin) const {
  Attributes merged;
  // Follows `base` links from `start` to the root, then applies the styles in reverse. If A sets
  // x=1 and has base B with x=2, y=3, the chain is A, B; B is written first and A over it, giving
  // x=1, y=3.
  auto merge_chain = [&](const std::string& start, bool required) {
    std::vector<const Attributes*> chain;
    std::string name = start;
    // The limit ends a chain whose bases form a loop. Styles past the sixteenth are left out
    // without an error.
    for (int guard = 0; guard < 16 && !name.empty(); ++guard) {
      auto it = styles_.find(name);
      if (it == styles_.end()) {
        if (required) throw LayoutError(origin + ": unknown style '" + name + "'");
        break;
      }
      chain.push_back(&it->second);
      auto base = it->second.find("base");
      name = base == it->second.end() ? std::string() : base->second;
      // A kind need not have a style, but a base that a style names must exist.
      required = true;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      for (auto& [key, value] : **it)
        if (key != "base") merged[key] = value;
  };
  merge_chain(std::string(kind), false);
  if (style_name) merge_chain(*style_name, true);
  return merged;
}

// Runs before the element's builder, which therefore finds the layout already set. The order
// within matters: the anchor gives the default pivot and the span, and size and margin depend on
// both.
static void ApplyCommonAttributes(ElementContext& context) {
  Node& node = context.GetNode();
  if (auto* tag = context.Get("tag")) node.SetTag(*tag);
  node.SetLayer(static_cast<int>(context.Number("layer", 0)));
  RectLayout& layout = node.Layout();
  if (auto* anchor = context.Get("anchor")) {
    bool found = false;
    for (auto& preset : kAnchors)
      if (preset.name == *anchor) {
        layout.anchor_min = preset.min;
        layout.anchor_max = preset.max;
        found = true;
      }
    if (!found) {
      auto edges = parse::Edges(*anchor);
      if (!edges) context.Fail("anchor=\"" + *anchor + "\" is neither a preset nor four numbers");
      // The four numbers come back in the fields of a rectangle, so width and height hold max x
      // and max y here, not a size.
      layout.anchor_min = {edges->x, edges->y};
      layout.anchor_max = {edges->width, edges->height};
    }
    // A point anchor takes the pivot of its side, so "top-left" grows inward.
    if (layout.anchor_min == layout.anchor_max) layout.pivot = layout.anchor_min;
  }
  // An explicit pivot wins over the one just taken from a point anchor.
  layout.pivot = context.Pair("pivot", layout.pivot);
  layout.anchored_position = context.Pair("pos", {});
  Vec2 size = context.Pair("size", {});
  Vec2 span = layout.anchor_max - layout.anchor_min;
  // The size delta is added to the anchored span, so a stretched axis starts at 0 and ignores
  // `size`. With "stretch-x" and size "200 50" the span is (1, 0) and the delta becomes (0, 50).
  layout.size_delta = {span.x > 0 ? 0 : size.x, span.y > 0 ? 0 : size.y};
  if (auto* margin = context.Get("margin")) {
    auto edges = parse::Edges(*margin);
    if (!edges) context.Fail("margin=\"" + *margin + "\" is not one, two or four numbers");
    // left, top, right, bottom insets of the anchored span
    float left = edges->x, top = edges->y, right = edges->width, bottom = edges->height;
    // Margins act on stretched axes only, where they replace the offset from `pos`. With left 10,
    // right 30 and pivot 0.5 the delta is -40 and the position 10 * 0.5 - 30 * 0.5 = -10; in a
    // parent 200 wide the element runs from 10 to 170.
    if (span.x > 0) {
      layout.size_delta.x = -(left + right);
      layout.anchored_position.x = left * (1 - layout.pivot.x) - right * layout.pivot.x;
    }
    // Since y grows upwards, bottom plays the part that left has in x: bottom 20 and top 10 with
    // pivot 0.5 give a delta of -30 and a position of 5.
    if (span.y > 0) {
      layout.size_delta.y = -(top + bottom);
      layout.anchored_position.y = bottom * (1 - layout.pivot.y) - top * layout.pivot.y;
    }
  }
  node.SetScale(context.Pair("scale", {1, 1}));
  node.SetRotation(context.Number("rotation", 0));
}

// Handles an include, a component or a registered element kind. `xml_ptr` points to a
// pugi::xml_node, a type the header does not declare. `overrides` holds the attributes of an
// enclosing include and is null for ordinary children.
void LayoutLoader::BuildElement(const void* xml_ptr, Node& parent, const Document& doc, Build& build,
                                const Attributes* overrides) {
  const auto& xml = *static_cast<const pugi::xml_node*>(xml_ptr);
  std::string origin = doc.Origin(xml);
  std::string kind = xml.name();
  if (build.depth > kMaxDepth) throw LayoutError(origin + ": layouts nest too deep (an include of itself?)");

  if (kind == "include") {
    std::string file = xml.attribute("file").value();
    if (file.empty()) throw LayoutError(origin + ": <include> needs a file");
    // Everything but `file` is laid over the root element of the included file, so an include with
    // pos="10 0" moves that part without changing its file.
    Attributes over;
    for (auto attribute : xml.attributes())
      if (std::string_view(attribute.name()) != "file") over[attribute.name()] = attribute.value();
    const Document* included = nullptr;
    try {
      included = &Open(file);
    } catch (const LayoutError& error) {
      // Puts the place of the include before the message, so the error names both files.
      throw LayoutError(origin + ": in the included " + error.what());
    }
    auto root = included->xml.document_element();
    ++build.depth;
    // Passes the included document on, so that origins below this point name that file and its
    // lines.
    BuildElement(&root, parent, *included, build, &over);
    --build.depth;
    return;
  }
  if (kind == "component") {
    Attributes attributes;
    for (auto attribute : xml.attributes()) attributes[attribute.name()] = attribute.value();
    std::string type = attributes["type"];
    if (!ComponentRegistry::Global().Has(type))
      throw LayoutError(origin + ": unknown component type '" + type + "'");
    attributes.erase("type");
    auto component = ComponentRegistry::Global().Create(type);
    // Read here and removed, so Bind does not see it. It is set before the component is attached;
    // a value that does not parse counts as true.
    if (auto enabled = attributes.find("enabled"); enabled != attributes.end()) {
      component->SetEnabled(parse::Bool(enabled->second).value_or(true));
      attributes.erase(enabled);
    }
    Component& ref = parent.AddComponent(std::move(component));
    // Binding has to wait, because the component may name nodes that come later in the file.
    build.binds.push_back({Handle<Component>(&ref), std::move(attributes), origin});
    return;
  }
  auto builder = elements_.find(kind);
  if (builder == elements_.end()) throw LayoutError(origin + ": unknown element <" + kind + ">");

  Attributes own;
  for (auto attribute : xml.attributes()) own[attribute.name()] = attribute.value();
  // Laid over before the style and name are looked up, so an include can change those as well.
  if (overrides)
    for (auto& [key, value] : *overrides) own[key] = value;
  auto style = own.find("style");
  Attributes styled = Styled(kind, style == own.end() ? nullptr : &style->second, origin);
  std::string name = own.count("name") ? own["name"] : kind;
  Node& node = parent.AddChild(name);
  node.SetOrigin(origin);
  // Built inactive; activated at the end, so nothing wakes before it is bound.
  bool active = own.count("active") ? parse::Bool(own["active"]).value_or(true) : true;
  node.SetActive(false);
  ElementContext context(node, own, styled, origin, *this);
  // Marks every common attribute as used. Some, such as `active` and `style`, are read straight
  // from `own`, and Unused would otherwise report them as typos.
  for (auto common : kCommon) context.Get(common);
  ApplyCommonAttributes(context);
  // Runs before the children are built, because the builder may choose another node to hold them
  // through SetContentParent.
  builder->second(context);
  for (auto& [attribute, apply] : attributes_)
    if (context.Get(attribute)) apply(context);
  // Has to follow the builder and the extra attributes, since their reads are what mark a name as
  // used.
  auto unused = context.Unused();
  if (!unused.empty())
    throw LayoutError(origin + ": <" + kind + "> has no attribute '" + unused.front() + "'");
  ++build.depth;
  BuildChildren(&xml, context.ContentParent(), doc, build);
  --build.depth;
  if (active) node.active_ = true;  // set quietly: the caller activates the whole tree at once
}

void LayoutLoader::BuildChildren(const void* xml_parent, Node& parent, const Document& doc, Build& build) {
  const auto& xml = *static_cast<const pugi::xml_node*>(xml_parent);
  for (auto child : xml.children())
    if (child.type() == pugi::node_element) BuildElement(&child, parent, doc, build, nullptr);
}

// Binds in the order the components stand in the files, included parts in their place. The callers
// run it only after the whole tree exists.
void LayoutLoader::BindAll(Build& build) {
  for (auto& pending : build.binds) {
    if (!pending.component) continue;
    Binder binder(*pending.component, &pending.attributes, pending.origin);
    pending.component->Bind(binder);
  }
}

// Builds below an inactive holder, so nothing wakes unbound even when `parent` is active, and a
// failed build can be removed in one step.
Node& LayoutLoader::Instantiate(std::string_view file, Node& parent) {
  const Document& doc = Open(file);
  auto root = doc.xml.document_element();
  // A holder that stays inactive while the tree is built and bound.
  Node& holder = parent.AddChild("loading");
  holder.SetActive(false);
  Build build;
  try {
    BuildElement(&root, holder, doc, build, nullptr);
    BindAll(build);
  } catch (...) {
    // Takes the half-built tree along, so the parent does not keep parts of a failed layout.
    holder.DestroyNow();
    throw;
  }
  Node& made = holder.Child(0);
  // Has to come before the holder is destroyed, which would take its children with it.
  made.SetParent(&parent, false);
  holder.DestroyNow();
  // SetParent ran the activation of `made` with its quiet active flag.
  return made;
}

// The <scene> element makes no node of its own; its children go directly below the scene's root.
// If the build throws, the scene is destroyed with everything made so far.
std::unique_ptr<Scene> LayoutLoader::LoadScene(const std::string& name) {
  std::string file = "scenes/" + name + ".xml";
  const Document& doc = Open(file);
  auto root = doc.xml.document_element();
  if (std::string_view(root.name()) != "scene")
    throw LayoutError(doc.Origin(root) + ": a scene file holds a <scene>");
  auto scene = std::make_unique<Scene>(name);
  Build build;
  BuildChildren(&root, scene->Root(), doc, build);
  BindAll(build);
  return scene;
}

// Copies the whole tree, then binds, then activates, so a component can bind to any node of the
// copy before a hook runs. `parent` must lie outside `original`, or the walk would reach the copy
// it is making.
Node& LayoutLoader::Clone(const Node& original, Node& parent) {
  Node& copy = parent.AddChild(original.Name());
  bool active = original.ActiveSelf();
  // Done before any component is added; under an active parent each would otherwise wake at once,
  // still unbound.
  copy.SetActive(false);
  std::vector<std::pair<Handle<Component>, std::string>> binds;
  struct Copier {
    std::vector<std::pair<Handle<Component>, std::string>>& binds;
    void Copy(const Node& from, Node& to) {
      to.SetTag(from.Tag());
      to.SetLayer(from.Layer());
      to.SetOrigin(from.Origin());
      if (const RectLayout* rect = from.LayoutIfAny())
        to.Layout() = *rect;
      else
        to.SetLocalPosition(from.LocalPosition());
      to.SetScale(from.Scale());
      to.SetRotation(from.Rotation());
      to.SetDepth(from.Depth());
      for (const auto& component : from.Components()) {
        Component& made = to.AddComponent(ComponentRegistry::Global().Clone(*component));
        // Errors on binding name the origin of the original node, since that of the component's
        // own element is not kept on it.
        binds.emplace_back(Handle<Component>(&made), from.Origin());
      }
      for (const auto& child : from.Children()) {
        Node& child_copy = to.AddChild(child->Name());
        child_copy.SetActive(false);
        Copy(*child, child_copy);
        // Sets the flag without running hooks; the activation of the top node later reaches this
        // child.
        child_copy.active_ = child->ActiveSelf();
      }
    }
  } copier{binds};
  copier.Copy(original, copy);
  for (auto& [component, origin] : binds) {
    if (!component) continue;
    // Without attributes the fields keep the values that the copy constructor took from the
    // original.
    Binder binder(*component, nullptr, origin);
    component->Bind(binder);
  }
  // Activation wakes the copy now (when it and its parent are active).
  copy.active_ = false;
  copy.SetActive(active);
  return copy;
}

std::vector<std::string> LayoutLoader::LayoutFiles() const {
  std::vector<std::string> files;
  namespace fs = std::filesystem;
  // Of these folders, one that does not exist is skipped.
  for (const char* folder : {"scenes", "ui", "prefabs"}) {
    fs::path dir = fs::path(asset_root_) / folder;
    if (!fs::exists(dir)) continue;
    for (auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.is_regular_file() && entry.path().extension() == ".xml") {
        // Data files live beside layouts: the theme and the slices.
        pugi::xml_document doc;
        doc.load_file(entry.path().c_str());
        std::string_view root = doc.document_element().name();
        if (root == "theme" || root == "slices") continue;
        // Relative to the asset root, the form in which Instantiate takes a file.
        files.push_back(fs::relative(entry.path(), asset_root_).string());
      }
  }
  // Directory iteration has no specified order; sorting gives the same list everywhere.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
