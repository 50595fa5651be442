#pragma once
// Keys and typed text of the current frame, fed by the platform layer (the
// window, or the driver) and read by widgets and game code. Presses are not
// consumed: two components may both see the same press. Key names are SDL's
// ("Escape", "Space", "Return", "Backspace", "Tab", "Left", "A", ...).
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Input {
 public:
  // Held now / went down this frame / went up this frame.
  static bool Key(std::string_view name);
  static bool KeyDown(std::string_view name);
  static bool KeyUp(std::string_view name);
  static bool Ctrl();
  static bool Shift();
  // Text typed this frame (UTF-8), in order.
  static const std::vector<std::string>& TypedText();
  // Text being composed by an input method, not yet committed ("" when none).
  static const std::string& Composition();
  // The mouse, also when it presses no widget: window pixels (y down), the
  // left button held / gone down this frame.
  static Vec2 MousePosition();
  static bool MouseButton();
  static bool MouseButtonDown();
  // Window size in pixels.
  static int ScreenWidth();
  static int ScreenHeight();

  // The clipboard.
  static std::string Clipboard();
  static void SetClipboard(const std::string& text);

  // Fed by the platform layer.
  static void BeginFrame();  // clears this frame's presses and text
  static void PressKey(std::string_view name);
  static void ReleaseKey(std::string_view name);
  static void AddText(std::string text);
  static void SetComposition(std::string text);
  static void SetScreenSize(int width, int height);
  static void MoveMouse(Vec2 position);
  static void PressMouse();
  static void ReleaseMouse();
  // Turns the platform's text entry (and an on-screen keyboard) on or off.
  static void SetTextEntry(bool on);
  static bool TextEntry();
  // Installed by the window: the system clipboard and text entry; the
  // defaults keep a clipboard of their own, for tests and the driver.
  struct Platform {
    std::string (*get_clipboard)() = nullptr;
    void (*set_clipboard)(const std::string&) = nullptr;
    void (*set_text_entry)(bool) = nullptr;
  };
  static void SetPlatform(Platform platform);
};

}  // namespace engine
