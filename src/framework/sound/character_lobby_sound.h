#pragma once
// Voice lines of a hero shown in the lobby: an animation event whose name is
// in HeroSound plays that clip through the sound manager, while this
// component is enabled. It hears the events of the skeleton display on its
// node while enabled (taking that skeleton's one event listener), and an
// animation file's event that calls the method "AnimationState_Event" with
// the event's name. In a layout,
// `sounds` lists "event=clip" pairs separated by spaces:
//   <component type="CharacterLobbySound" sounds="shout=sounds/heroes/zido_shout"/>
#include <map>
#include <string>
#include <string_view>

#include "engine/anim/skeleton_view.h"
#include "engine/scene/component.h"

namespace Ravok::Controller {

class CharacterLobbySound : public engine::Component {
 public:
  QC_COMPONENT(CharacterLobbySound)
  using HeroSoundEventDictionary = std::map<std::string, std::string, std::less<>>;

  void Bind(engine::Binder& binder) override;
  // Exact name match; anything else, or a disabled component, plays nothing.
  void AnimationState_Event(int track, std::string_view event_name);

  HeroSoundEventDictionary HeroSound;  // event name to clip path

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::SkeletonView> _skeleton;  // none on a node without a skeleton display
};

}  // namespace Ravok::Controller
