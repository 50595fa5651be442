/*
 * Keeps one audio player for each loaded sound and plays it subject to two switches, one for
 * effects and one for looped background sound. InitSound stores the clips, builds a player for
 * each table entry that has one, and starts the music. All functions share the SoundState behind
 * State(). Playing, pausing or stopping a sound that has no player raises an exception inside
 * Live, which Guarded turns into a log line, so callers need not check first.
 */
#include "framework/config/client_sound.h"

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/services/log.h"
#include "engine/services/paths.h"
#include "engine/services/preferences.h"
#include "framework/core/debug_logger.h"

namespace framework {
namespace {

using SoundId = ClientConfig::Sound::SoundId;
constexpr std::string_view kTag = "ClientConfig-Sound";

struct Member {
  std::string_view name;
  std::string_view path;
};
// Indexed by the numeric value of SoundId, so the rows must keep the order of that enum. The paths
// double as lookup keys in GetSoundFilesFromDirectory.
constexpr std::array<Member, 13> kMembers = {{
    {"Background_Music", "Sounds/Music/Music"},
    {"ButtonClick", "Sounds/Sound/01Button/Button"},
    {"JoinTable", "Sounds/Sound/02VaoBan/VaoBan"},
    {"LeaveTable", "Sounds/Sound/03ThoatBan/ThoatBan"},
    {"CountDown", "Sounds/Sound/04DemNguoc/DemNguoc"},
    {"StartGame", "Sounds/Sound/05BatDau/BatDau"},
    {"MovePice", "Sounds/Sound/06DiCo/DiCo"},
    {"EatingPice", "Sounds/Sound/07AnQuan/AnQuan"},
    {"Checkmate", "Sounds/Sound/08ChieuTuong/ChieuTuong"},
    {"YouWin", "Sounds/Sound/09KetQua/Thang"},
    {"YouLose", "Sounds/Sound/09KetQua/Thua"},
    {"YouDraw", "Sounds/Sound/09KetQua/Hoa"},
    {"YourTurn", "Sounds/Sound/10DenLuot/DenLuot"},
}};

// The switches are integers because they are stored as such in the preferences.
struct SoundState {
  std::map<SoundId, std::unique_ptr<engine::AudioPlayer>> sounds;
  int32_t enable = 1;
  int32_t enable_bgsound = 1;
  bool is_init_done = false;
  std::optional<ClientConfig::Sound::Clips> sound_helper;  // none until InitSound
};

SoundState& State() {
  static SoundState state;
  return state;
}

// The player of `id`; throws when it has none, for the caller's error line.
engine::AudioPlayer& Live(SoundId id) {
  auto found = State().sounds.find(id);
  if (found == State().sounds.end() || !found->second) {
    throw std::runtime_error(fmt::format("no player for {}", ClientConfig::Sound::Name(id)));
  }
  return *found->second;
}

// Catches what derives from std::exception and logs it under the operation's name, so a failed
// sound does not interrupt the game.
template <typename Action>
void Guarded(std::string_view operation, Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    DebugLogger::Log(kTag, fmt::format("{} error: {}", operation, error.what()));
  }
}

// Saved at once, so a switch does not depend on a later save.
void StoreSwitch(std::string_view key, int32_t value) {
  auto& preferences = engine::Preferences::Player();
  preferences.SetInt(key, value);
  preferences.Save();
}

}  // namespace

std::string_view ClientConfig::Sound::Path(SoundId id) {
  // An id beyond the table gives an empty path here and "?" in Name, so both may be used in log
  // lines for any id.
  auto index = static_cast<size_t>(id);
  return index < kMembers.size() ? kMembers[index].path : std::string_view();
}

std::string_view ClientConfig::Sound::Name(SoundId id) {
  auto index = static_cast<size_t>(id);
  return index < kMembers.size() ? kMembers[index].name : std::string_view("?");
}

void ClientConfig::Sound::InitSound(const Clips& sound_helper_clips) {
  auto& state = State();
  // Must be set before the loading below, since LoadSoundFromBundle looks its clips up here. The
  // map is copied, so the caller's own may go away.
  state.sound_helper = sound_helper_clips;
  const auto& preferences = engine::Preferences::Player();
  state.enable = preferences.GetInt("sound_enable", 1);
  state.enable_bgsound = preferences.GetInt("bgsound_enable", 1);
  // Keyed by path, so loading follows the order of the paths and not that of the enum.
  std::map<std::string, SoundId> config;
  for (size_t index = 0; index < kMembers.size(); ++index) {
    config.emplace(kMembers[index].path, static_cast<SoundId>(index));
  }
  LoadAllSoundFromConfig(config);
  // Set even when some clips were absent: those are logged and simply have no player.
  state.is_init_done = true;
}

bool ClientConfig::Sound::is_init_done() { return State().is_init_done; }

void ClientConfig::Sound::PlayLoopSound(SoundId id) {
  DebugLogger::Log(kTag, fmt::format("PlayLoopSound {}, {}", Name(id), ENABLE_BGSOUND() ? "True" : "False"));
  Guarded("PlayLoopSound", [id] {
    // Looped sounds obey the background switch alone; PlaySound obeys the other one.
    if (!ENABLE_BGSOUND()) return;
    auto& player = Live(id);
    player.SetVolume(0.9f);
    player.SetLoop(true);
    player.Play();
  });
}

void ClientConfig::Sound::PlaySound(SoundId id) {
  Guarded("PlaySound", [id] {
    if (!ENABLE()) return;
    auto& player = Live(id);
    // Other sounds keep the volume their player already has, such as the 0.3 that ButtonClick gets
    // when it is loaded.
    if (id == SoundId::EatingPice) player.SetVolume(0.8f);
    // Clears a loop flag that an earlier PlayLoopSound may have left on the same player.
    player.SetLoop(false);
    player.Play();
  });
}

void ClientConfig::Sound::StopBackgroundSound() {
  Guarded("StopBackgroundSound", [] { Live(AutoPlayLoopSounds).Stop(); });
}

// Goes over the players directly and ignores both switches, so it also stops the background music.
void ClientConfig::Sound::StopSound() {
  for (auto& [id, player] : State().sounds) {
    if (player) player->Stop();
  }
}

void ClientConfig::Sound::PauseSound(SoundId id) {
  Guarded("PauseSound", [id] { Live(id).Pause(); });
}

void ClientConfig::Sound::ChangeBackgroundSound(SoundId /*id*/) {}

void ClientConfig::Sound::LoadSound(SoundId id, std::string_view path) {
  auto player = std::make_unique<engine::AudioPlayer>();
  player->SetClip(engine::AudioClip::Load(path));
  // Replaces and destroys an earlier player of this id, so pointers obtained from Player(id)
  // before are no longer valid.
  State().sounds[id] = std::move(player);
}

// The clip is found by id and the path is not used. On either error an earlier player of this id
// stays in place.
void ClientConfig::Sound::LoadSoundFromBundle(SoundId id, std::string_view /*path*/) {
  auto& state = State();
  if (!state.sound_helper) {
    engine::Log::Error("ClientConfig", "SoundAssetBundleHelper.Instance nulllll");
    return;
  }
  auto clip = state.sound_helper->find(id);
  if (clip == state.sound_helper->end()) {
    engine::Log::Error("ClientConfig", "NOT BUNDLE : {}", Name(id));
    return;
  }
  auto player = std::make_unique<engine::AudioPlayer>();
  player->SetClip(clip->second);
  if (id == SoundId::ButtonClick) player->SetVolume(0.3f);
  state.sounds[id] = std::move(player);
}

void ClientConfig::Sound::LoadAllSoundFromConfig(const std::map<std::string, SoundId>& config) {
  for (const auto& [path, id] : config) LoadSoundFromBundle(id, path);
  // Both switches are turned on, and saved as on, before the music starts, because PlayLoopSound
  // returns at once while the background switch is off.
  SetENABLE_BGSOUND(true);
  SetENABLE(true);
  PlayLoopSound(SoundId::Background_Music);
}

void ClientConfig::Sound::GetSoundFilesFromDirectory(const std::map<std::string, SoundId>& config,
                                                     std::string_view directory) {
  std::filesystem::path assets = engine::Paths::AssetsFolder();
  std::filesystem::path folder = assets / directory;
  std::error_code error;
  std::string prefix = assets.string() + "/";
  // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    std::string path = std::string(directory) + "/" + name;
    if (entry.is_directory(error)) {
      // The path handed down includes the parent folders, so keys found deeper still start at the
      // first directory.
      GetSoundFilesFromDirectory(config, path);
      continue;
    }
    auto extension = entry.path().extension();
    // The comparison is case-sensitive: "Button.OGG" is passed over.
    if (extension != ".ogg" && extension != ".mp3" && extension != ".wav") continue;
    // An absolute directory below the assets folder is made relative to it; a relative one passes
    // through unchanged.
    std::string key = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    // Cuts at the first dot of the whole path: "Sounds/Sound/01Button/Button.ogg" becomes
    // "Sounds/Sound/01Button/Button", the form used in kMembers.
    key = key.substr(0, key.find('.'));
    if (auto found = config.find(key); found != config.end()) LoadSoundFromBundle(found->second, key);
  }
}

// Only 1 counts as on; any other stored number reads as off.
bool ClientConfig::Sound::ENABLE() { return State().enable == 1; }
void ClientConfig::Sound::SetENABLE(bool value) {
  State().enable = value ? 1 : 0;
  StoreSwitch("sound_enable", State().enable);
}

bool ClientConfig::Sound::ENABLE_BGSOUND() { return State().enable_bgsound == 1; }
void ClientConfig::Sound::SetENABLE_BGSOUND(bool value) {
  State().enable_bgsound = value ? 1 : 0;
  // Turning the switch off silences the music at once; turning it on starts nothing by itself.
  if (!value) StopBackgroundSound();
  StoreSwitch("bgsound_enable", State().enable_bgsound);
}

// The player stays owned by the table: the pointer ends with a reload of the same id or with
// Forget. Null when nothing was loaded.
engine::AudioPlayer* ClientConfig::Sound::Player(SoundId id) {
  auto found = State().sounds.find(id);
  return found == State().sounds.end() ? nullptr : found->second.get();
}

// Destroys the players, drops the clips and puts both switches back to 1 in memory; the stored
// preferences are not touched.
void ClientConfig::Sound::Forget() { State() = SoundState(); }

}  // namespace framework
