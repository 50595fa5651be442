/*
 * Keeps the version, channel and campaign medium in one state object built on first use.
 * InitSoftWare passes the application's version and the two saved preferences through the setters,
 * and those of the channel and medium save at once.
 */
#include "framework/config/soft_ware.h"

#include "engine/services/device.h"
#include "engine/services/preferences.h"

namespace framework {
namespace {

struct SoftWareState {
  std::string version = engine::Device::ApplicationVersion();
  std::string channel = "p70";
  std::string utm_medium;
};

SoftWareState& State() {
  static SoftWareState state;
  return state;
}

void Store(std::string_view key, std::string_view value) {
  auto& preferences = engine::Preferences::Player();
  preferences.SetText(key, value);
  preferences.Save();
}

}  // namespace

void ClientConfig::SoftWare::InitSoftWare() {
  SetVERSION(engine::Device::ApplicationVersion());
  const auto& preferences = engine::Preferences::Player();
  // When the key is absent, "p70" becomes the value and is also saved, because the setter writes
  // it back.
  SetCHANNEL(preferences.GetText(KEY_PREF_DBTOR, "p70"));
  SetUTM_MEDIUM(preferences.GetText(KEY_PREF_UTM_MEDIUM));
}

// Resets memory only; the saved channel and medium return with the next InitSoftWare.
void ClientConfig::SoftWare::Forget() { State() = SoftWareState(); }

const std::string& ClientConfig::SoftWare::VERSION() { return State().version; }
void ClientConfig::SoftWare::SetVERSION(std::string_view value) { State().version = value; }

const std::string& ClientConfig::SoftWare::CHANNEL() { return State().channel; }
void ClientConfig::SoftWare::SetCHANNEL(std::string_view value) {
  State().channel = value;
  Store(KEY_PREF_DBTOR, value);
}

const std::string& ClientConfig::SoftWare::UTM_MEDIUM() { return State().utm_medium; }
void ClientConfig::SoftWare::SetUTM_MEDIUM(std::string_view value) {
  State().utm_medium = value;
  Store(KEY_PREF_UTM_MEDIUM, value);
}

}  // namespace framework
