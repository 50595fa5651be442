#pragma once
// What the game tells the server about the machine it runs on. Thread-safe.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Device {
 public:
  // A random identifier made on first use and kept in "device_id" in the
  // player's folder, so that it stays the same across runs: 32 lower-case hex digits.
  static std::string UniqueId();
  // The host name; "unknown" when the system has none.
  static std::string Name();
  // "Linux".
  static std::string PlatformName();
  // The version the application set at start; empty before.
  static std::string ApplicationVersion();
  static void SetApplicationVersion(std::string version);
  // The charge of the batteries under `power_supplies`, 0 to 1; negative when
  // the machine reports no battery.
  static float BatteryLevel(const std::filesystem::path& power_supplies = "/sys/class/power_supply");

  // Opens an http or https address in the system's browser; false for any
  // other address or when the system cannot. Main thread.
  static bool OpenUrl(const std::string& url);
  // What OpenUrl does with an address it accepts (a script or a test keeps
  // the browser shut); empty: the system's browser.
  static void SetUrlOpener(std::function<bool(const std::string& url)> opener);
};

}  // namespace engine
