/*
 * Turns the XML text of an animation file into an AnimationSet whose names are already resolved to
 * indices, and caches the result by path. Load finds the file through the layout loader and passes
 * its text to Parse, which runs a Reader: one pass over states and parameters, then a second over
 * transitions. A fault found on the way throws a LayoutError, so a half-read set reaches neither a
 * caller nor the cache. The animator relies on what is settled here, such as the order of keys and
 * events and the validity of indices, and does not check it again.
 */
#include "engine/anim/animation_library.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/parse.h"

namespace engine {
namespace {

// The names a track's property attribute may have; a new AnimatedProperty needs a row here and a
// case in Animator::Pose.
constexpr std::pair<std::string_view, AnimatedProperty> kProperties[] = {
    {"scale", AnimatedProperty::Scale},
    {"scale-x", AnimatedProperty::ScaleX},
    {"scale-y", AnimatedProperty::ScaleY},
    {"x", AnimatedProperty::X},
    {"y", AnimatedProperty::Y},
    {"anchored", AnimatedProperty::Anchored},
    {"anchored-x", AnimatedProperty::AnchoredX},
    {"anchored-y", AnimatedProperty::AnchoredY},
    {"rotation", AnimatedProperty::Rotation},
    {"alpha", AnimatedProperty::Alpha},
};

bool TakesPair(AnimatedProperty property) {
  return property == AnimatedProperty::Scale || property == AnimatedProperty::Anchored;
}

// Splits at runs of white space and never yields an empty word, which lets ReadTransition call
// front() unchecked. The views point into the text passed in, so that text has to outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    size_t start = text.find_first_not_of(" \t\r\n", at);
    if (start == std::string_view::npos) break;
    size_t end = text.find_first_of(" \t\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

// Reads one file, failing with its file and line.
class Reader {
 public:
  // Keeps only a view of the text, which must stay alive until Read returns.
  Reader(std::string_view text, std::string file) : text_(text), file_(std::move(file)) {}

  std::shared_ptr<const AnimationSet> Read() {
    auto set = std::make_shared<AnimationSet>();
    set->file = file_;
    // load_buffer parses a copy, so text_ stays unaltered for Origin to count lines in.
    auto result = xml_.load_buffer(text_.data(), text_.size());
    if (!result) Fail(static_cast<size_t>(result.offset), result.description());
    auto root = xml_.document_element();
    if (std::string_view(root.name()) != "animation") Fail(root, "an animation file holds an <animation>");
    Only(root, {});
    // States first, so that transitions may name any of them.
    for (auto element : root.children()) {
      if (element.type() != pugi::node_element) continue;
      std::string_view kind = element.name();
      if (kind == "state")
        ReadState(element, *set);
      else if (kind == "bool" || kind == "trigger")
        ReadParameter(element, *set);
      else if (kind != "transition")
        Fail(element, fmt::format("unknown element <{}>", kind));
    }
    // The loop above let transitions pass unread. By now the parameters are known too, so a when
    // may name one declared further down the file.
    for (auto element : root.children("transition")) ReadTransition(element, *set);
    return set;
  }

 private:
  std::string Origin(const pugi::xml_node& node) const {
    return Origin(static_cast<size_t>(node.offset_debug()));
  }
  std::string Origin(size_t offset) const {
    // pugixml gives the offset -1 when it has none; the cast makes that a huge number, and the
    // clamp turns it into the end of the text.
    offset = std::min(offset, text_.size());
    auto line = 1 + std::count(text_.begin(), text_.begin() + static_cast<ptrdiff_t>(offset), '\n');
    return fmt::format("{}:{}", file_, line);
  }
  [[noreturn]] void Fail(size_t offset, const std::string& message) const {
    throw LayoutError(Origin(offset) + ": " + message);
  }
  [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& message) const {
    throw LayoutError(Origin(node) + ": " + message);
  }

  // Attributes outside `allowed` are typos.
  void Only(const pugi::xml_node& node, std::initializer_list<std::string_view> allowed) const {
    for (auto attribute : node.attributes())
      if (std::find(allowed.begin(), allowed.end(), attribute.name()) == allowed.end())
        Fail(node, fmt::format("<{}> has no attribute '{}'", node.name(), attribute.name()));
  }
  std::string Required(const pugi::xml_node& node, const char* name) const {
    auto attribute = node.attribute(name);
    if (!attribute || !*attribute.value()) Fail(node, fmt::format("<{}> needs {}", node.name(), name));
    return attribute.value();
  }
  float Seconds(const pugi::xml_node& node, std::string_view text) const {
    auto value = parse::Float(text);
    if (!value || *value < 0) Fail(node, fmt::format("'{}' is not a time in seconds", text));
    return *value;
  }
  bool Flag(const pugi::xml_node& node, const char* name) const {
    auto attribute = node.attribute(name);
    if (!attribute) return false;
    auto value = parse::Bool(attribute.value());
    if (!value) Fail(node, fmt::format("{}=\"{}\" is not true or false", name, attribute.value()));
    return *value;
  }

  void ReadParameter(const pugi::xml_node& node, AnimationSet& set) const {
    bool trigger = std::string_view(node.name()) == "trigger";
    if (trigger)
      Only(node, {"name"});
    else
      Only(node, {"name", "value"});
    std::string name = Required(node, "name");
    if (set.ParameterIndex(name) >= 0) Fail(node, fmt::format("the parameter '{}' is declared twice", name));
    // A trigger starts unset; Flag is not even asked for it, since Only has refused it a value
    // attribute.
    set.parameters.push_back({name, !trigger && Flag(node, "value"), trigger});
  }

  // Appends the state once its tracks and events are read. Its length comes from the latest key or
  // event unless duration is given: with a last key at 0.25 and an event at 0.4, it is 0.4.
  void ReadState(const pugi::xml_node& node, AnimationSet& set) const {
    Only(node, {"name", "duration", "loop"});
    AnimationSet::State state;
    state.name = Required(node, "name");
    state.origin = Origin(node);
    if (set.StateIndex(state.name) >= 0)
      Fail(node, fmt::format("the state '{}' is declared twice", state.name));
    state.loop = Flag(node, "loop");
    float last = 0;
    for (auto child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      std::string_view kind = child.name();
      if (kind == "track") {
        state.tracks.push_back(ReadTrack(child));
        last = std::max(last, state.tracks.back().keys.back().time);
      } else if (kind == "event") {
        Only(child, {"at", "call", "argument"});
        AnimationSet::Event event;
        event.time = Seconds(child, Required(child, "at"));
        event.method = Required(child, "call");
        event.argument = child.attribute("argument").value();
        event.origin = Origin(child);
        last = std::max(last, event.time);
        state.events.push_back(std::move(event));
      } else {
        Fail(child, fmt::format("unknown element <{}> in a state", kind));
      }
    }
    // Animator::Fire stops at the first event that lies too late, so they must be in time order.
    // The stable sort keeps events of equal time in file order.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    auto duration = node.attribute("duration");
    // A given duration wins even when it is shorter than the last key or event; what lies beyond
    // it is then not played.
    state.duration = duration ? Seconds(node, duration.value()) : last;
    // Animator::Advance takes the duration off the time until the time is below it, which would
    // never end with 0.
    if (state.loop && state.duration <= 0) Fail(node, "a looping state needs a duration above 0");
    set.states.push_back(std::move(state));
  }

  AnimationSet::Track ReadTrack(const pugi::xml_node& node) const {
    Only(node, {"property", "target", "ease", "keys"});
    AnimationSet::Track track;
    track.origin = Origin(node);
    std::string property = Required(node, "property");
    auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                              [&](const auto& entry) { return entry.first == property; });
    if (known == std::end(kProperties)) Fail(node, fmt::format("unknown property '{}'", property));
    track.property = known->second;
    track.target = node.attribute("target").value();
    if (auto ease = node.attribute("ease")) {
      auto parsed = EaseByName(ease.value());
      if (!parsed) Fail(node, fmt::format("unknown ease '{}'", ease.value()));
      track.ease = *parsed;
    }
    std::string keys = Required(node, "keys");
    for (std::string_view word : Words(keys)) {
      size_t equals = word.find('=');
      if (equals == std::string_view::npos) Fail(node, fmt::format("key '{}' is not seconds=value", word));
      AnimationSet::Key key;
      key.time = Seconds(node, word.substr(0, equals));
      std::string_view value = word.substr(equals + 1);
      size_t comma = value.find(',');
      if (comma != std::string_view::npos && !TakesPair(track.property))
        Fail(node, fmt::format("'{}' takes one number a key, not '{}'", property, value));
      auto x = parse::Float(value.substr(0, comma));
      // A single number fills both halves: for scale, "0=0.6" shrinks both axes to 0.6, while
      // "0=0.6,1" gives (0.6, 1). For one-number properties the copy in y goes unused.
      auto y = comma == std::string_view::npos ? x : parse::Float(value.substr(comma + 1));
      if (!x || !y) Fail(node, fmt::format("key '{}' has no number after '='", word));
      key.value = {*x, *y};
      // Equal times are allowed and make a jump: with "0=0 0.5=0 0.5=1" the value stays 0 until
      // 0.5 and is 1 from there on.
      if (!track.keys.empty() && key.time < track.keys.back().time)
        Fail(node, fmt::format("key '{}' comes before the key ahead of it", word));
      track.keys.push_back(key);
    }
    return track;
  }

  void ReadTransition(const pugi::xml_node& node, AnimationSet& set) const {
    Only(node, {"from", "to", "when", "at-end"});
    AnimationSet::Transition transition;
    auto state = [&](const std::string& name) {
      int index = set.StateIndex(name);
      if (index < 0) Fail(node, fmt::format("no state '{}'", name));
      return index;
    };
    transition.to = state(Required(node, "to"));
    if (auto from = node.attribute("from")) transition.from = state(from.value());
    transition.at_end = Flag(node, "at-end");
    for (std::string_view word : Words(node.attribute("when").value())) {
      // "Show !Open" becomes two conditions, Show true and Open false, and both must hold.
      bool value = word.front() != '!';
      std::string_view name = value ? word : word.substr(1);
      int index = set.ParameterIndex(name);
      if (index < 0) Fail(node, fmt::format("'{}' is not a declared <bool> or <trigger>", name));
      if (!value && set.parameters[static_cast<size_t>(index)].trigger)
        Fail(node,
             fmt::format("'{}' is a trigger, which a transition takes when set, never when unset", name));
      transition.when.push_back({index, value});
    }
    // With neither, the empty list of conditions would count as holding, and the transition would
    // be taken as soon as transitions were looked at.
    if (transition.when.empty() && !transition.at_end) Fail(node, "a transition needs when or at-end");
    if (transition.at_end && transition.from < 0) Fail(node, "an at-end transition needs a from-state");
    // File order is kept, and it is the priority: Animator::TakeTransition takes the first
    // transition that fits.
    set.transitions.push_back(std::move(transition));
  }

  std::string_view text_;
  std::string file_;
  pugi::xml_document xml_;
};

}  // namespace

AnimationLibrary& AnimationLibrary::Global() {
  static AnimationLibrary library;
  return library;
}

std::shared_ptr<const AnimationSet> AnimationLibrary::Parse(std::string_view text, std::string file) {
  return Reader(text, std::move(file)).Read();
}

// The cache is asked before the loader, so a file already held is served from memory even after
// SetLoader, until Forget. Sets handed out stay valid after Forget, as their holders share the
// ownership.
std::shared_ptr<const AnimationSet> AnimationLibrary::Load(std::string_view file) {
  std::string key(file);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  const LayoutLoader& loader = loader_ ? *loader_ : LayoutLoader::Global();
  std::ifstream in(loader.AssetPath(file), std::ios::binary);
  if (!in) throw LayoutError(key + ": no such animation file");
  std::stringstream text;
  text << in.rdbuf();
  auto set = Parse(text.str(), key);
  // Reached only when Parse did not throw, so a faulty file is read again at the next Load.
  cache_[key] = set;
  return set;
}

}  // namespace engine
