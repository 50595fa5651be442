/*
 * Holds the input state of the process in one static struct that the platform layer writes and the
 * queries read. Keys and the mouse button have a lasting held state and marks for the current
 * frame, which BeginFrame clears. The clipboard and text entry go through the installed platform
 * functions where there are any.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

struct State {
  std::set<std::string, std::less<>> held, down, up;
  std::vector<std::string> typed;
  std::string composition, clipboard;
  int width = 1280, height = 720;
  Vec2 mouse;
  bool mouse_held = false, mouse_down = false;
  bool text_entry = false;
  Input::Platform platform;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

bool Input::Key(std::string_view name) { return S().held.count(name) > 0; }
bool Input::KeyDown(std::string_view name) { return S().down.count(name) > 0; }
bool Input::KeyUp(std::string_view name) { return S().up.count(name) > 0; }
bool Input::Ctrl() { return Key("Left Ctrl") || Key("Right Ctrl"); }
bool Input::Shift() { return Key("Left Shift") || Key("Right Shift"); }
const std::vector<std::string>& Input::TypedText() { return S().typed; }
const std::string& Input::Composition() { return S().composition; }
Vec2 Input::MousePosition() { return S().mouse; }
bool Input::MouseButton() { return S().mouse_held; }
bool Input::MouseButtonDown() { return S().mouse_down; }
int Input::ScreenWidth() { return S().width; }
int Input::ScreenHeight() { return S().height; }

std::string Input::Clipboard() {
  // Without a platform function, reads the string that SetClipboard stored here.
  return S().platform.get_clipboard ? S().platform.get_clipboard() : S().clipboard;
}
void Input::SetClipboard(const std::string& text) {
  if (S().platform.set_clipboard)
    S().platform.set_clipboard(text);
  else
    S().clipboard = text;
}

// Has to run before the frame's events are fed in, or it would wipe them. Held keys, the held
// mouse button and the composition carry over.
void Input::BeginFrame() {
  S().down.clear();
  S().up.clear();
  S().typed.clear();
  S().mouse_down = false;
}
void Input::PressKey(std::string_view name) {
  // A repeated press of a key already held inserts nothing, so KeyDown is true just for the first.
  if (S().held.emplace(name).second) S().down.emplace(name);
}
void Input::ReleaseKey(std::string_view name) {
  auto it = S().held.find(name);
  // A release without a press leaves no mark. A key pressed and released within one frame shows in
  // both KeyDown and KeyUp, though Key is already false.
  if (it == S().held.end()) return;
  S().held.erase(it);
  S().up.emplace(name);
}
void Input::MoveMouse(Vec2 position) { S().mouse = position; }
void Input::PressMouse() {
  // As with keys, a second press without a release does not count as going down again.
  if (!S().mouse_held) S().mouse_down = true;
  S().mouse_held = true;
}
void Input::ReleaseMouse() { S().mouse_held = false; }
void Input::AddText(std::string text) { S().typed.push_back(std::move(text)); }
void Input::SetComposition(std::string text) { S().composition = std::move(text); }
void Input::SetScreenSize(int width, int height) {
  S().width = width;
  S().height = height;
}
void Input::SetTextEntry(bool on) {
  // Remembered even without a platform function, so TextEntry answers the same in tests.
  S().text_entry = on;
  if (S().platform.set_text_entry) S().platform.set_text_entry(on);
}
bool Input::TextEntry() { return S().text_entry; }
void Input::SetPlatform(Platform platform) { S().platform = platform; }

}  // namespace engine
