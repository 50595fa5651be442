/*
 * Plays seeded random input into a running game and reports the first failure. Each turn of Run
 * lists the pressable widgets, names the screen from their paths, lets Input carry out one action,
 * then checks the time taken and the error log. Counters for the current screen and scene steer
 * the choice towards ways out, and tap counts steer it towards widgets pressed least. Every random
 * choice draws from one generator, so adding, dropping or reordering a draw changes what a seed
 * plays from there on. Run also reads back the strings that the actions return, so their wording
 * matters.
 */
#include "monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <deque>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "engine/ui/game_host.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace drive {
namespace {

constexpr std::size_t kTraceLength = 25;
// Path parts that tell one screen from another (the canvas, the layout, the popup).
constexpr int kScreenDepth = 3;

// Parts of a widget's name, or its whole text, that take a player on to the
// next screen, and those that take a player out of one. Going on weighs more,
// so that a long run gets past home and the lobby into the match.
constexpr std::array kOnNames{"quickplay", "btnplay", "normalmode", "rankmode", "slot_", "start",
                              "skip",      "next",    "ready",      "confirm",  "agree"};
// Names and texts are lowered before the comparison, so an entry with a capital letter, here or in
// the other word tables, would never match.
constexpr std::array kOnTexts{"play", "skip", "next", "lobby", "start training", "confirm", "ready"};
constexpr std::array kOutNames{"close", "back", "cancel", "exit", "leave", "hide", "ok", "quit"};
constexpr std::array kOutTexts{"ok", "cancel", "close", "back", "later", "no"};
constexpr double kOnWeight = 4;
// With a way into matches: inputs in the lobby before it may take it, and
// the chance of that at each input.
constexpr int kLobbyInputsBeforeMatch = 5;
constexpr double kMatchChance = 0.3;
// The least chance that a tap goes to a way out, and the weight of a way out
// among a match's other widgets while the monkey plays it.
constexpr double kLeastLeave = 0.05;
constexpr double kPlayingWayOutWeight = 0.05;

constexpr std::array kKeys{"Escape", "Return", "Backspace", "Tab", "Space", "W",     "A",    "S",
                           "D",      "Q",      "E",         "R",   "Up",    "Down",  "Left", "Right",
                           "Delete", "Home",   "End",       "F1",  "1",     "Minus", "X",    "C"};

constexpr std::array kTexts{"",
                            "a",
                            "Bramble",
                            "   ",
                            "0",
                            "-1",
                            "99999999999999999999",
                            "Đăng nhập ✓ 🎮 ệ",
                            "'; DROP TABLE accounts; --",
                            "%s%n{}{0}",
                            "../../etc/passwd",
                            "<b>bold</b>\n\ttab",
                            "\xC3"};

// The lambda takes unsigned char because tolower is undefined for negative values, which the bytes
// of UTF-8 text can be where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Joins the names from below the root down to the node; the root's own name is left out. Siblings
// with the same name get the same path and so share a tap count.
std::string PathOf(engine::Node& node) {
  std::string path = node.Name();
  for (engine::Node* up = node.Parent(); up && up->Parent(); up = up->Parent())
    path = up->Name() + "/" + path;
  return path;
}

// The node's own label wins, then the first active direct child that has one. Deeper labels are
// not searched, and a node without any gives an empty text.
std::string TextOf(engine::Node& node) {
  if (auto* label = node.GetComponent<engine::Label>()) return label->ShownText();
  for (const auto& child : node.Children())
    if (child->ActiveInHierarchy())
      if (auto* label = child->GetComponent<engine::Label>()) return label->ShownText();
  return {};
}

// 0 for no way out, 1 for a way out, kOnWeight for a way on.
template <class Names, class Texts>
bool Matches(const Names& names, const Texts& texts, const std::string& name, const std::string& text) {
  // A name matches when it contains a word, a text only when it equals one: a text "play again"
  // does not match "play", but a name "btnplayagain" does.
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view word) { return name.find(word) != std::string::npos; }) ||
         std::any_of(texts.begin(), texts.end(), [&](std::string_view word) { return text == word; });
}

double WayOutWeight(const std::string& name, const std::string& text) {
  const std::string lower_name = Lower(name), lower_text = Lower(text);
  // Ways on are tested first, so a name that fits both tables counts as one: "BtnSkipBack" weighs
  // 4, not 1.
  if (Matches(kOnNames, kOnTexts, lower_name, lower_text)) return kOnWeight;
  return Matches(kOutNames, kOutTexts, lower_name, lower_text) ? 1 : 0;
}

std::string SceneName(engine::GameHost& host) {
  auto* scene = host.GetRuntime().ActiveScene();
  return scene ? scene->Name() : "";
}

}  // namespace

// options_ is declared before random_, so the seed is read from the member after the move has
// filled it.
Monkey::Monkey(Driver& driver, MonkeyOptions options)
    : driver_(driver), options_(std::move(options)), random_(options_.seed) {}

// Collects the nodes in draw order that carry a pointer target, are reachable and measure at least
// one pixel each way. The node pointers are raw, so Run builds the list afresh before each input.
std::vector<Monkey::Widget> Monkey::Pressable() {
  engine::GameHost& host = driver_.Host();
  std::vector<Widget> widgets;
  for (engine::Node* node : host.GetDisplay().DrawOrder()) {
    bool target = false;
    for (const auto& component : node->Components())
      if (dynamic_cast<engine::PointerTarget*>(component.get())) target = true;
    if (!target || !host.Events().Reachable(*node)) continue;
    const engine::Rect rect = driver_.ScreenRect(*node);
    if (rect.width < 1 || rect.height < 1) continue;
    std::string text = TextOf(*node);
    widgets.push_back({node, PathOf(*node), text, WayOutWeight(node->Name(), text)});
  }
  return widgets;
}

// Cuts each path after its third part, so "Canvas/Lobby/Popup/Close" adds "Canvas/Lobby/Popup",
// and a shorter path is kept whole. The set drops repeats and sorts the parts, so draw order alone
// does not make a new screen.
std::string Monkey::ScreenOf(const std::vector<Widget>& widgets) {
  std::set<std::string> parts;
  for (const Widget& widget : widgets) {
    std::size_t end = 0;
    for (int depth = 0; depth < kScreenDepth && end != std::string::npos; ++depth)
      end = widget.path.find('/', end == 0 ? 0 : end + 1);
    parts.insert(widget.path.substr(0, end));
  }
  std::string screen = SceneName(driver_.Host());
  for (const std::string& part : parts) screen += " " + part;
  return screen;
}

void Monkey::Frames(int count) {
  for (int i = 0; i < count; ++i) driver_.Step();
}

std::string Monkey::TapWidget(const Widget& widget) {
  const std::string path = widget.path;
  // Asked before the tap, because the tap runs game code and the node is not touched again after
  // it.
  const bool field = widget.node->GetComponent<engine::InputField>() != nullptr;
  driver_.TapNode(*widget.node);
  std::string done = fmt::format("tap {}", path);
  if (field && Chance(0.8)) done += "; " + TypeText();
  return done;
}

std::string Monkey::PressKey() {
  std::string key = kKeys[static_cast<std::size_t>(Below(kKeys.size()))];
  engine::Input::PressKey(key);
  // Holds the key for 1 to 3 frames, or for 1 to 30 about one time in ten.
  int hold = 1 + Below(Chance(0.1) ? 30 : 3);
  Frames(hold);
  engine::Input::ReleaseKey(key);
  // One more frame runs after the release, so that the game gets a step with the key up before the
  // next input.
  driver_.Step();
  return fmt::format("key {} for {} frame(s)", key, hold);
}

std::string Monkey::TypeText() {
  std::string text;
  // A third each: an entry of kTexts, one letter repeated 1 to 400 times, or 1 to 20 printable
  // ASCII characters. The last loop counts down to 0 inclusive, so a draw of 0 still gives one
  // character.
  switch (Below(3)) {
    case 0: text = kTexts[static_cast<std::size_t>(Below(kTexts.size()))]; break;
    case 1:
      text = std::string(static_cast<std::size_t>(1 + Below(400)), static_cast<char>('a' + Below(26)));
      break;
    default:
      for (int i = Below(20); i >= 0; --i) text += static_cast<char>(' ' + Below(95));
  }
  engine::Input::AddText(text);
  driver_.Step();
  if (Chance(0.4)) {
    engine::Input::PressKey("Return");
    driver_.Step();
    engine::Input::ReleaseKey("Return");
    driver_.Step();
  }
  return fmt::format("type {} byte(s)", text.size());
}

std::string Monkey::DragWidget(const Widget& widget) {
  engine::EventSystem& events = driver_.Host().Events();
  // The start point is worked out once, before any frame runs, so the drag goes on from it even if
  // the widget moves or disappears meanwhile.
  const engine::Vec2 from = driver_.ScreenRect(*widget.node).Center();
  const engine::Vec2 by{static_cast<float>(Below(801) - 400), static_cast<float>(Below(801) - 400)};
  const int finger = Below(3);
  const int steps = 1 + Below(12);
  events.PointerDown(finger, from);
  driver_.Step();
  for (int i = 1; i <= steps; ++i) {
    // Each move is a fraction of the whole offset: 300 pixels over 3 steps go to 100, 200 and 300,
    // so the last move lands where the finger lifts.
    events.PointerMove(finger, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    driver_.Step();
  }
  events.PointerUp(finger, from + by);
  driver_.Step();
  return fmt::format("drag {} by {} {} over {} frame(s)", widget.path, by.x, by.y, steps);
}

std::string Monkey::Input(const std::vector<Widget>& widgets, int inputs_here, int inputs_in_scene) {
  // Only from a lobby that takes input: a lobby under an overlay that never
  // ends must still count as a screen the player cannot leave.
  if (options_.enter_match && !widgets.empty() && inputs_in_scene > kLobbyInputsBeforeMatch &&
      SceneName(driver_.Host()) == "Lobby" && Chance(kMatchChance) && options_.enter_match())
    return "match-room";
  // With nothing to press at its centre (a full-screen catcher under a
  // tooltip), a touch anywhere is the likeliest way on.
  const int roll = widgets.empty() && Chance(0.5) ? 97 : Below(100);
  // The roll shares out the actions: below 62 a tap, to 71 a drag, to 85 a key, to 90 text, to 97
  // a touch, and 98 or 99 a wait. Without widgets the first two are passed over and their share
  // goes to keys. The forced 97 above has to stay inside the touch range.
  if (!widgets.empty() && roll < 62) {
    // The longer on one screen, the likelier a way out; otherwise what was
    // pressed least on this screen.
    std::vector<double> out_weights;
    for (const Widget& widget : widgets) out_weights.push_back(widget.way_out);
    const bool any_way_out =
        std::any_of(widgets.begin(), widgets.end(), [](const Widget& w) { return w.way_out > 0; });
    // A monkey sent into matches plays them rather than looking for the exit.
    const bool playing = options_.enter_match && SceneName(driver_.Host()) == "GamePlay";
    // Grows with whichever counter is further along: 40 inputs on this screen give 0.5, and 60
    // here or 225 in the scene reach the cap of 0.75. The scene counter keeps the pull rising when
    // popups keep resetting the screen's.
    const double leave =
        playing ? kLeastLeave
                : std::clamp(std::max(inputs_here / 80.0, inputs_in_scene / 300.0), kLeastLeave, 0.75);
    // The any_way_out test keeps the weights from all being zero. A widget of weight 0 is not
    // drawn; with one way on and two ways out, the way on gets 4 of 6. These taps return before
    // the count below, so they do not lower a widget's later weight.
    if (any_way_out && Chance(leave))
      return TapWidget(
          widgets[std::discrete_distribution<std::size_t>(out_weights.begin(), out_weights.end())(random_)]);
    // The counts are kept by scene name, not by ScreenOf's longer answer, so a widget keeps its
    // count when a popup opens or closes over it.
    const std::string screen = SceneName(driver_.Host());
    std::vector<double> weights;
    for (const Widget& widget : widgets) {
      const int taps = taps_[screen + " " + widget.path];
      const double playing_weight = playing && widget.way_out > 0 ? kPlayingWayOutWeight : 1;
      // The weight falls with the square of the taps: 1 when untapped, 0.5 after one tap, 0.1
      // after three. It never reaches zero, so every widget can still be drawn.
      weights.push_back(playing_weight / (1.0 + taps * taps));
    }
    const Widget& chosen =
        widgets[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    ++taps_[screen + " " + chosen.path];
    return TapWidget(chosen);
  }
  if (!widgets.empty() && roll < 72)
    return DragWidget(widgets[static_cast<std::size_t>(Below(static_cast<int>(widgets.size())))]);
  if (roll < 86) return PressKey();
  if (roll < 91) return TypeText();
  engine::GameHost& host = driver_.Host();
  if (roll < 98) {
    // Below takes a remainder by its bound, so a screen size of 0 has to be raised to 1 first.
    const engine::Vec2 at{static_cast<float>(Below(std::max(1, engine::Input::ScreenWidth()))),
                          static_cast<float>(Below(std::max(1, engine::Input::ScreenHeight())))};
    host.Events().PointerDown(0, at);
    driver_.Step();
    host.Events().PointerUp(0, at);
    driver_.Step();
    return fmt::format("touch {} {}", at.x, at.y);
  }
  const int frames = 30 + Below(60);
  Frames(frames);
  return fmt::format("wait {} frame(s)", frames);
}

Json Monkey::Run() {
  using Clock = std::chrono::steady_clock;
  // Errors logged before the run are taken off, so they neither end it nor show in its report.
  const int errors_before = engine::Log::ErrorCount();
  std::deque<std::string> trace;
  std::string screen;
  int inputs_here = 0;
  int ways_out_tried = 0;
  std::string last_scene;
  int inputs_in_scene = 0;
  Json report = {{"ok", true}, {"seed", options_.seed}};
  // Copies the trace as it stands. An input that throws is not in it yet, while one that hangs or
  // logs an error is its last entry.
  auto fail = [&](int input, const std::string& why) {
    report["ok"] = false;
    report["error"] = fmt::format("input {} of seed {}: {}", input, options_.seed, why);
    report["trace"] = Json(std::vector<std::string>(trace.begin(), trace.end()));
  };
  int input = 0;
  for (; input < options_.inputs; ++input) {
    std::vector<Widget> widgets = Pressable();
    const std::string now = ScreenOf(widgets);
    if (now != screen) {
      screen = now;
      inputs_here = 0;
      ways_out_tried = 0;
      screens_.insert(screen);
    }
    const std::string scene = SceneName(driver_.Host());
    if (scene != last_scene) {
      last_scene = scene;
      inputs_in_scene = 0;
    }
    ++inputs_in_scene;
    ++scenes_[scene];
    // Both conditions are needed: a screen where no way out was tapped and Escape was never
    // pressed is not called stuck, however long it lasts.
    if (inputs_here >= options_.stuck_after && ways_out_tried > 0) {
      fail(input, fmt::format("stuck on '{}' for {} inputs, {} of them on its ways out", screen, inputs_here,
                              ways_out_tried));
      break;
    }
    const auto started = Clock::now();
    std::string done;
    try {
      done = Input(widgets, inputs_here, inputs_in_scene);
      // A pause of 0 to 2 frames, or up to 29 about one time in ten. It lies inside the timed
      // stretch and the try block, so a slow frame or an exception here counts against this input.
      const int rest = Below(Chance(0.1) ? 30 : 3);
      Frames(rest);
    } catch (const std::exception& error) {
      fail(input, std::string("an exception escaped a frame: ") + error.what());
      break;
    }
    // Takes the path back out of TapWidget's answer, dropping any typing after the semicolon: "tap
    // Login/Name; type 3 byte(s)" gives "Login/Name". The list dates from before the input, so
    // only its strings and weights are read here, not its nodes.
    if (done.starts_with("tap ")) {
      const std::string path =
          done.substr(4, done.find(';') == std::string::npos ? std::string::npos : done.find(';') - 4);
      for (const Widget& widget : widgets)
        if (widget.path == path && widget.way_out > 0) ++ways_out_tried;
    }
    if (done.starts_with("key Escape")) ++ways_out_tried;
    ++inputs_here;
    // The scene is read after the input, so the entry shows where the input led.
    trace.push_back(fmt::format("{} [{}] {}", input, SceneName(driver_.Host()), done));
    engine::Log::Info("monkey", "{}", trace.back());
    if (trace.size() > kTraceLength) trace.pop_front();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    if (seconds > options_.hang_seconds) {
      fail(input, fmt::format("one input took {:.1f} s of real time", seconds));
      break;
    }
    if (options_.errors_fail && engine::Log::ErrorCount() > errors_before) {
      fail(input, "an error was logged");
      break;
    }
  }
  // After a failure this is the failing input's index, which equals the number of inputs finished
  // before it; a full run gives options_.inputs.
  report["inputs"] = input;
  report["scenes"] = scenes_;
  report["screens"] = screens_.size();
  report["errors"] = engine::Log::ErrorCount() - errors_before;
  return report;
}

}  // namespace drive
