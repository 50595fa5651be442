#pragma once
// Plays the named states of an animation file (see animation_set.h) on its
// node and the node's children. `Play` starts a state from its beginning,
// also when it is already playing, and sets its first pose at once; the
// state then advances with the frames on game time, while the component is
// enabled in an active hierarchy. An event of the state calls the method of
// that name on every component of this node that binds it
// (`Binder::Method`): "DialogShow" ends with `_OnShowed`, say.
//
// In a layout, on any element:
//   <component type="Animator" file="anims/popup.xml" default="ShowPopup"/>
// or as an element that is itself the animated node:
//   <animator name="Panel" file="anims/popup.xml" default="ShowPopup"> ... </animator>
// The default state plays each time the animator is enabled, after which the
// transitions that the parameters choose are taken.
//
// A copy (a clone of a layout) shares the file's data and takes the state it
// was in; it finds its own nodes on its next pose.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_set.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup;
class Graphic;

class Animator : public Component {
 public:
  QC_COMPONENT(Animator)

  // The states to play; throws LayoutError for a file that fails to load.
  void Load(std::string_view file);
  void SetAnimations(std::shared_ptr<const AnimationSet> animations);
  const AnimationSet* Animations() const { return animations_.get(); }
  // Played on every enable; empty for none. Must be a state of the file.
  void SetDefaultState(std::string state) { default_state_ = std::move(state); }

  // Logs an error for a state that the file does not have.
  void Play(std::string_view state);
  // Whether that state is the current one and has not yet reached its end
  // (a looping state plays until another replaces it).
  bool IsPlaying(std::string_view state) const;
  // The current state's name, also after it ended; empty before any.
  std::string_view CurrentState() const;
  float StateTime() const { return time_; }  // seconds into the current state

  // Boolean parameters of the file; setting one takes the first transition
  // whose conditions now hold. An unknown name is logged as an error.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Trigger parameters: set, a trigger takes the first transition whose
  // conditions now hold, which resets it; else it stays set until a
  // transition takes it (one at the end of a state, a later SetBool) or
  // ResetTrigger. Setting a bool as a trigger, or the reverse, is an error.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;  // whether it is set and waiting

  void Bind(Binder& binder) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // The nodes and widgets of the current state's tracks, found by name. A
  // copy starts without them, so a clone never points into its original.
  struct Targets {
    struct Target {
      Handle<Node> node;
      Handle<CanvasGroup> group;
      Handle<Graphic> graphic;
    };
    std::vector<Target> tracks;
    bool found = false;
    Targets() = default;
    Targets(const Targets&) {}
    Targets& operator=(const Targets&) {
      tracks.clear();
      found = false;
      return *this;
    }
  };

  const AnimationSet::State* Current() const;
  int FindState(std::string_view state) const;
  // The parameter of that name and kind, logging an error when there is none.
  int FindParameter(std::string_view name, bool trigger) const;
  void Begin(int state);
  void Advance(float seconds);
  // Calls the events in (after, until]; false when one of them replaced the
  // state or destroyed this animator.
  bool Fire(float after, float until);
  void Dispatch(const AnimationSet::Event& event);
  void FindTargets();
  void Pose(float time);
  void TakeTransition(bool at_end);

  std::shared_ptr<const AnimationSet> animations_;
  std::string file_, default_state_;
  std::vector<char> bools_;  // by the file's parameters, triggers included
  int state_ = -1;
  float time_ = 0;          // seconds into the state (into the pass, when it loops)
  float fired_until_ = -1;  // events up to this time of the pass have been called
  bool ended_ = false;
  int64_t begun_frame_ = -1;  // the frame of the last Play: it does not advance in that frame
  uint32_t generation_ = 0;   // counts Plays, so an event can tell that it replaced the state
  Targets targets_;
};

}  // namespace engine
