#include "framework/sound/character_lobby_sound.h"

#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/scene/binder.h"
#include "framework/sound/lobby_sound_controller.h"

namespace Ravok::Controller {

void CharacterLobbySound::Bind(engine::Binder& binder) {
  std::string pairs;
  binder.Field("sounds", pairs);
  std::istringstream stream(pairs);
  for (std::string pair; stream >> pair;) {
    auto equals = pair.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == pair.size())
      binder.Fail("sounds: '" + pair + "' is not event=clip");
    HeroSound[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  binder.Method("AnimationState_Event", [this](std::string_view name) { AnimationState_Event(0, name); });
}

void CharacterLobbySound::Awake() { _skeleton = GetNode().GetComponent<engine::SkeletonView>(); }

void CharacterLobbySound::OnEnable() {
  if (!_skeleton) return;
  engine::Handle<CharacterLobbySound> self(this);
  _skeleton->GetSkeleton().SetEventListener([self](int track, std::string_view name) {
    if (self) self->AnimationState_Event(track, name);
  });
}

void CharacterLobbySound::OnDisable() {
  if (_skeleton) _skeleton->GetSkeleton().SetEventListener({});
}

void CharacterLobbySound::AnimationState_Event(int /*track*/, std::string_view event_name) {
  if (!IsActiveAndEnabled()) return;
  auto found = HeroSound.find(event_name);
  if (found == HeroSound.end()) return;
  auto* sounds = LobbySoundController::Instance();
  if (!sounds) throw std::logic_error("no sound manager to play '" + found->second + "'");
  if (auto clip = engine::AudioClip::Load(found->second)) sounds->PlaySound(clip);
}

}  // namespace Ravok::Controller
