/*
 * Plays a rig's animations on numbered tracks and turns them into bone matrices and slot pictures.
 * Update moves each track's clock on, firing events and completions and switching to queued
 * entries, and then calls Pose. Pose starts again from the rest pose, applies the tracks from low
 * to high, computes world matrices, runs the hooks and solves the reaches. Callbacks may change
 * tracks or destroy the skeleton, so the code that calls them checks a shared alive flag and the
 * current entry before going on. Pointers to animations, skins and parts point into the rig, which
 * the skeleton keeps alive through rig_.
 */
#include "engine/anim/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

// Degrees in a radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

template <typename Keys>
size_t SegmentAt(const Keys& keys, float time) {
  // The last key at or before `time` (keys are sorted; the first when before all).
  auto it =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& key) { return t < key.time; });
  // With keys at 0, 0.5 and 1, time 0.7 finds the third key and gives index 1. An empty list gives
  // 0 too, so callers must rule that out before indexing.
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin() - 1);
}

Vec2 Blend(Vec2 a, Vec2 b, float t) { return Lerp(a, b, t); }
Color Blend(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The value of a timeline at `time`: held before the first key and after
// the last, eased by each key's curve between.
template <typename Key>
auto Sample(const std::vector<Key>& keys, float time) {
  size_t i = SegmentAt(keys, time);
  // Covers the held ends: past the last key there is no segment left, and before the first one
  // index 0 comes back with a later time.
  if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
  const Key &a = keys[i], &b = keys[i + 1];
  float span = b.time - a.time;
  // From 0 at time 0 to 10 at time 0.4, time 0.1 is progress 0.25: linear gives 2.5, ease 1.5625.
  // The curve comes from the earlier key.
  float progress = span > 0 ? ApplyCurve(a.curve, (time - a.time) / span) : 1;
  return Blend(a.value, b.value, progress);
}

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kDegrees; }

}  // namespace

float Skeleton::TrackEntry::AnimationTime() const {
  float duration = animation->duration;
  if (duration <= 0) return 0;
  if (!loop) return std::min(time, duration);
  return std::fmod(time, duration);
}

// A null rig makes an empty skeleton, for which Pose does nothing. An empty skin name picks the
// rig's first skin, while an unknown one throws.
Skeleton::Skeleton(std::shared_ptr<const Rig> rig, std::string_view skin) : rig_(std::move(rig)) {
  if (!rig_) return;
  locals_.resize(rig_->bones.size());
  world_.resize(rig_->bones.size());
  slots_.resize(rig_->slots.size());
  if (!skin.empty()) {
    if (!SetSkin(skin)) throw std::invalid_argument(fmt::format("{} has no skin '{}'", rig_->file, skin));
  } else if (!rig_->skins.empty()) {
    SetSkin(rig_->skins.front().name);
  }
  // Gives the matrices and slots valid values before the first Update.
  Pose();
}

Skeleton::Skeleton(const Skeleton& other) { CopyFrom(other); }

Skeleton& Skeleton::operator=(const Skeleton& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

// Update and Fire hold copies of this pointer, so after a callback has destroyed the skeleton they
// can still read the flag and leave without touching members.
Skeleton::~Skeleton() { *alive_ = false; }

// Copies the playing state but neither callbacks nor hooks. alive_ is left alone, since with a
// shared flag the end of one skeleton would stop the other's Update.
void Skeleton::CopyFrom(const Skeleton& other) {
  rig_ = other.rig_;
  // Still valid in the copy, because it points into the rig that both now share.
  skin_ = other.skin_;
  skin_name_ = other.skin_name_;
  tracks_.clear();
  for (const Track& track : other.tracks_) {
    Track copy;
    // Makes a new entry with the same clock and no callbacks, so the two skeletons advance
    // independently.
    auto strip = [](const std::shared_ptr<TrackEntry>& entry) -> std::shared_ptr<TrackEntry> {
      if (!entry) return nullptr;
      auto made = std::make_shared<TrackEntry>(*entry);
      made->on_complete = nullptr;
      made->on_event = nullptr;
      return made;
    };
    copy.current = strip(track.current);
    for (auto& queued : track.queue) copy.queue.push_back(strip(queued));
    tracks_.push_back(std::move(copy));
  }
  locals_ = other.locals_;
  world_ = other.world_;
  slots_ = other.slots_;
  hooks_.clear();
  event_listener_ = nullptr;
  time_scale_ = other.time_scale_;
  color_ = other.color_;
  flip_x_ = other.flip_x_;
}

// An unknown name returns false and keeps the present skin. The pictures in slots_ change only at
// the next Pose.
bool Skeleton::SetSkin(std::string_view name) {
  if (!rig_) return false;
  const Rig::Skin* skin = rig_->FindSkin(name);
  if (!skin) return false;
  skin_ = skin;
  skin_name_ = skin->name;
  return true;
}

Skeleton::Track& Skeleton::TrackAt(int track) {
  if (track < 0) throw std::invalid_argument("a track number is 0 or more");
  // Growing may move the tracks, so a Track reference must not be kept across a call that can get
  // here. Entries sit behind shared pointers and stay put.
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
  return tracks_[track];
}

std::shared_ptr<Skeleton::TrackEntry> Skeleton::MakeEntry(int track, std::string_view name, bool loop) const {
  const Rig::Animation* animation = rig_ ? rig_->FindAnimation(name) : nullptr;
  if (!animation)
    throw std::invalid_argument(
        fmt::format("{} has no animation '{}'", rig_ ? rig_->file : "an empty skeleton", name));
  auto entry = std::make_shared<TrackEntry>();
  // Points into the rig's list, which does not change once the rig is shared.
  entry->animation = animation;
  entry->track = track;
  entry->loop = loop;
  return entry;
}

Skeleton::TrackEntry& Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  // Made before the track is touched, so an unknown name throws and leaves the current animation
  // playing.
  auto entry = MakeEntry(track, name, loop);
  Track& slot = TrackAt(track);
  slot.current = entry;
  slot.queue.clear();
  return *entry;
}

// A positive delay is a time on the previous entry's clock; zero or less counts from the end of
// its current loop. On an empty track the entry becomes current at once and waits out the delay
// itself.
Skeleton::TrackEntry& Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  auto entry = MakeEntry(track, name, loop);
  Track& slot = TrackAt(track);
  if (!slot.current) {
    entry->delay = std::max(delay, 0.0f);
    slot.current = entry;
    return *entry;
  }
  // The entry this one will follow: the last queued, or the current one when none is queued.
  const TrackEntry& last = slot.queue.empty() ? *slot.current : *slot.queue.back();
  if (delay > 0) {
    entry->start_at = delay;
  } else {
    float duration = last.animation->duration;
    float loop_end = duration;
    // Rounds up to the end of the loop being played, and at least one loop. With a time of 2.5 and
    // a duration of 1 that is 3, so a delay of -0.2 starts the next entry at 2.8.
    if (last.loop && duration > 0) loop_end = std::max(1.0f, std::ceil(last.time / duration)) * duration;
    entry->start_at = std::max(loop_end + delay, 0.0f);
  }
  slot.queue.push_back(entry);
  return *entry;
}

// Drops the current and the queued entries without calling on_complete. The last computed pose
// stays until the next Pose.
void Skeleton::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  tracks_[track].current.reset();
  tracks_[track].queue.clear();
}

void Skeleton::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

Skeleton::TrackEntry* Skeleton::Current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track].current.get();
}

std::string_view Skeleton::CurrentName(int track) const {
  TrackEntry* entry = Current(track);
  return entry ? std::string_view(entry->Name()) : std::string_view();
}

void Skeleton::Update(float seconds) {
  float step = seconds * time_scale_;
  // A step of zero or less moves no clock and fires nothing, but the skeleton is still posed
  // below.
  if (step > 0) {
    auto alive = alive_;
    // The size is read again each round, as a callback may add tracks.
    for (size_t track = 0; track < tracks_.size(); ++track) {
      Advance(static_cast<int>(track), step);
      if (!*alive) return;
    }
  }
  Pose();
}

void Skeleton::Advance(int track, float seconds) {
  // A shared copy keeps the entry alive while its own callbacks replace it on the track.
  auto entry = tracks_[track].current;
  float remaining = seconds;
  while (entry && remaining > 0) {
    // The delay uses up time first and the rest plays: a step of 0.25 with a delay of 0.1 advances
    // the clock by 0.15.
    if (entry->delay > 0) {
      float waited = std::min(entry->delay, remaining);
      entry->delay -= waited;
      remaining -= waited;
      if (entry->delay > 0) return;
    }
    float from = entry->time, to = from + remaining;
    std::shared_ptr<TrackEntry> next = tracks_[track].queue.empty() ? nullptr : tracks_[track].queue.front();
    bool switching = next && to >= next->start_at;
    // Stops this entry at the switch and leaves the rest for the next one: from 0.9 with 0.2
    // remaining and start_at 1.0, it plays 0.1 and passes on 0.1. When start_at has already
    // passed, the switch happens without moving the clock.
    if (switching) to = std::max(from, next->start_at);
    // False means the entry was replaced or the skeleton is gone, so nothing may be touched after
    // it. The clock moves only afterwards, so callbacks still see the time before the step.
    if (!Fire(entry, from, to)) return;
    entry->time = to;
    if (!switching) return;
    remaining -= to - from;
    // Looked up again: a callback that set a new track may have moved them.
    auto& queue = tracks_[track].queue;
    // A callback may have cleared or changed the queue, in which case `next` is no longer due.
    if (queue.empty() || queue.front() != next) return;
    queue.erase(queue.begin());
    tracks_[track].current = next;
    entry = next;
  }
}

// Fires what lies between the two times, and returns false as soon as a callback has made the
// entry no longer current.
bool Skeleton::Fire(const std::shared_ptr<TrackEntry>& entry, float from, float to) {
  auto alive = alive_;
  int track = entry->track;
  // The flag is tested first, because Current reads members that are gone once the skeleton is
  // destroyed.
  auto still_current = [&] { return *alive && Current(track) == entry.get(); };
  auto event = [&](const Rig::Event& e) {
    if (entry->on_event) entry->on_event(e.name);
    if (!still_current()) return false;
    if (event_listener_) event_listener_(track, e.name);
    return still_current();
  };
  auto complete = [&] {
    if (entry->on_complete) {
      auto call = entry->on_complete;  // the callback may replace itself
      call();
    }
    return still_current();
  };
  const Rig::Animation& animation = *entry->animation;
  float duration = animation.duration;
  if (duration <= 0) {
    // Nothing to play: it ends at once, and only once.
    if (from > 0) return true;
    for (const auto& e : animation.events)
      if (!event(e)) return false;
    return complete();
  }
  if (!entry->loop) {
    if (from >= duration) return true;  // held at its last pose
    for (const auto& e : animation.events)
      if (e.time >= from && (e.time < to || (to >= duration && e.time <= duration)))
        if (!event(e)) return false;
    if (to >= duration) return complete();
    return true;
  }
  // Looped: every loop that the span touches, its events, then its end.
  for (auto loop = static_cast<long>(std::floor(from / duration)); loop * duration < to; ++loop) {
    float start = loop * duration;
    float end = start + duration;
    for (const auto& e : animation.events) {
      // An event on the last frame belongs to this loop's end, not the next
      // one's start, so it fires like the completion that follows it.
      bool due = e.time < duration ? start + e.time >= from && start + e.time < to : end > from && end <= to;
      if (due && !event(e)) return false;
    }
    if (end > from && end <= to)
      if (!complete()) return false;
  }
  return true;
}

// Each value is built on the rest pose, not on what lower tracks wrote, so a higher track replaces
// theirs for the bones and kinds it keys and leaves the others showing.
void Skeleton::Apply(const TrackEntry& entry) {
  float time = entry.AnimationTime();
  const Rig::Animation& animation = *entry.animation;
  for (const auto& timeline : animation.bones) {
    const Rig::Bone& rest = rig_->bones[timeline.bone];
    Local& local = locals_[timeline.bone];
    Vec2 value = Sample(timeline.keys, time);
    switch (timeline.kind) {
      case Rig::BoneTimeline::Kind::Rotate: local.rotation = rest.rotation + value.x; break;
      case Rig::BoneTimeline::Kind::Translate: local.position = rest.position + value; break;
      case Rig::BoneTimeline::Kind::Scale: local.scale = rest.scale * value; break;
    }
  }
  for (const auto& timeline : animation.slots) {
    SlotState& slot = slots_[timeline.slot];
    if (!timeline.parts.empty()) {
      size_t i = SegmentAt(timeline.parts, time);
      // Before its first part key the slot keeps the part from the rest pose or a lower track.
      // Colours differ: they take the first key's value from the start.
      if (time >= timeline.parts[i].time) {
        const std::string& part = timeline.parts[i].part;
        // An empty name, no skin, or a part the skin lacks all leave the slot without a picture.
        slot.part = part.empty() || !skin_ ? nullptr : skin_->Find(rig_->slots[timeline.slot].name, part);
      }
    }
    if (!timeline.colours.empty()) slot.color = Sample(timeline.colours, time);
  }
}

void Skeleton::Pose() {
  if (!rig_) return;
  // Starting from rest each time keeps offsets from adding up between frames, and a cleared track
  // leaves nothing behind.
  for (size_t i = 0; i < rig_->bones.size(); ++i) {
    const Rig::Bone& bone = rig_->bones[i];
    locals_[i] = {bone.position, bone.rotation, bone.scale};
  }
  for (size_t i = 0; i < rig_->slots.size(); ++i) {
    const Rig::Slot& slot = rig_->slots[i];
    slots_[i].part = slot.part.empty() || !skin_ ? nullptr : skin_->Find(slot.name, slot.part);
    slots_[i].color = slot.color;
  }
  // An entry still waiting out its delay poses nothing yet: the tracks
  // below it show through.
  for (const Track& track : tracks_)
    if (track.current && track.current->delay <= 0) Apply(*track.current);
  // Hooks need the matrices of the animated pose. Their changes to locals_ take effect through the
  // second call, before the reaches read their targets.
  ComputeWorld();
  if (!hooks_.empty()) {
    auto hooks = hooks_;  // a hook may remove itself
    for (auto& [id, hook] : hooks) hook(*this);
    ComputeWorld();
  }
  // Solved in list order, so a later reach sees the bones as earlier ones turned them.
  for (const Rig::Reach& reach : rig_->reaches) Solve(reach);
}

// One forward pass is enough since parents have lower indices; matrices before first_bone are
// taken as up to date.
void Skeleton::ComputeWorld(size_t first_bone) {
  for (size_t i = first_bone; i < rig_->bones.size(); ++i) {
    const Local& local = locals_[i];
    Affine own = Affine::Compose(local.position, local.rotation, local.scale);
    int parent = rig_->bones[i].parent;
    world_[i] = parent < 0 ? own : world_[parent] * own;
  }
}

// Turns the upper bone so that the elbow lies at the right distance from the target, then points
// the lower one at it. Lengths and angles are taken from the world matrices, so bone scales count.
void Skeleton::Solve(const Rig::Reach& reach) {
  // Bones come after their parents, so recomputing from a bone on covers
  // everything below it.
  auto origin = [&](int bone) { return Vec2{world_[bone].tx, world_[bone].ty}; };
  auto turn_towards = [&](int bone, float world_angle) {
    // The direction in the parent's space; a squashed parent bends it.
    int parent = rig_->bones[bone].parent;
    float radians = world_angle / kDegrees;
    Vec2 direction{std::cos(radians), std::sin(radians)};
    // ApplyVector turns a direction only, without the parent's translation.
    if (parent >= 0) direction = world_[parent].Inverse().ApplyVector(direction);
    if (direction.Length() <= 0) return;
    locals_[bone].rotation = AngleOf(direction);
    // Brings the bone's children up to date, so the next origin() reads their moved positions.
    ComputeWorld(bone);
  };
  Vec2 shoulder = origin(reach.upper), target = origin(reach.target);
  Vec2 to_target = target - shoulder;
  float distance = to_target.Length();
  if (reach.lower < 0) {
    // A target on top of the bone gives no direction, so the bone keeps its animated angle.
    if (distance >= 1e-4f) turn_towards(reach.upper, AngleOf(to_target));
    return;
  }
  float upper = (origin(reach.lower) - shoulder).Length();
  float lower = world_[reach.lower].ApplyVector({rig_->bones[reach.lower].length, 0}).Length();
  if (distance < 1e-4f || upper <= 0 || lower <= 0) return;
  // Limits the distance to what the arm can span. With lengths 60 and 40 that is just above 20 up
  // to 100, so a target 150 away gets a straight arm pointing at it.
  float reach_distance = std::clamp(distance, std::abs(upper - lower) + 1e-4f, upper + lower);
  // Law of cosines for the angle at the shoulder: lengths 3 and 4 with a distance of 5 give (9 +
  // 25 - 16) / 30 = 0.6, about 53.13 degrees off the line to the target. reach.bend picks the
  // side.
  float cosine =
      (upper * upper + reach_distance * reach_distance - lower * lower) / (2 * upper * reach_distance);
  float bend = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kDegrees;
  turn_towards(reach.upper, AngleOf(to_target) + reach.bend * bend);
  // Uses the elbow's new origin, which turning the upper bone has just recomputed.
  turn_towards(reach.lower, AngleOf(target - origin(reach.lower)));
}

int Skeleton::AddPoseHook(std::function<void(Skeleton&)> hook) {
  hooks_.emplace_back(next_hook_, std::move(hook));
  return next_hook_++;
}

// An unknown id removes nothing.
void Skeleton::RemovePoseHook(int id) {
  std::erase_if(hooks_, [id](const auto& entry) { return entry.first == id; });
}

// Throws where Rig::FindBone returns -1, so callers here can index with the result directly.
int Skeleton::FindBone(std::string_view name) const {
  int bone = rig_ ? rig_->FindBone(name) : -1;
  if (bone < 0)
    throw std::invalid_argument(
        fmt::format("{} has no bone '{}'", rig_ ? rig_->file : "an empty skeleton", name));
  return bone;
}

// As of the last computed pose, passed through MirrorMatrix; world_ is kept without it.
Vec2 Skeleton::BonePosition(std::string_view name) const {
  const Affine& bone = world_[FindBone(name)];
  return MirrorMatrix().Apply({bone.tx, bone.ty});
}

// Converts the point into the parent's space with the parent's matrix as last computed. Only the
// local position changes: the matrices follow at the next ComputeWorld, and Pose resets it to rest
// first, so a lasting override belongs in a pose hook.
void Skeleton::SetBoneSkeletonPosition(std::string_view name, Vec2 point) {
  int bone = FindBone(name);
  int parent = rig_->bones[bone].parent;
  locals_[bone].position = parent < 0 ? point : world_[parent].Inverse().Apply(point);
}

Vec2 Skeleton::BoneLocalPosition(std::string_view name) const { return locals_[FindBone(name)].position; }
// In the parent's space, including any turn a reach or an aim made.
float Skeleton::BoneLocalRotation(std::string_view name) const { return locals_[FindBone(name)].rotation; }

}  // namespace engine
