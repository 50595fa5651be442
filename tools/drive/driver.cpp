#include "driver.h"

#include <algorithm>
#include <thread>

#include <fmt/format.h>

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "engine/ui/game_host.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "network/client/tarvic_client.h"

namespace drive {
namespace {

float Number(const std::string& word) {
  try {
    size_t used = 0;
    float value = std::stof(word, &used);
    if (used == word.size()) return value;
  } catch (...) {
  }
  throw Failure("'" + word + "' is not a number");
}
// The rest of the line from word `index`: one quoted text, or the words joined.

double Seconds(const std::vector<std::string>& words, size_t index, double fallback) {
  if (words.size() <= index) {
    if (fallback < 0) throw Failure("missing SECONDS");
    return fallback;
  }
  return Number(words[index]);
}

std::string Text(const std::vector<std::string>& words, size_t index) {
  if (index < words.size() && !words[index].empty() && words[index][0] == '"') return words[index].substr(1);
  std::string text;
  for (size_t i = index; i < words.size(); ++i) text += (i > index ? " " : "") + words[i];
  return text;
}

std::string PathOf(engine::Node& node) {
  std::string path = node.Name();
  for (engine::Node* up = node.Parent(); up && up->Parent(); up = up->Parent())
    path = up->Name() + "/" + path;
  return path;
}

// A target as the script wrote it: a text target gets its closing quote back.
std::string Quoted(const std::string& target) {
  return !target.empty() && target[0] == '"' ? target + '"' : target;
}

// A node is named by its name, its path, or the end of its path; a name
// that ends in '*' takes every node whose own name starts so.
bool NameMatches(engine::Node& node, const std::string& name) {
  if (!name.empty() && name.back() == '*') return node.Name().starts_with(name.substr(0, name.size() - 1));
  std::string path = PathOf(node);
  return node.Name() == name || path == name ||
         (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
          path[path.size() - name.size() - 1] == '/');
}

std::string TextOf(engine::Node& node) {
  if (auto* label = node.GetComponent<engine::Label>()) return label->ShownText();
  for (const auto& child : node.Children())
    if (child->ActiveInHierarchy())
      if (auto* label = child->GetComponent<engine::Label>()) return label->ShownText();
  return {};
}

}  // namespace

std::vector<std::string> Driver::Tokenize(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  while (in >> std::ws && !in.eof()) {
    if (in.peek() == '"') {
      std::string quoted;
      in >> std::quoted(quoted);
      words.push_back("\"" + quoted);
    } else {
      std::string word;
      in >> word;
      words.push_back(word);
    }
  }
  return words;
}

Json Driver::Run(const std::vector<std::string>& words) {
  const std::string& command = words.at(0);
  auto word = [&](size_t i) -> const std::string& {
    if (i >= words.size()) throw Failure(command + ": too few arguments");
    return words[i];
  };
  if (command == "wait") return Wait(Seconds(words, 1, -1));
  if (command == "until") return Until(word(1), Seconds(words, 2, 30));
  if (command == "until-gone") return UntilGone(word(1), Seconds(words, 2, 30));
  if (command == "until-scene") return UntilScene(word(1), Seconds(words, 2, 30));
  if (command == "until-loaded") return UntilLoaded(word(1), Seconds(words, 2, 30));
  if (command == "until-server") return UntilServer(word(1), Seconds(words, 2, 30));
  if (command == "scene") return Scene(word(1));
  if (command == "tap") return Tap(word(1));
  if (command == "tap-in-row") return TapInRow(word(1), word(2));
  // A tap on what may or may not be there (a notice that some servers send
  // and others do not): a target that cannot be tapped is passed over.
  if (command == "tap-if-shown") {
    try {
      return Tap(word(1));
    } catch (const Failure& missing) {
      return {{"ok", true}, {"skipped", missing.what()}};
    }
  }
  if (command == "type") return Type(word(1), Text(words, 2));
  if (command == "clear") return Clear(word(1));
  if (command == "drag") return Drag(word(1), Number(word(2)), Number(word(3)));
  if (command == "wheel") return Wheel(word(1), Number(word(2)));
  if (command == "touch") return Touch(words);
  if (command == "key") return Key(words);
  if (command == "look") return Look();
  if (command == "count") return Count(word(1), word(2));
  if (command == "shot") return Shot(word(1));
  if (auto own = commands_.find(command); own != commands_.end()) return own->second(words);
  throw Failure("unknown command '" + command + "'");
}

double Driver::Step() {
  using std::chrono::steady_clock;
  double seconds = kFrame;
  const auto start = steady_clock::now();
  if (free_running_) {
    // The first frame, and one after a long stall, count as one ordinary frame.
    constexpr double kLongest = 0.1;
    if (last_frame_start_ != steady_clock::time_point{})
      seconds = std::min(kLongest, std::chrono::duration<double>(start - last_frame_start_).count());
  } else if (real_time_) {
    if (next_frame_ > start) std::this_thread::sleep_until(next_frame_);
    // A long pause between commands is not made up for by rushing.
    next_frame_ = std::max(next_frame_, start) +
                  std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(kFrame));
  }
  const auto frame_start = steady_clock::now();
  last_frame_start_ = frame_start;
  host_.Frame(seconds);
  last_frame_seconds_ = std::chrono::duration<double>(steady_clock::now() - frame_start).count();
  if (after_frame_) after_frame_();
  return seconds;
}

engine::Node* Driver::Find(const std::string& target, const engine::Node* within) {
  const auto& drawn = host_.GetDisplay().DrawOrder();
  if (target.empty()) throw Failure("missing TARGET");
  auto inside = [within](const engine::Node* node) {
    for (const engine::Node* n = node; within && n; n = n->Parent())
      if (n == within) return true;
    return !within;
  };
  if (target[0] == '"') {
    std::string text = target.substr(1);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
      if (auto* label = (*it)->GetComponent<engine::Label>();
          label && inside(*it) && label->ShownText() == text) {
        // The pressable thing that holds the text: a button, or else the
        // nearest node that catches the pointer (a toggle, a list row).
        for (engine::Node* n = *it; n; n = n->Parent())
          if (n->GetComponent<engine::Button>()) return n;
        for (engine::Node* n = *it; n; n = n->Parent())
          for (auto* graphic : n->GetComponents<engine::Graphic>())
            if (graphic->Enabled() && graphic->RaycastTarget()) return n;
        return *it;
      }
    return nullptr;
  }
  if (target[0] != '#') throw Failure("a TARGET is \"text\" or #name: '" + target + "'");
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (inside(*it) && NameMatches(**it, target.substr(1))) return *it;
  return nullptr;
}

Json Driver::Count(const std::string& target, const std::string& expected) {
  if (target.size() < 2 || target[0] != '#') throw Failure("count wants a #name: '" + target + "'");
  int wanted = static_cast<int>(Number(expected));
  int shown = 0;
  for (engine::Node* node : host_.GetDisplay().DrawOrder())
    if (NameMatches(*node, target.substr(1))) ++shown;
  if (shown != wanted) throw Failure(fmt::format("{} shows {} time(s), not {}", target, shown, wanted));
  return {{"ok", true}, {"count", shown}};
}

engine::Rect Driver::ScreenRect(engine::Node& node) {
  engine::Rect local = node.LocalRect();
  engine::Affine world = node.WorldMatrix();
  const auto& view = host_.GetDisplay().GetView();
  engine::Vec2 a = view.ToPixels(world.Apply(local.Min())), b = view.ToPixels(world.Apply(local.Max()));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

engine::Node& Driver::Reachable(const std::string& target) {
  engine::Node* node = Find(target);
  if (!node) throw Failure("no visible " + Quoted(target));
  std::string why;
  if (!host_.Events().Reachable(*node, &why)) throw Failure(Quoted(target) + " is " + why);
  return *node;
}

Json Driver::Wait(double seconds) {
  for (double t = 0; t < seconds;) t += Step();
  return {{"ok", true}};
}

Json Driver::Until(const std::string& target, double seconds) {
  for (double t = 0; t <= seconds;) {
    if (Find(target)) return {{"ok", true}, {"seconds", t}};
    t += Step();
  }
  throw Failure(Quoted(target) + " did not show within " + fmt::format("{}", seconds) + " s");
}

Json Driver::UntilScene(const std::string& name, double seconds) {
  for (double t = 0; t <= seconds;) {
    auto* scene = host_.GetRuntime().ActiveScene();
    if (scene && scene->Name() == name) return {{"ok", true}, {"seconds", t}};
    t += Step();
  }
  throw Failure("scene " + name + " did not load within " + fmt::format("{}", seconds) + " s");
}

Json Driver::UntilLoaded(const std::string& name, double seconds) {
  for (double t = 0; t <= seconds;) {
    const auto& scenes = host_.GetRuntime().Scenes();
    if (std::any_of(scenes.begin(), scenes.end(), [&](const auto& each) { return each->Name() == name; }))
      return {{"ok", true}, {"seconds", t}};
    t += Step();
  }
  throw Failure("no scene " + name + " was loaded within " + fmt::format("{}", seconds) + " s");
}

Json Driver::UntilGone(const std::string& target, double seconds) {
  for (double t = 0; t <= seconds;) {
    engine::Node* node = Find(target);
    if (!node) return {{"ok", true}, {"seconds", t}};
    const engine::Rect rect = ScreenRect(*node);
    if (rect.width < 1 || rect.height < 1) return {{"ok", true}, {"seconds", t}};
    t += Step();
  }
  throw Failure(Quoted(target) + " still shows after " + fmt::format("{}", seconds) + " s");
}

Json Driver::UntilServer(const std::string& server, double seconds) {
  using Network::ServerConnection;
  ServerConnection wanted;
  if (server == "master")
    wanted = ServerConnection::MasterServer;
  else if (server == "game")
    wanted = ServerConnection::GameServer;
  else
    throw Failure("a server is master or game, not '" + server + "'");
  for (double t = 0; t <= seconds;) {
    auto& client = Network::TarvicClient::Instance();
    const auto state = client.State();
    if (client.Server == wanted &&
        (state == Network::ClientState::READY || state == Network::ClientState::JOINED))
      return {{"ok", true}, {"seconds", t}};
    t += Step();
  }
  throw Failure("not ready on the " + server + " server within " + fmt::format("{}", seconds) + " s");
}

// Switches to a scene, as a game's own change would, and runs until it is in.
Json Driver::Scene(const std::string& name) {
  host_.GetRuntime().LoadScene(name);
  return UntilScene(name, 10);
}

Json Driver::Tap(const std::string& target) { return TapNode(Reachable(target)); }

// The nearest TARGET around the ROW text: a row's own button in a list of
// rows that each have one.
Json Driver::TapInRow(const std::string& row, const std::string& target) {
  if (row.empty() || row[0] != '"') throw Failure("a ROW is \"text\": '" + row + "'");
  // The label itself: what holds it may be the whole list.
  engine::Node* start = nullptr;
  const auto& drawn = host_.GetDisplay().DrawOrder();
  for (auto it = drawn.rbegin(); it != drawn.rend() && !start; ++it)
    if (auto* label = (*it)->GetComponent<engine::Label>(); label && label->ShownText() == row.substr(1))
      start = *it;
  if (!start) throw Failure("no visible " + Quoted(row));
  for (engine::Node* around = start; around; around = around->Parent()) {
    engine::Node* found = Find(target, around);
    if (!found) continue;
    std::string why;
    if (!host_.Events().Reachable(*found, &why)) throw Failure(Quoted(target) + " is " + why);
    return TapNode(*found);
  }
  throw Failure("no visible " + Quoted(target) + " around " + Quoted(row));
}

Json Driver::TapNode(engine::Node& node) {
  engine::Rect rect = ScreenRect(node);
  engine::Vec2 center = rect.Center();
  host_.Events().PointerDown(0, center);
  Step();
  host_.Events().PointerUp(0, center);
  Step();
  return {{"ok", true}};
}

Json Driver::Type(const std::string& target, const std::string& text) {
  Tap(target);
  engine::Input::AddText(text);
  Step();
  return {{"ok", true}};
}

// Empties a text field, as selecting all and deleting would.
Json Driver::Clear(const std::string& target) {
  engine::Node& node = Reachable(target);
  auto* field = node.GetComponent<engine::InputField>();
  if (!field) throw Failure(target + " is no text field");
  field->SetText("");
  Step();
  return {{"ok", true}};
}

// A drag from the target's centre by DX, DY window pixels.

Json Driver::Drag(const std::string& target, float dx, float dy) {
  engine::Node& node = Reachable(target);
  engine::Vec2 from = ScreenRect(node).Center();
  host_.Events().PointerDown(0, from);
  Step();
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    host_.Events().PointerMove(0, from + engine::Vec2{dx, dy} * (static_cast<float>(i) / kSteps));
    Step();
  }
  host_.Events().PointerUp(0, from + engine::Vec2{dx, dy});
  Step();
  return {{"ok", true}};
}

Json Driver::Wheel(const std::string& target, float steps) {
  engine::Node& node = Reachable(target);
  host_.Events().Scroll(ScreenRect(node).Center(), steps);
  Step();
  return {{"ok", true}};
}

Json Driver::Touch(const std::vector<std::string>& words) {
  if (words.size() != 5) throw Failure("touch ID down|move|up X Y");
  int id = std::stoi(words[1]);
  engine::Vec2 at{std::stof(words[3]), std::stof(words[4])};
  const std::string& phase = words[2];
  if (phase == "down")
    host_.Events().PointerDown(id, at);
  else if (phase == "move")
    host_.Events().PointerMove(id, at);
  else if (phase == "up")
    host_.Events().PointerUp(id, at);
  else
    throw Failure("touch phase is down, move or up");
  Step();
  return {{"ok", true}};
}

Json Driver::Key(const std::vector<std::string>& words) {
  if (words.size() != 3) throw Failure("key NAME down|up");
  if (words[2] == "down")
    engine::Input::PressKey(words[1]);
  else if (words[2] == "up")
    engine::Input::ReleaseKey(words[1]);
  else
    throw Failure("key state is down or up");
  Step();
  return {{"ok", true}};
}

Json Driver::Look() {
  Json widgets = Json::array();
  for (engine::Node* node : host_.GetDisplay().DrawOrder()) {
    engine::Graphic* graphic = nullptr;
    std::string kind;
    for (const auto& c : node->Components()) {
      if (!graphic) graphic = dynamic_cast<engine::Graphic*>(c.get());
      if (dynamic_cast<engine::PointerTarget*>(c.get()) || kind.empty()) kind = std::string(c->TypeName());
    }
    if (!graphic) continue;
    engine::Rect r = ScreenRect(*node);
    bool pressable = false;
    for (const auto& c : node->Components())
      if (dynamic_cast<engine::PointerTarget*>(c.get())) pressable = host_.Events().Reachable(*node);
    widgets.push_back(
        {{"path", PathOf(*node)},
         {"kind", kind},
         {"text", TextOf(*node)},
         {"rect", {std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)}},
         {"pressable", pressable}});
  }
  auto* scene = host_.GetRuntime().ActiveScene();
  return {{"ok", true}, {"scene", scene ? scene->Name() : ""}, {"widgets", widgets}};
}

Json Driver::Shot(const std::string& file) {
  if (!host_.GetRenderer().SavePng(file)) throw Failure("cannot write " + file);
  return {{"ok", true}, {"file", file}};
}

void Driver::ShowLayout(engine::GameHost& host, const std::string& file) {
  std::string path = std::filesystem::absolute(file).string();
  host.GetRuntime().SetSceneFactory([path](const std::string& name) {
    auto made = std::make_unique<engine::Scene>(name);
    engine::Node& canvas = made->Root().AddChild("Screen");
    canvas.AddComponent<engine::Canvas>();
    engine::LayoutLoader::Global().Instantiate(path, canvas);
    return made;
  });
  host.GetRuntime().LoadSceneNow(std::filesystem::path(file).stem().string());
}

void Driver::ShowWorld(engine::GameHost& host, const std::string& file) {
  std::string path = std::filesystem::absolute(file).string();
  host.GetRuntime().SetSceneFactory([path](const std::string& name) {
    auto made = std::make_unique<engine::Scene>(name);
    engine::LayoutLoader::Global().Instantiate(path, made->Root());
    return made;
  });
  host.GetRuntime().LoadSceneNow(std::filesystem::path(file).stem().string());
}

Json Driver::Answer(const std::string& line) {
  try {
    return Run(Tokenize(line));
  } catch (const std::exception& failure) {
    return {{"ok", false}, {"error", failure.what()}};
  }
}

}  // namespace drive
