/*
 * Plays the states of an AnimationSet on a node: Update moves the time on, Pose writes the tracks'
 * values to the nodes, Fire calls the methods that events name, and TakeTransition picks the next
 * state. Begin is the one way into a state, whether from Play or from a transition. An event may
 * play another state, swap the file or destroy the animator, so generation_ is raised at each
 * change of state or file, and Fire returns false when its caller must stop. bools_ runs parallel
 * to the set's parameters, and targets_ to the current state's tracks.
 */
#include "engine/anim/animator.h"

#include <exception>

#include "engine/anim/animation_library.h"
#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Animator::Load(std::string_view file) {
  std::string name(file);  // `file` may view file_ itself
  SetAnimations(AnimationLibrary::Global().Load(name));
  // Set last: if the library throws, the animator keeps its old file name and animations.
  file_ = std::move(name);
}

// Null is allowed and leaves nothing to play. An earlier state is dropped without a new one being
// started; that takes Play, OnEnable or a transition.
void Animator::SetAnimations(std::shared_ptr<const AnimationSet> animations) {
  animations_ = std::move(animations);
  ++generation_;  // an event that swaps the file ends the old state's dispatch
  bools_.clear();
  if (animations_)
    for (const auto& parameter : animations_->parameters) bools_.push_back(parameter.initial);
  state_ = -1;
  targets_ = {};
}

void Animator::Bind(Binder& binder) {
  binder.Field("file", file_).Field("default", default_state_);
  if (!animations_) {
    if (file_.empty()) binder.Fail("no file (file=\"anims/NAME.xml\")");
    try {
      Load(file_);
    } catch (const LayoutError& error) {
      binder.Fail(error.what());
    }
  }
  if (!default_state_.empty() && animations_->StateIndex(default_state_) < 0)
    binder.Fail(fmt::format("default state '{}', which {} does not have", default_state_, file_));
}

const AnimationSet::State* Animator::Current() const {
  return animations_ && state_ >= 0 ? &animations_->states[static_cast<size_t>(state_)] : nullptr;
}

int Animator::FindState(std::string_view state) const {
  int index = animations_ ? animations_->StateIndex(state) : -1;
  if (index < 0)
    Log::Error("Animator", "'{}' has no state '{}' in {}", GetNode().Name(), std::string(state),
               animations_ ? animations_->file : std::string("(no file)"));
  return index;
}

void Animator::Play(std::string_view state) {
  int index = FindState(state);
  if (index >= 0) Begin(index);
}

// False once a state without loop has reached its end, though CurrentState goes on naming it.
bool Animator::IsPlaying(std::string_view state) const {
  const auto* current = Current();
  return current && !ended_ && current->name == state;
}

std::string_view Animator::CurrentState() const {
  const auto* current = Current();
  return current ? std::string_view(current->name) : std::string_view();
}

// A parameter of the wrong kind is logged and counts as not found, so SetBool on a trigger, or
// SetTrigger on a bool, changes nothing.
int Animator::FindParameter(std::string_view name, bool trigger) const {
  int index = animations_ ? animations_->ParameterIndex(name) : -1;
  const char* kind = trigger ? "trigger" : "bool";
  if (index < 0) {
    Log::Error("Animator", "'{}' has no parameter '{}' in {}", GetNode().Name(), std::string(name),
               animations_ ? animations_->file : std::string("(no file)"));
  } else if (animations_->parameters[static_cast<size_t>(index)].trigger != trigger) {
    Log::Error("Animator", "'{}': the parameter '{}' of {} is not a {}", GetNode().Name(), std::string(name),
               animations_->file, kind);
    index = -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  int index = FindParameter(name, false);
  if (index < 0) return;
  bools_[static_cast<size_t>(index)] = value;
  TakeTransition(false);
}

bool Animator::GetBool(std::string_view name) const {
  int index = animations_ ? animations_->ParameterIndex(name) : -1;
  return index >= 0 && !animations_->parameters[static_cast<size_t>(index)].trigger &&
         bools_[static_cast<size_t>(index)];
}

void Animator::SetTrigger(std::string_view name) {
  int index = FindParameter(name, true);
  if (index < 0) return;
  bools_[static_cast<size_t>(index)] = 1;
  TakeTransition(false);
}

void Animator::ResetTrigger(std::string_view name) {
  int index = FindParameter(name, true);
  if (index >= 0) bools_[static_cast<size_t>(index)] = 0;
}

bool Animator::GetTrigger(std::string_view name) const {
  int index = animations_ ? animations_->ParameterIndex(name) : -1;
  return index >= 0 && animations_->parameters[static_cast<size_t>(index)].trigger &&
         bools_[static_cast<size_t>(index)];
}

void Animator::OnEnable() {
  if (!animations_) return;
  if (!default_state_.empty()) Play(default_state_);
  // Parameters are not reset here, so one set earlier may lead straight on from the default state.
  // Without a default state and with nothing played yet, only a transition from any state can fit.
  TakeTransition(false);
}

void Animator::Begin(int state) {
  state_ = state;
  time_ = 0;
  // Below 0, so that an event at time 0 still counts as later than this and fires.
  fired_until_ = -1;
  ended_ = false;
  // Tells a Fire still running further up the stack that its state is over, even when the same
  // state starts anew.
  ++generation_;
  begun_frame_ = Clock::Current().FrameCount();
  FindTargets();
  Pose(0);
}

void Animator::Update() {
  if (!Current() || ended_) return;
  // A state played during this frame shows its first pose this frame.
  if (Clock::Current().FrameCount() == begun_frame_) return;
  Advance(Clock::Current().DeltaTime());
}

// Needs a current state, which Update has checked. After a Fire that returns false no member may
// be touched, since this animator may be gone.
void Animator::Advance(float seconds) {
  const AnimationSet::State& state = *Current();
  time_ += seconds;
  if (state.loop) {
    // A long step may pass the end several times, and each lap's remaining events fire. With a
    // duration of 1, going from 0.9 to 1.2 fires the events after 0.9 up to 1, then those from 0
    // to 0.2.
    while (time_ >= state.duration) {
      if (!Fire(fired_until_, state.duration)) return;
      time_ -= state.duration;
      fired_until_ = -1;
    }
    Pose(time_);
    if (!Fire(fired_until_, time_)) return;
    fired_until_ = time_;
    return;
  }
  bool at_end = time_ >= state.duration;
  if (at_end) time_ = state.duration;
  Pose(time_);
  if (!Fire(fired_until_, time_)) return;
  fired_until_ = time_;
  if (!at_end) return;
  // Set before the transitions are looked at and kept afterwards, so an at-end transition whose
  // parameter changes later is taken at that SetBool.
  ended_ = true;
  TakeTransition(true);
}

// Calls the events later than after and not later than until, so back-to-back spans neither skip
// nor repeat one. False means that the state or file has changed or the animator is gone.
bool Animator::Fire(float after, float until) {
  std::shared_ptr<const AnimationSet> keep = animations_;  // an event may swap the file
  const AnimationSet::State& state = *Current();
  uint32_t generation = generation_;
  Handle<Component> self(this);
  for (const auto& event : state.events) {
    if (event.time <= after) continue;
    if (event.time > until) break;
    fired_until_ = event.time;
    Dispatch(event);
    // The handle comes first, because generation_ may only be read while this object lives.
    if (!self || generation_ != generation) return false;
  }
  return true;
}

void Animator::Dispatch(const AnimationSet::Event& event) {
  // Handles: a method may destroy its own component, or the whole node.
  std::vector<Handle<Component>> receivers;
  for (const auto& component : GetNode().Components()) receivers.emplace_back(component.get());
  std::string node = GetNode().Name();
  bool received = false;
  for (auto& receiver : receivers) {
    if (!receiver) continue;
    try {
      received = receiver->Invoke(event.method, event.argument) || received;
    } catch (const std::exception& error) {
      // The method was there even though it failed, so the message for a missing one stays out;
      // the other components still get the call.
      received = true;
      Log::Error("Animator", "{}: '{}' on '{}' failed: {}", event.origin, event.method, node, error.what());
    }
  }
  if (!received)
    Log::Error("Animator", "{}: no component on '{}' has the method '{}' that the event calls", event.origin,
               node, event.method);
}

void Animator::FindTargets() {
  targets_.tracks.clear();
  targets_.found = true;
  const auto* state = Current();
  if (!state) return;
  Node& self = GetNode();
  for (const auto& track : state->tracks) {
    Targets::Target target;
    Node* node = &self;
    if (!track.target.empty())
      node = track.target.find('/') != std::string::npos ? self.Find(track.target)
                                                         : self.FindDescendant(track.target);
    if (!node) {
      Log::Error("Animator", "{}: '{}' has no child '{}' to animate", track.origin, self.Name(),
                 track.target);
    } else {
      target.node = node;
      if (track.property == AnimatedProperty::Alpha) {
        target.group = node->GetComponent<CanvasGroup>();
        if (!target.group) target.graphic = node->GetComponent<Graphic>();
        if (!target.group && !target.graphic)
          Log::Error("Animator", "{}: '{}' has neither a CanvasGroup nor a Graphic to fade", track.origin,
                     node->Name());
      }
    }
    // A missing node still gets an entry, or the tracks after it would move the wrong targets.
    targets_.tracks.push_back(std::move(target));
  }
}

void Animator::Pose(float time) {
  const auto* state = Current();
  if (!state) return;
  if (!targets_.found) FindTargets();
  for (size_t i = 0; i < state->tracks.size() && i < targets_.tracks.size(); ++i) {
    const auto& track = state->tracks[i];
    const auto& target = targets_.tracks[i];
    Node* node = target.node.Get();
    if (!node) continue;
    Vec2 value = track.ValueAt(time);
    switch (track.property) {
      case AnimatedProperty::Scale: node->SetScale(value); break;
      // A track for one axis holds its number in x, also for the y properties. The other axis is
      // read back from the node, so that a track for each can run side by side.
      case AnimatedProperty::ScaleX: node->SetScale({value.x, node->Scale().y}); break;
      case AnimatedProperty::ScaleY: node->SetScale({node->Scale().x, value.x}); break;
      case AnimatedProperty::X: node->SetLocalPosition({value.x, node->LocalPosition().y}); break;
      case AnimatedProperty::Y: node->SetLocalPosition({node->LocalPosition().x, value.x}); break;
      case AnimatedProperty::Anchored: node->SetAnchoredPosition(value); break;
      case AnimatedProperty::AnchoredX:
        node->SetAnchoredPosition({value.x, node->AnchoredPosition().y});
        break;
      case AnimatedProperty::AnchoredY:
        node->SetAnchoredPosition({node->AnchoredPosition().x, value.x});
        break;
      case AnimatedProperty::Rotation: node->SetRotation(value.x); break;
      case AnimatedProperty::Alpha:
        if (auto* group = target.group.Get())
          group->SetAlpha(value.x);
        else if (auto* graphic = target.graphic.Get())
          graphic->SetAlpha(value.x);
        break;
    }
  }
}

// Takes at most one transition, the first in file order that fits; the new state's own transitions
// wait for the next call.
void Animator::TakeTransition(bool at_end) {
  if (!animations_) return;
  for (const auto& transition : animations_->transitions) {
    if (transition.from >= 0 && transition.from != state_) continue;
    if (transition.at_end && !(at_end || ended_)) continue;
    bool holds = true, triggered = false;
    for (const auto& condition : transition.when) {
      holds = holds && (bools_[static_cast<size_t>(condition.parameter)] != 0) == condition.value;
      triggered = triggered || animations_->parameters[static_cast<size_t>(condition.parameter)].trigger;
    }
    // A condition that goes on holding does not restart the state it chose;
    // a trigger, set anew each time, does.
    if (!transition.at_end && !triggered && transition.to == state_) continue;
    // Checked before the triggers are reset, so a transition held back by another condition leaves
    // them set.
    if (!holds) continue;
    // The transition consumes the triggers it took.
    for (const auto& condition : transition.when)
      if (animations_->parameters[static_cast<size_t>(condition.parameter)].trigger)
        bools_[static_cast<size_t>(condition.parameter)] = 0;
    Begin(transition.to);
    return;
  }
}

}  // namespace engine
