/*
 * Parses the layer table from XML and puts it in place only when all of it is valid. Load reads
 * the asset's bytes and hands them to Apply, which runs a Reader over them. The Reader fills a
 * scratch table in two passes, names first and then the pairs kept apart, and assigns it to the
 * caller's table at the end. Errors leave as a LayoutError whose line is counted from a byte
 * offset in the text.
 */
#include "engine/physics/physics_layers_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <pugixml.hpp>

#include "engine/physics/physics_layers.h"
#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/parse.h"

namespace engine {
namespace {

class Reader {
 public:
  Reader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

  void Read(PhysicsLayers& layers) {
    // load_buffer parses a copy of its own, so text_ stays unchanged for counting lines later.
    auto result = xml_.load_buffer(text_.data(), text_.size());
    if (!result) Fail(static_cast<size_t>(result.offset), result.description());
    auto root = xml_.document_element();
    if (std::string_view(root.name()) != "physics-layers") Fail(root, "the file holds a <physics-layers>");
    Only(root, {});
    // Read into a copy, so that a bad file changes nothing.
    PhysicsLayers table = layers;
    // Starts from a blank table: a layer the file leaves out ends up unnamed and colliding with
    // all others, whatever it was before.
    table.Reset();
    for (auto element : root.children()) {
      if (element.type() != pugi::node_element) continue;
      std::string_view kind = element.name();
      if (kind == "layer") {
        Only(element, {"number", "name"});
        // Number has checked the range by the time SetName runs, so SetName cannot throw its own
        // error without a file and line.
        int number = Number(element, Required(element, "number"));
        std::string name = Required(element, "name");
        // Required refuses empty names, so a name that is not empty means an earlier element took
        // this number.
        if (!table.Name(number).empty()) Fail(element, fmt::format("layer {} is named twice", number));
        if (table.Find(name) >= 0) Fail(element, fmt::format("two layers are named '{}'", name));
        table.SetName(number, name);
      } else if (kind != "apart") {
        Fail(element, fmt::format("unknown element <{}>", kind));
      }
    }
    // Pairs after the names, so that they may name any layer.
    for (auto element : root.children("apart")) {
      Only(element, {"a", "b"});
      table.SetCollides(Layer(element, table, Required(element, "a")),
                        Layer(element, table, Required(element, "b")), false);
    }
    // Reached only when no entry has failed, as Fail throws.
    layers = table;
  }

 private:
  [[noreturn]] void Fail(size_t offset, const std::string& message) const {
    // pugixml gives offset -1 for a node whose place it does not know; cast to size_t that is
    // huge, and the clamp turns it into the end of the text.
    offset = std::min(offset, text_.size());
    auto line = 1 + std::count(text_.begin(), text_.begin() + static_cast<ptrdiff_t>(offset), '\n');
    throw LayoutError(fmt::format("{}:{}: {}", file_, line, message));
  }
  [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& message) const {
    Fail(static_cast<size_t>(node.offset_debug()), message);
  }
  void Only(const pugi::xml_node& node, std::initializer_list<std::string_view> allowed) const {
    for (auto attribute : node.attributes())
      if (std::find(allowed.begin(), allowed.end(), attribute.name()) == allowed.end())
        Fail(node, fmt::format("<{}> has no attribute '{}'", node.name(), attribute.name()));
  }
  std::string Required(const pugi::xml_node& node, const char* name) const {
    auto attribute = node.attribute(name);
    // An attribute that is present but empty counts as missing.
    if (!attribute || !*attribute.value()) Fail(node, fmt::format("<{}> needs {}", node.name(), name));
    return attribute.value();
  }
  int Number(const pugi::xml_node& node, const std::string& text) const {
    auto number = parse::Int(text);
    if (!number || *number < 0 || *number >= PhysicsLayers::kCount)
      Fail(node, fmt::format("'{}' is not a layer number (0 to {})", text, PhysicsLayers::kCount - 1));
    return *number;
  }
  // A layer by its name, or by its number.
  int Layer(const pugi::xml_node& node, const PhysicsLayers& table, const std::string& text) const {
    // Names come first, so a layer named "7" is found before layer number 7.
    int named = table.Find(text);
    if (named >= 0) return named;
    // Text that is no integer is reported as an unknown name, while an integer such as 40 goes on
    // to Number and gets the range message.
    if (!parse::Int(text)) Fail(node, fmt::format("no layer is named '{}'", text));
    return Number(node, text);
  }

  std::string_view text_;
  // Held by reference, like the text view above, so both must outlive the Reader; Apply uses it
  // within a single statement.
  const std::string& file_;
  pugi::xml_document xml_;
};

}  // namespace

void PhysicsLayersFile::Apply(std::string_view text, const std::string& file, PhysicsLayers& layers) {
  Reader(text, file).Read(layers);
}

void PhysicsLayersFile::Load(const std::string& file, PhysicsLayers& layers) {
  // Binary mode keeps the bytes as they are on disk, without newline translation.
  std::ifstream in(LayoutLoader::Global().AssetPath(file), std::ios::binary);
  if (!in) throw LayoutError(fmt::format("{}: cannot be read", file));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Apply(text, file, layers);
}

}  // namespace engine
