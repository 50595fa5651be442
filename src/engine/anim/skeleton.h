#pragma once
// A skeleton plays a rig: it keeps the tracks of animations, poses the bones
// each update and says which picture each slot shows. It knows nothing of
// nodes or drawing, so it runs headless; SkeletonRenderer and SkeletonGraphic
// put one on screen.
//
// Tracks: track 0 is the base; a higher track is applied over the lower ones
// and overrides only the bone and slot values that its animation keys, so a
// cleared overlay gives its bones back. Each track plays one entry and may
// hold a queue of entries that follow it.
//
// Every pose: the rest pose, the tracks in order, the pose hooks (which may
// move bones, e.g. an aim target), then the reaches (two-bone arms turned so
// their tips reach a target bone) and aims (one bone turned to point at
// one), in the rig's order.
//
// Space: bones are posed in skeleton space (rig units, y up, the root at the
// origin). Facing left mirrors skeleton space on x; BonePosition gives the
// mirrored position, so it matches what is drawn.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/rig.h"
#include "engine/scene/math.h"

namespace engine {

class Skeleton {
 public:
  // One animation on a track. Owned by the skeleton; valid while it is on
  // its track (callbacks may keep it by the reference they are given only
  // until they return).
  struct TrackEntry {
    const Rig::Animation* animation = nullptr;
    int track = 0;
    bool loop = false;
    float delay = 0;     // seconds still to wait before time runs
    float time = 0;      // seconds played, counting every loop
    float start_at = 0;  // for a queued entry: the time of the one before at which it starts
    // Called at the end of every loop (or the end of a one-shot); never for
    // an entry that was replaced or cleared first. May set and clear tracks.
    std::function<void()> on_complete;
    // Called for each named event of the animation, once a loop.
    std::function<void(std::string_view name)> on_event;
    const std::string& Name() const { return animation->name; }
    // Seconds into the animation, within the current loop.
    float AnimationTime() const;
  };

  Skeleton() = default;
  explicit Skeleton(std::shared_ptr<const Rig> rig, std::string_view skin = {});
  // A copy takes the pose and tracks, without callbacks, listeners or hooks:
  // those belong to whoever drives the original.
  Skeleton(const Skeleton& other);
  Skeleton& operator=(const Skeleton& other);
  ~Skeleton();

  const Rig* GetRig() const { return rig_.get(); }
  // The skin by name; false (and no change) when the rig has none of it.
  bool SetSkin(std::string_view name);
  const std::string& SkinName() const { return skin_name_; }

  // Replaces what the track plays, and its queue. Throws
  // std::invalid_argument for an animation the rig lacks.
  TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
  // Queues after the track's last entry: it starts `delay` seconds after
  // that one started, or, when `delay` is 0 or less, at the end of its
  // current loop. On an empty track it is current at once and waits `delay`
  // seconds before its first frame, posing nothing meanwhile.
  TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();
  // Tracks ever used: the highest one set, plus one. Clearing does not
  // shrink it.
  int TrackCount() const { return static_cast<int>(tracks_.size()); }
  TrackEntry* Current(int track) const;
  // The current animation's name, "" when the track is empty.
  std::string_view CurrentName(int track) const;
  // Hears the named events of every track.
  void SetEventListener(std::function<void(int track, std::string_view name)> listener) {
    event_listener_ = std::move(listener);
  }

  // 1 is normal speed, 0 freezes the pose; negative counts as 0.
  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
  // Multiplies every slot's colour when drawn.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool FlipX() const { return flip_x_; }
  void SetFlipX(bool flip) { flip_x_ = flip; }

  // Plays `seconds` (times the time scale): events and completions fire in
  // time order, then the new pose is made.
  void Update(float seconds);
  // Poses from the tracks as they stand, without playing time.
  void Pose();

  // Runs at every pose after the tracks and before the reaches. Returns an
  // id for RemovePoseHook.
  int AddPoseHook(std::function<void(Skeleton&)> hook);
  void RemovePoseHook(int id);

  // Bones. Names the rig lacks throw std::invalid_argument.
  int FindBone(std::string_view name) const;
  // In mirrored skeleton space, as drawn; from the last pose.
  Vec2 BonePosition(std::string_view name) const;
  // A bone's transform in skeleton space, before mirroring.
  const Affine& BoneMatrix(int bone) const { return world_[bone]; }
  // For pose hooks: puts a bone at a point of skeleton space (before
  // mirroring) for this pose.
  void SetBoneSkeletonPosition(std::string_view name, Vec2 point);
  Vec2 BoneLocalPosition(std::string_view name) const;
  float BoneLocalRotation(std::string_view name) const;
  // From skeleton space to the mirrored space that is drawn.
  Affine MirrorMatrix() const { return flip_x_ ? Affine{-1, 0, 0, 1, 0, 0} : Affine{}; }

  // What each slot shows now, in drawing order; `part` is null for nothing.
  struct SlotState {
    const Rig::Part* part = nullptr;
    Color color;
  };
  const std::vector<SlotState>& Slots() const { return slots_; }

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };
  struct Local {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
  };
  Track& TrackAt(int track);
  std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop) const;
  void Advance(int track, float seconds);
  // Fires what falls in [from, to) of an entry's time; false when a callback
  // changed the track or ended the skeleton.
  bool Fire(const std::shared_ptr<TrackEntry>& entry, float from, float to);
  void Apply(const TrackEntry& entry);
  void ComputeWorld(size_t first_bone = 0);
  void Solve(const Rig::Reach& reach);
  void CopyFrom(const Skeleton& other);

  std::shared_ptr<const Rig> rig_;
  const Rig::Skin* skin_ = nullptr;
  std::string skin_name_;
  std::vector<Track> tracks_;
  std::vector<Local> locals_;
  std::vector<Affine> world_;
  std::vector<SlotState> slots_;
  std::vector<std::pair<int, std::function<void(Skeleton&)>>> hooks_;
  int next_hook_ = 1;
  std::function<void(int, std::string_view)> event_listener_;
  float time_scale_ = 1;
  Color color_;
  bool flip_x_ = false;
  // Cleared when the skeleton goes, so a callback that removed its owner
  // ends the update that called it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
