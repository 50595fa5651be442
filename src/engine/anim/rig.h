#pragma once
// A rig: the shared, read-only description of a skeleton, loaded once from
// assets/rigs/NAME.xml (see RigLoader) and shared by every skeleton that
// plays it. Bones form a tree, slots hang pictures on bones in drawing
// order, skins say which picture a slot shows, and animations key bones and
// slots over time.
//
// Units: positions in rig units (the hero rig uses design pixels of a hero
// about 310 tall, feet at 0, y up); rotations in degrees, counter-clockwise;
// times in seconds.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Rig {
 public:
  struct Bone {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for the root
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float length = 0;  // along the bone's x axis; the reach of an arm's lower bone
  };
  struct Slot {
    std::string name;
    int bone = 0;
    std::string part;  // the part shown at rest ("" for none)
    Color color;
  };
  // A picture placed in its bone's space, centred on `position`.
  struct Part {
    std::string picture;  // asset path without extension
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float pixels_per_unit = 1;  // pixels of the picture file a rig unit
  };
  struct Skin {
    std::string name;
    std::unordered_map<std::string, Part> parts;  // by "slot/part"
    const Part* Find(std::string_view slot, std::string_view part) const;
  };
  // Two bones turned each pose so that the tip of `lower` reaches `target`;
  // or, with no lower bone (an aim), `upper` alone turned so its x axis
  // points at `target` (a turret's barrel).
  struct Reach {
    std::string name;
    int upper = 0, lower = -1, target = 0;
    float bend = 1;  // +1 the elbow bends counter-clockwise, -1 clockwise
  };

  enum class Curve { Linear, Stepped, Ease };
  struct Key {
    float time = 0;
    Vec2 value;                   // rotate uses x
    Curve curve = Curve::Linear;  // towards the next key
  };
  struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale } kind = Kind::Rotate;
    int bone = 0;
    std::vector<Key> keys;  // by time
  };
  struct PartKey {
    float time = 0;
    std::string part;
  };
  struct ColourKey {
    float time = 0;
    Color value;
    Curve curve = Curve::Linear;
  };
  struct SlotTimeline {
    int slot = 0;
    std::vector<PartKey> parts;
    std::vector<ColourKey> colours;
  };
  struct Event {
    float time = 0;
    std::string name;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;  // rotate and translate add to the rest pose, scale multiplies it
    std::vector<SlotTimeline> slots;
    std::vector<Event> events;  // by time
  };

  std::string file;  // "rigs/hero.xml", for messages
  std::vector<Bone> bones;
  std::vector<Slot> slots;  // drawing order, back to front
  std::vector<Skin> skins;
  std::vector<Reach> reaches;  // reaches and aims, solved in this order
  std::vector<Animation> animations;

  int FindBone(std::string_view name) const;  // -1 when absent
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
};

// Eases a segment's progress 0..1 by its curve.
float ApplyCurve(Rig::Curve curve, float progress);

}  // namespace engine
