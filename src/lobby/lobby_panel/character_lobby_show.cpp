/*
 * Shows one hero skin at a time, keeps its animations going, and switches the pet on display.
 * ActiveCharacter makes the hero's displays if needed, reveals the chosen skin and flags an
 * appearance; Update then plays the appearance pair and, after each random pause, an idle pair.
 * Awake must have filled the hero table before ActiveCharacter can find anything.
 */
#include "lobby/lobby_panel/character_lobby_show.h"

#include <fmt/format.h>

#include "engine/anim/rig.h"
#include "engine/anim/rig_loader.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/services/random_source.h"
#include "framework/config/client_config.h"
#include "framework/config/user_info.h"

namespace {

// The heroes in id order, named as their rigs are.
constexpr const char* kHeroNames[CharacterLobbyShow::kHeroes] = {"zido",    "ezreal",  "graves", "jinx",
                                                                 "dva",     "caitlyn", "genji",  "zuzez",
                                                                 "junkrat", "lucian",  "mei",    "panda"};

}  // namespace

void CharacterLobbyShow::Bind(engine::Binder& binder) {
  binder.Field("minTimeFree", _minTimeFree).Field("maxTimeFree", _maxTimeFree).Field("heroScale", scale_);
  // ActivePet does nothing while petParent is unset.
  binder.Bind("petParent", petParent, true);
}

engine::SkeletonGraphic* CharacterLobbyShow::Shown() const { return _skeleton.Get(); }

// Only names and ids are entered here; the displays stay empty until a hero is first shown.
// Clearing first keeps a repeated call from doubling the table.
void CharacterLobbyShow::Awake() {
  _characters.clear();
  for (int i = 0; i < kHeroes; ++i)
    _characters.push_back(CharacterLobby{kHeroNames[i], static_cast<std::uint8_t>(i), {}});
}

void CharacterLobbyShow::Start() {
  if (framework::ClientConfig::UserInfo::PET() > 0) ActivePet(framework::ClientConfig::UserInfo::PET());
}

void CharacterLobbyShow::MakeDisplays(CharacterLobby& entry) {
  // Displays already made are reused. A rig that fails to load leaves the list empty, so the next
  // showing of that hero tries again.
  if (!entry.CharacterDisplay.empty()) return;
  const std::string rig = fmt::format("rigs/heroes/{}", entry.CharacterName);
  auto loaded = engine::RigLoader::Get(rig);
  if (!loaded) return;
  for (const auto& skin : loaded->skins) {
    engine::Node& display = GetNode().AddChild(fmt::format("{}_{}", entry.CharacterName, skin.name));
    display.SetScale(scale_);
    auto& graphic = display.AddComponent<engine::SkeletonGraphic>();
    graphic.SetRig(rig, skin.name);
    graphic.GetSkeleton().SetAnimation(0, "idle", true);
    // Made hidden; ActiveCharacter decides which one is seen.
    display.SetActive(false);
    // Added in the rig's skin order, so a position in this list is the skin index.
    entry.CharacterDisplay.emplace_back(&display);
  }
}

void CharacterLobbyShow::ActiveCharacter(int index, int skin) {
  engine::Log::Info("CharacterLobbyShow", "Skin ID : {} - index : {}", skin, index);
  for (CharacterLobby& entry : _characters) {
    // Other heroes are only hidden; their displays are kept for later and none are made for them.
    if (entry.CharacterID != index) {
      for (auto& display : entry.CharacterDisplay)
        if (display) display->SetActive(false);
      continue;
    }
    MakeDisplays(entry);
    // Exactly the display at the skin index stays on: with three displays and skin 1, the second
    // shows and the first and third are hidden.
    for (int i = 0; i < static_cast<int>(entry.CharacterDisplay.size()); ++i)
      if (entry.CharacterDisplay[i]) entry.CharacterDisplay[i]->SetActive(i == skin);
    if (skin >= 0 && skin < static_cast<int>(entry.CharacterDisplay.size()) && entry.CharacterDisplay[skin]) {
      _skeleton = entry.CharacterDisplay[skin]->GetComponent<engine::SkeletonGraphic>();
      _currenCharacter = index;
      // The appearance is not played here but by the next Update, which picks the pair from
      // _currenCharacter.
      _isAppear = true;
    }
  }
  _isActive = true;
}

void CharacterLobbyShow::DisableCharacter() {
  // Stops Update from starting further animations; the displays remain for the next showing.
  _isActive = false;
  for (CharacterLobby& entry : _characters)
    for (auto& display : entry.CharacterDisplay)
      if (display) display->SetActive(false);
}

void CharacterLobbyShow::ActivePet(int petId) {
  if (!petParent) return;
  framework::ClientConfig::UserInfo::SetPET(petId);
  // Pet ids count from 1 and children from 0: pet 3 shows child 2. Pet 0 matches no child, so all
  // are hidden.
  for (size_t i = 0; i < petParent->ChildCount(); ++i)
    petParent->Child(i).SetActive(static_cast<int>(i) == petId - 1);
}

// An unknown hero gets two empty names; Update checks the hero's range before asking.
std::pair<std::string, std::string> CharacterLobbyShow::AppearPair(int hero) {
  switch (hero) {
    case 0: return {"idle_03", "idle_02"};
    case 1:
    case 7:
    case 8:
    case 11: return {"idle_01", "idle_02"};
    case 2: return {"idle_01", "idle_03"};
    case 3: return {"idle_02", "idle_03"};
    case 4: return {"idle_01", "idle_02"};
    case 5: return {"idle_02", "idle_04"};
    case 6: return {"idle_04", "idle_02"};
    case 9: return {"idle_04", "idle_01"};
    case 10: return {"idle_02", "idle_01"};
    default: return {};
  }
}

std::pair<std::string, std::string> CharacterLobbyShow::IdlePair(int hero, int draw) {
  switch (hero) {
    case 0: return {"idle_04", "idle_02"};
    case 1:
    case 7:
    case 8:
    case 11: return {"idle_03", "idle_02"};
    case 2: return {"idle_04", "idle_03"};
    case 3: return {"idle_04", "idle_03"};
    case 4: return {"idle_04", "idle_02"};
    case 5: return {"idle_03", "idle_04"};
    case 6: return {"idle_03", "idle_02"};
    // The only entry that uses the draw: 49 gives idle_02 and 50 gives idle_03, both followed by
    // idle_01.
    case 9: return {draw < 50 ? "idle_02" : "idle_03", "idle_01"};
    case 10: return {"idle_03", "idle_01"};
    default: return {};
  }
}

void CharacterLobbyShow::ShowAnim(const std::string& currentAnim, const std::string& nextAnim) {
  if (_skeleton) {
    auto& skeleton = _skeleton->GetSkeleton();
    // The first animation replaces whatever track 0 is playing; the second is queued behind it and
    // loops until the next call.
    skeleton.SetAnimation(0, currentAnim, false);
    skeleton.AddAnimation(0, nextAnim, true);
  }
  // Each pair gets a new pause, between 3 and 6 seconds unless the layout sets other limits. It
  // counts from the start of the pair, not from the end of the animation played once.
  _timeShow = engine::RandomSource::Game().Range(_minTimeFree, _maxTimeFree);
  _isAppear = false;
  _timeCount = 0;
}

void CharacterLobbyShow::Update() {
  if (!_isActive || !_skeleton || _currenCharacter < 0 || _currenCharacter >= kHeroes) return;
  _timeCount += engine::Clock::Current().DeltaTime();
  // ShowAnim sets the counter back to zero, so with a positive pause the idle test below cannot
  // also pass in this frame.
  if (_isAppear) {
    auto [once, loop] = AppearPair(_currenCharacter);
    ShowAnim(once, loop);
  }
  // With a pause of 4.2 seconds, the idle pair starts on the first frame whose summed time exceeds
  // 4.2.
  if (_timeCount > _timeShow) {
    auto [once, loop] = IdlePair(_currenCharacter, engine::RandomSource::Game().Range(0, 100));
    ShowAnim(once, loop);
  }
}
