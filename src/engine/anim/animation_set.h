#pragma once
// The data of one animation file (assets/anims/NAME.xml): named states, each
// a set of keyframe tracks on properties of the animator's node or of a child
// below it, with events that call a method by name; boolean parameters; and
// triggers; and the transitions between states that the parameters choose.
// Loaded once by
// `AnimationLibrary`, shared read-only by every animator that plays it.
//
//   <animation>
//     <bool name="Show" value="true"/>
//     <trigger name="Nudge"/>
//     <state name="ShowPopup">
//       <track property="scale" ease="OutBack" keys="0=0.6 0.25=1"/>
//       <track property="alpha" ease="Linear" keys="0=0 0.15=1"/>
//       <event at="0.25" call="_OnShowed"/>
//     </state>
//     <transition from="ShowPopup" to="HidePopup" when="!Show"/>
//     <transition from="ShowPopup" to="Wobble" when="Nudge"/>
//   </animation>
//
// Track properties: scale (one number, or "x,y"), scale-x, scale-y, x, y (the
// local position), anchored ("x,y"), anchored-x, anchored-y, rotation
// (degrees), alpha (of the node's CanvasGroup, else of its Graphic). A track
// may name its node with target="Child" or target="Path/To/Child". Keys are
// "seconds=value"; the track's ease (OutQuad unless given) runs between each
// pair. A state lasts until its last key or event unless it gives duration;
// loop="true" repeats it. A transition fires when its parameters hold
// ("Show", "!Show", several separated by spaces) at a SetBool or SetTrigger,
// and with at-end="true" only once its from-state has played to its end. A
// trigger is a bool that the transition taking it resets: it holds (never
// "!Nudge") from SetTrigger until a transition consumes it or ResetTrigger.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/math.h"

namespace engine {

enum class AnimatedProperty { Scale, ScaleX, ScaleY, X, Y, Anchored, AnchoredX, AnchoredY, Rotation, Alpha };

struct AnimationSet {
  struct Key {
    float time = 0;  // seconds from the state's start
    Vec2 value;      // single-number properties use x
  };
  struct Track {
    AnimatedProperty property = AnimatedProperty::Scale;
    std::string target;  // a child's name or path; empty: the animator's node
    Ease ease = Ease::OutQuad;
    std::vector<Key> keys;  // at least one, in time order
    std::string origin;     // "anims/popup.xml:4"
    // The value at `time`: the first key's before it, the last key's after.
    Vec2 ValueAt(float time) const;
  };
  struct Event {
    float time = 0;
    std::string method, argument;
    std::string origin;
  };
  struct State {
    std::string name;
    float duration = 0;  // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  // in time order
    std::string origin;
  };
  struct Condition {
    int parameter = 0;  // index into `parameters`
    bool value = true;
  };
  struct Transition {
    int from = -1;  // state index; -1: from any state
    int to = 0;
    std::vector<Condition> when;  // all must hold
    bool at_end = false;
  };
  struct Parameter {
    std::string name;
    bool initial = false;
    bool trigger = false;  // reset by the transition that takes it
  };

  std::string file;  // as named in layouts: "anims/popup.xml"
  std::vector<State> states;
  std::vector<Parameter> parameters;
  std::vector<Transition> transitions;

  int StateIndex(std::string_view name) const;      // -1 when there is none
  int ParameterIndex(std::string_view name) const;  // -1 when there is none
};

}  // namespace engine
