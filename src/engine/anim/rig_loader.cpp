/*
 * Turns a rig's XML into a Rig and shares the result through a cache keyed by path. Get answers
 * from the cache or has Read parse the file with a Reader, which walks the root's children in
 * document order and appends to the rig's vectors. Names are resolved to indices as they are met,
 * so a bone or slot must be defined before anything that refers to it. A base is fetched through
 * Get again and copied before the file's own elements are added. Faults are thrown as RigError,
 * and a rig enters the cache only once it is complete.
 */
#include "engine/anim/rig_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/render/sprite_cache.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/parse.h"

namespace engine {
namespace {

// The key is the path as passed to Get, without ".xml". std::less<> lets find take a string_view
// without building a string.
std::map<std::string, std::shared_ptr<const Rig>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Rig>, std::less<>> cache;
  return cache;
}

// Reads one file, with the line of every element for messages.
class Reader {
 public:
  Reader(const std::string& file, const std::string& name) : name_(name) {
    // Binary mode keeps the bytes as they are in the file, so the parser's offsets match those
    // LineAt counts in.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RigError(name + ": cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    text_ = buffer.str();
    // load_buffer parses a copy of its own, which leaves text_ intact for LineAt.
    auto result = xml_.load_buffer(text_.data(), text_.size());
    if (!result) throw RigError(fmt::format("{}:{}: {}", name, LineAt(result.offset), result.description()));
  }

  std::shared_ptr<Rig> Build() {
    auto root = xml_.document_element();
    if (std::string_view(root.name()) != "rig") Fail(root, "a rig file holds a <rig>");
    auto rig = std::make_shared<Rig>();
    // The base is copied whole, skins included, so adding to this rig leaves the shared base as it
    // was. Indices in the copied slots, reaches and timelines stay valid because new bones and
    // slots are only appended.
    if (auto base = root.attribute("base")) {
      try {
        *rig = *RigLoader::Get(base.value());
      } catch (const RigError& error) {
        // Each level puts its own file and line in front, so a fault deep in a chain of bases
        // shows the path that led to it.
        Fail(root, std::string("in its base ") + error.what());
      }
    }
    // Replaces the file name that came over with the base's copy.
    rig->file = name_;
    // Applies to the parts read from this file; parts copied from the base keep the density they
    // were loaded with.
    float pixels_per_unit = Number(root, "pixels-per-unit", 1);
    if (pixels_per_unit <= 0) Fail(root, "pixels-per-unit must be above 0");
    for (auto element : root.children()) {
      if (element.type() != pugi::node_element) continue;
      std::string_view kind = element.name();
      if (kind == "bone")
        ReadBone(*rig, element);
      else if (kind == "slot")
        ReadSlot(*rig, element);
      else if (kind == "reach")
        ReadReach(*rig, element);
      else if (kind == "aim")
        ReadAim(*rig, element);
      else if (kind == "skin")
        ReadSkin(*rig, element, pixels_per_unit);
      else if (kind == "animation")
        ReadAnimation(*rig, element);
      else
        Fail(element, fmt::format("unknown element <{}>", kind));
    }
    // Tested after the base is merged, so a file that only adds skins to a base passes.
    if (rig->bones.empty()) Fail(root, "a rig needs at least one bone");
    return rig;
  }

 private:
  int LineAt(ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::count(text_.begin(),
                                           text_.begin() + std::min<ptrdiff_t>(offset, text_.size()), '\n'));
  }
  [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& message) const {
    throw RigError(fmt::format("{}:{}: {}", name_, LineAt(node.offset_debug()), message));
  }
  // A missing attribute and an empty one fail alike.
  std::string Required(const pugi::xml_node& node, const char* attribute) const {
    auto value = node.attribute(attribute);
    if (!value || !*value.value()) Fail(node, fmt::format("<{}> needs {}", node.name(), attribute));
    return value.value();
  }
  // Only an absent attribute gives the fallback; one that is present but does not parse is a
  // fault. Pair and Colour follow the same rule.
  float Number(const pugi::xml_node& node, const char* attribute, float fallback) const {
    auto value = node.attribute(attribute);
    if (!value) return fallback;
    auto parsed = parse::Float(value.value());
    if (!parsed) Fail(node, fmt::format("{}=\"{}\" is not a number", attribute, value.value()));
    return *parsed;
  }
  Vec2 Pair(const pugi::xml_node& node, const char* attribute, Vec2 fallback) const {
    auto value = node.attribute(attribute);
    if (!value) return fallback;
    auto parsed = parse::Pair(value.value());
    if (!parsed) Fail(node, fmt::format("{}=\"{}\" is not one or two numbers", attribute, value.value()));
    return *parsed;
  }
  Color Colour(const pugi::xml_node& node, const char* attribute, Color fallback) const {
    auto value = node.attribute(attribute);
    if (!value) return fallback;
    auto parsed = parse::Colour(value.value());
    if (!parsed) Fail(node, fmt::format("{}=\"{}\" is not a colour", attribute, value.value()));
    return *parsed;
  }
  Rig::Curve Curve(const pugi::xml_node& node) const {
    std::string_view curve = node.attribute("curve").value();
    // An absent attribute reads as an empty string, so it means linear.
    if (curve.empty() || curve == "linear") return Rig::Curve::Linear;
    if (curve == "stepped") return Rig::Curve::Stepped;
    if (curve == "ease") return Rig::Curve::Ease;
    Fail(node, fmt::format("curve=\"{}\" is not linear, stepped or ease", curve));
  }
  int Bone(const Rig& rig, const pugi::xml_node& node, const char* attribute) const {
    std::string name = Required(node, attribute);
    int index = rig.FindBone(name);
    if (index < 0) Fail(node, fmt::format("no bone '{}'", name));
    return index;
  }
  int Slot(const Rig& rig, const pugi::xml_node& node, const char* attribute) const {
    std::string name = Required(node, attribute);
    int index = rig.FindSlot(name);
    if (index < 0) Fail(node, fmt::format("no slot '{}'", name));
    return index;
  }
  float Time(const pugi::xml_node& node) const {
    float time = Number(node, "time", 0);
    if (time < 0) Fail(node, "a key's time cannot be negative");
    return time;
  }

  // The parent is looked up before the bone is appended, so a parent's index is lower than its
  // child's. Skeleton::ComputeWorld relies on this to place all bones in one forward pass.
  void ReadBone(Rig& rig, const pugi::xml_node& node) const {
    Rig::Bone bone;
    bone.name = Required(node, "name");
    if (rig.FindBone(bone.name) >= 0) Fail(node, fmt::format("bone '{}' is already defined", bone.name));
    // With a base the list already holds bones, so even the first bone of such a file must name a
    // parent.
    if (node.attribute("parent"))
      bone.parent = Bone(rig, node, "parent");
    else if (!rig.bones.empty())
      Fail(node, fmt::format("bone '{}' needs a parent: only the first bone is the root", bone.name));
    bone.position = Pair(node, "pos", {});
    bone.rotation = Number(node, "rotation", 0);
    bone.scale = Pair(node, "scale", {1, 1});
    bone.length = Number(node, "length", 0);
    rig.bones.push_back(std::move(bone));
  }
  void ReadSlot(Rig& rig, const pugi::xml_node& node) const {
    Rig::Slot slot;
    slot.name = Required(node, "name");
    if (rig.FindSlot(slot.name) >= 0) Fail(node, fmt::format("slot '{}' is already defined", slot.name));
    slot.bone = Bone(rig, node, "bone");
    // Leaving out `part` shows the part named like the slot, while part="" shows none at rest.
    slot.part = node.attribute("part") ? node.attribute("part").value() : slot.name;
    slot.color = Colour(node, "color", Color::White());
    rig.slots.push_back(std::move(slot));
  }
  void ReadReach(Rig& rig, const pugi::xml_node& node) const {
    Rig::Reach reach;
    reach.name = Required(node, "name");
    reach.upper = Bone(rig, node, "upper");
    reach.lower = Bone(rig, node, "lower");
    reach.target = Bone(rig, node, "target");
    // Only the sign counts: -0.2 becomes -1, and 0 becomes +1.
    reach.bend = Number(node, "bend", 1) < 0 ? -1.0f : 1.0f;
    // Skeleton::Solve takes the distance between the two bones' origins as the upper bone's
    // length, which holds only when the lower hangs directly on the upper.
    if (rig.bones[reach.lower].parent != reach.upper)
      Fail(node, "the lower bone must be a child of the upper");
    // The length places the tip that has to meet the target; without one Solve would leave the arm
    // unturned.
    if (rig.bones[reach.lower].length <= 0) Fail(node, "the lower bone needs a length");
    rig.reaches.push_back(std::move(reach));
  }
  // Leaves `lower` at -1, which is how Solve tells an aim from a reach. Both go into one list and
  // so are solved in file order.
  void ReadAim(Rig& rig, const pugi::xml_node& node) const {
    Rig::Reach aim;
    aim.name = Required(node, "name");
    aim.upper = Bone(rig, node, "bone");
    aim.target = Bone(rig, node, "target");
    // A target that turns with the bone would chase itself.
    for (int bone = aim.target; bone >= 0; bone = rig.bones[bone].parent)
      if (bone == aim.upper) Fail(node, "the target cannot hang below the bone that aims at it");
    rig.reaches.push_back(std::move(aim));
  }
  void ReadSkin(Rig& rig, const pugi::xml_node& node, float pixels_per_unit) const {
    Rig::Skin skin;
    skin.name = Required(node, "name");
    // Unlike animations, a skin cannot replace one of the same name taken from the base.
    if (rig.FindSkin(skin.name)) Fail(node, fmt::format("skin '{}' is already defined", skin.name));
    for (auto element : node.children()) {
      if (element.type() != pugi::node_element) continue;
      if (std::string_view(element.name()) != "part") Fail(element, "a skin holds <part> elements");
      int slot = Slot(rig, element, "slot");
      std::string name = element.attribute("name") ? element.attribute("name").value() : rig.slots[slot].name;
      Rig::Part part;
      part.picture = Required(element, "picture");
      // Checked while loading, so a missing picture is reported with its line here.
      if (!SpriteCache::Exists(part.picture))
        Fail(element, fmt::format("picture '{}' does not exist", part.picture));
      part.position = Pair(element, "pos", {});
      part.rotation = Number(element, "rotation", 0);
      part.scale = Pair(element, "scale", {1, 1});
      part.pixels_per_unit = pixels_per_unit;
      // The key is what Skin::Find builds, such as "eyes/eyes_closed". A second part with the same
      // slot and name overwrites the first.
      skin.parts[rig.slots[slot].name + "/" + name] = std::move(part);
    }
    rig.skins.push_back(std::move(skin));
  }
  void ReadAnimation(Rig& rig, const pugi::xml_node& node) {
    Rig::Animation animation;
    animation.name = Required(node, "name");
    // A rig's own clip replaces its base's of that name; one file names a clip once.
    if (!own_animations_.insert(animation.name).second)
      Fail(node, fmt::format("animation '{}' is already defined", animation.name));
    // A repeat within this file has already failed above, so a match here came from the base. Its
    // index is kept so that the new clip takes over the same place in the list.
    const Rig::Animation* earlier = rig.FindAnimation(animation.name);
    ptrdiff_t replaces = earlier ? earlier - rig.animations.data() : -1;
    float last = 0;
    // Checks one list of keys and raises `last` to its final time. Equal times are allowed.
    // Skeleton's SegmentAt does a binary search, so unsorted keys would pick wrong segments.
    auto sorted = [&](auto& keys, const pugi::xml_node& where) {
      for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time) Fail(where, "keys must be in time order");
      if (!keys.empty()) last = std::max(last, keys.back().time);
    };
    for (auto element : node.children()) {
      if (element.type() != pugi::node_element) continue;
      std::string_view kind = element.name();
      if (kind == "bone") {
        int bone = Bone(rig, element, "name");
        // Each kind gets its own timeline, so rotate and scale keys may be mixed in the file as
        // long as each kind is in time order by itself.
        for (auto kind_name : {"rotate", "translate", "scale"}) {
          Rig::BoneTimeline timeline;
          timeline.bone = bone;
          timeline.kind = kind_name[0] == 'r'   ? Rig::BoneTimeline::Kind::Rotate
                          : kind_name[0] == 't' ? Rig::BoneTimeline::Kind::Translate
                                                : Rig::BoneTimeline::Kind::Scale;
          // A key without a value leaves the rest pose alone: scale multiplies it, so 1 is
          // neutral, while the others add to it, so 0 is.
          Vec2 fallback = timeline.kind == Rig::BoneTimeline::Kind::Scale ? Vec2{1, 1} : Vec2{};
          for (auto key : element.children(kind_name)) {
            Vec2 value = timeline.kind == Rig::BoneTimeline::Kind::Rotate ? Vec2{Number(key, "value", 0), 0}
                                                                          : Pair(key, "value", fallback);
            timeline.keys.push_back({Time(key), value, Curve(key)});
          }
          sorted(timeline.keys, element);
          if (!timeline.keys.empty()) animation.bones.push_back(std::move(timeline));
        }
        // The loops above visit only children of the three known names, so a misspelt key would be
        // dropped in silence without this pass.
        for (auto key : element.children())
          if (key.type() == pugi::node_element && std::string_view(key.name()) != "rotate" &&
              std::string_view(key.name()) != "translate" && std::string_view(key.name()) != "scale")
            Fail(key, fmt::format("a bone's keys are rotate, translate or scale, not <{}>", key.name()));
      } else if (kind == "slot") {
        Rig::SlotTimeline timeline;
        timeline.slot = Slot(rig, element, "name");
        for (auto key : element.children()) {
          if (key.type() != pugi::node_element) continue;
          std::string_view key_kind = key.name();
          // A key without a name stores an empty part, which hides the slot from that time on.
          if (key_kind == "part")
            timeline.parts.push_back({Time(key), key.attribute("name").value()});
          else if (key_kind == "colour")
            timeline.colours.push_back({Time(key), Colour(key, "value", Color::White()), Curve(key)});
          else
            Fail(key, fmt::format("a slot's keys are part or colour, not <{}>", key_kind));
        }
        // Parts and colours are separate lists, each ordered by itself; either may be empty.
        sorted(timeline.parts, element);
        sorted(timeline.colours, element);
        animation.slots.push_back(std::move(timeline));
      } else if (kind == "event") {
        animation.events.push_back({Time(element), Required(element, "name")});
      } else {
        Fail(element, fmt::format("an animation holds bone, slot and event, not <{}>", kind));
      }
    }
    // Events may stand anywhere in the animation, so they are sorted here rather than rejected.
    // The stable sort keeps events of the same time in file order.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const Rig::Event& a, const Rig::Event& b) { return a.time < b.time; });
    if (!animation.events.empty()) last = std::max(last, animation.events.back().time);
    // Without a duration the clip ends at its latest key or event. With the last key at 0.6, a
    // duration of 1.2 holds that key's value for the rest, and 0.5 is refused.
    animation.duration = Number(node, "duration", last);
    if (animation.duration < last) Fail(node, "the duration ends before its last key");
    if (replaces >= 0)
      rig.animations[replaces] = std::move(animation);
    else
      rig.animations.push_back(std::move(animation));
  }

  std::string name_;
  // Kept after parsing because LineAt counts its newlines.
  std::string text_;
  pugi::xml_document xml_;
  std::set<std::string, std::less<>> own_animations_;  // named in this file
};

}  // namespace

// The Reader is gone when this returns; the rig owns copies of its strings and needs nothing from
// the document.
std::shared_ptr<const Rig> RigLoader::Read(const std::string& file, const std::string& name) {
  return Reader(file, name).Build();
}

std::shared_ptr<const Rig> RigLoader::Get(std::string_view path) {
  // A rig still being read is not in the cache yet, so a cycle of bases gets past this test and
  // reaches the check below.
  if (auto it = Cache().find(path); it != Cache().end()) return it->second;
  std::string name = std::string(path) + ".xml";
  // A rig that is its own base, through any chain, would never finish.
  static std::vector<std::string> loading;
  // If a names b as base and b names a, `loading` holds a.xml and b.xml when a is asked for again,
  // and the throw ends the recursion.
  if (std::find(loading.begin(), loading.end(), name) != loading.end())
    throw RigError(name + ": is its own base");
  loading.push_back(name);
  std::shared_ptr<const Rig> rig;
  try {
    // Can call Get again for a base, which is why `loading` works as a stack.
    rig = Read(LayoutLoader::Global().AssetPath(name), name);
  } catch (...) {
    // Without this a failed rig would stay listed, and the next request would report it as its own
    // base.
    loading.pop_back();
    throw;
  }
  loading.pop_back();
  // Reached only on success, so a file that failed is read afresh at the next request.
  Cache()[std::string(path)] = rig;
  return rig;
}

// Skeletons hold their rigs by shared_ptr, so rigs in use live on; a later Get loads a separate
// copy.
void RigLoader::Clear() { Cache().clear(); }

void RigLoader::ForgetUnused() {
  // A count of 1 is the cache's own reference. A base can go while rigs built on it are in use,
  // since they hold copies of its data.
  std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
