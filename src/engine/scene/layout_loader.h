#pragma once
// Builds nodes from layout files: scenes (assets/scenes/NAME.xml), templates
// and included parts. Each XML element is a node; its kind (image, label,
// button, ...) says which widgets it gets, a `<component type="..."/>` child
// attaches a registered component, and `<include file="..."/>` inserts
// another file. Attributes come from the element, over its style, over the
// style named like its kind. Everything a file names (pictures, terms,
// components, bound names, attributes) is checked at load, and an error names
// the file and line.
//
// Common attributes of every element:
//   name, active="false", tag, layer, style
//   anchor: center | top | bottom | left | right | top-left | top-right |
//           bottom-left | bottom-right | stretch | stretch-x | stretch-y |
//           "minx miny maxx maxy"
//   pivot "x y", pos "x y" (offset from the anchor), size "w h",
//   margin "l t r b" (insets of a stretched element), scale, rotation
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"

namespace engine {

class Scene;
class LayoutLoader;

// What an element's builder sees: the node made for it and its attributes.
class ElementContext {
 public:
  using Attributes = std::unordered_map<std::string, std::string>;
  ElementContext(Node& node, Attributes own, Attributes styled, std::string origin, LayoutLoader& loader);

  Node& GetNode() const { return node_; }
  const std::string& Origin() const { return origin_; }
  LayoutLoader& Loader() const { return loader_; }
  // An attribute of the element or its style, or nullptr. Reading marks it used.
  const std::string* Get(std::string_view name);
  std::string Text(std::string_view name, const std::string& fallback = {});
  float Number(std::string_view name, float fallback);
  Vec2 Pair(std::string_view name, Vec2 fallback);
  Color Colour(std::string_view name, Color fallback);
  bool Flag(std::string_view name, bool fallback);
  [[noreturn]] void Fail(const std::string& message) const;
  // The element's own attributes that nothing read: typos.
  std::vector<std::string> Unused() const;
  // Where the element's child elements go: its node, unless the builder
  // names an inner one (a scroll view's content).
  Node& ContentParent() const { return content_parent_ ? *content_parent_ : node_; }
  void SetContentParent(Node& parent) { content_parent_ = &parent; }

 private:
  Node& node_;
  Node* content_parent_ = nullptr;
  Attributes own_, styled_;
  std::vector<std::string> used_;
  std::string origin_;
  LayoutLoader& loader_;
};

class LayoutLoader {
 public:
  using Attributes = ElementContext::Attributes;
  using Builder = std::function<void(ElementContext&)>;
  // Checks that a referenced asset exists; the render and audio layers install these.
  using AssetCheck = std::function<bool(std::string_view path)>;

  // Element kinds. `Builder` makes the element's widgets on its node.
  void AddElement(std::string kind, Builder build);
  // An attribute that every kind of element may carry (clip, fit); `apply`
  // runs after the element's builder when the attribute is present.
  void AddAttribute(std::string name, Builder apply);
  bool HasElement(std::string_view kind) const { return elements_.count(std::string(kind)) > 0; }
  // Styles: named attribute sets, optionally based on another ("base").
  void AddStyle(std::string name, Attributes attributes);
  void LoadTheme(std::string_view path);  // a file of <style> and <palette> elements

  void SetAssetRoot(std::string root) { asset_root_ = std::move(root); }
  const std::string& AssetRoot() const { return asset_root_; }
  std::string AssetPath(std::string_view relative) const;

  // The content of a layout file as a new child of `parent`, bound and, if
  // the parent is active, awake.
  Node& Instantiate(std::string_view file, Node& parent);
  // Whether a layout file is there, for templates that a feature may lack
  // (look before Instantiate, which fails on a missing file).
  bool HasLayout(std::string_view file) const;
  // A scene from assets/scenes/NAME.xml, not yet activated.
  std::unique_ptr<Scene> LoadScene(const std::string& name);
  // A deep copy of `original` as a child of `parent`: components are copied
  // and bound again, so their references point into the copy. A copy of an
  // inactive node stays inactive and unwoken.
  static Node& Clone(const Node& original, Node& parent);

  // Every layout file below the asset root ("scenes/", "ui/", "prefabs/").
  std::vector<std::string> LayoutFiles() const;
  // Forgets the files read so far, as a scene change does: each is read again
  // when next built, so the templates that one match's heroes brought in go
  // with it. Never while a build runs.
  void ForgetDocuments();

  static LayoutLoader& Global();

 private:
  struct Document;
  struct Build;
  const Document& Open(std::string_view file);
  void BuildChildren(const void* xml_parent, Node& parent, const Document& doc, Build& build);
  void BuildElement(const void* xml, Node& parent, const Document& doc, Build& build,
                    const Attributes* overrides);
  Attributes Styled(std::string_view kind, const std::string* style_name, const std::string& origin) const;
  static void BindAll(Build& build);

  std::unordered_map<std::string, Builder> elements_;
  std::vector<std::pair<std::string, Builder>> attributes_;
  std::unordered_map<std::string, Attributes> styles_;
  std::unordered_map<std::string, std::unique_ptr<Document>> documents_;
  std::string asset_root_;
};

}  // namespace engine
