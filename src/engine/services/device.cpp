/*
 * Answers questions about the machine and the running application: a lasting random id, host name,
 * version and battery charge, and it opens web addresses. The id is looked up in memory, then in
 * the player's folder, and made when neither has it. One mutex guards the id cache and the version
 * string. The battery figure is read afresh from the power supply folder at each call.
 */
#include "engine/services/device.h"

#include <SDL.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/services/log.h"
#include "engine/services/owner_only_file.h"
#include "engine/services/paths.h"

namespace engine {
namespace {

// Two hex digits a byte, so the text form has 32 characters.
constexpr size_t kIdBytes = 16;

std::mutex device_mutex;
std::string application_version;
std::map<std::filesystem::path, std::string> ids_by_folder;  // one id a player's folder

bool IsId(const std::string& text) {
  return text.size() == kIdBytes * 2 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewId() {
  unsigned char bytes[kIdBytes];
  if (sodium_init() < 0) {
    Log::Error("Device", "the random source failed to start");
    return std::string(kIdBytes * 2, '0');
  }
  randombytes_buf(bytes, sizeof bytes);
  // One character more than the digits, for the terminating zero that sodium_bin2hex writes.
  char hex[kIdBytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

// The first line of a small file under /sys, without its line break.
std::string ReadLine(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::string line;
  std::getline(stream, line);
  return line;
}

// Gives -1 for a file that is missing, empty or not a number; the battery code takes a negative
// number as "not reported".
double ReadNumber(const std::filesystem::path& file) {
  auto text = ReadLine(file);
  try {
    return text.empty() ? -1.0 : std::stod(text);
  } catch (const std::exception&) {
    return -1.0;
  }
}

}  // namespace

std::string Device::UniqueId() {
  // Held across the lookup, the read and the write, so that two threads asking for the first time
  // get the same id.
  std::lock_guard lock(device_mutex);
  auto folder = Paths::PlayerFolder();
  if (auto found = ids_by_folder.find(folder); found != ids_by_folder.end()) return found->second;
  auto file = folder / "device_id";
  std::string id;
  if (auto contents = OwnerOnlyFile::Read(file)) {
    id = *contents;
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    if (!IsId(id)) {
      OwnerOnlyFile::SetAside(file, "not a device id");
      id.clear();
    }
  }
  if (id.empty()) {
    id = NewId();
    // Without the file the id changes next run; the game still runs.
    OwnerOnlyFile::Write(file, id + "\n");
  }
  // Remembered even when the write failed, so the id holds for the rest of this run.
  ids_by_folder[folder] = id;
  return id;
}

std::string Device::Name() {
  char name[256] = {};
  // The last byte stays zero, because gethostname may leave a name that it cuts short without a
  // terminator.
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "unknown";
  return name;
}

std::string Device::PlatformName() { return "Linux"; }

std::string Device::ApplicationVersion() {
  std::lock_guard lock(device_mutex);
  return application_version;
}

void Device::SetApplicationVersion(std::string version) {
  std::lock_guard lock(device_mutex);
  application_version = std::move(version);
}

float Device::BatteryLevel(const std::filesystem::path& power_supplies) {
  // With every battery reporting its energy, the total charge over the total
  // capacity, so that a small second battery weighs as little as it holds;
  // otherwise the mean of their levels.
  double now_sum = 0, full_sum = 0, level_sum = 0;
  int batteries = 0;
  bool all_energies = true;
  std::error_code error;
  // With the error code form a missing folder gives an empty loop instead of an exception, and the
  // result is then -1.
  for (const auto& entry : std::filesystem::directory_iterator(power_supplies, error)) {
    const auto& folder = entry.path();
    // A battery without a "present" file reads as an empty line and is counted.
    if (ReadLine(folder / "type") != "Battery" || ReadLine(folder / "present") == "0") continue;
    double now = ReadNumber(folder / "energy_now"), full = ReadNumber(folder / "energy_full");
    if (now < 0 || full <= 0)
      now = ReadNumber(folder / "charge_now"), full = ReadNumber(folder / "charge_full");
    double level = -1;
    if (now >= 0 && full > 0) {
      level = now / full;
      now_sum += now;
      full_sum += full;
    } else {
      // One battery without usable figures switches the whole result to the mean.
      all_energies = false;
      double capacity = ReadNumber(folder / "capacity");
      if (capacity >= 0) level = capacity / 100.0;
    }
    // A battery that reports no level at all stays out of the mean.
    if (level < 0) continue;
    level_sum += std::min(level, 1.0);
    ++batteries;
  }
  if (batteries == 0) return -1.0f;
  // With 40 of 50 and 5 of 10 the totals give 45 / 60 = 0.75, where the mean of 0.8 and 0.5 would
  // be 0.65. full_sum is above zero here, since a counted battery without a positive capacity has
  // cleared all_energies.
  double level = all_energies ? now_sum / full_sum : level_sum / batteries;
  return static_cast<float>(std::clamp(level, 0.0, 1.0));
}

namespace {

std::function<bool(const std::string&)>& UrlOpener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

}  // namespace

bool Device::OpenUrl(const std::string& url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    Log::Warning("Device", "not opening '{}': only http and https addresses open", url);
    return false;
  }
  // A replacement opener sees just the addresses that passed the check above.
  if (UrlOpener()) return UrlOpener()(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Device", "cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

void Device::SetUrlOpener(std::function<bool(const std::string& url)> opener) {
  UrlOpener() = std::move(opener);
}

}  // namespace engine
