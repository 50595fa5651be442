#include "engine/anim/skeleton_view.h"

#include "engine/anim/rig_loader.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace engine {

SkeletonView::SkeletonView() { raycast_target_ = false; }

void SkeletonView::SetRig(std::string_view path, std::string_view skin) {
  Skeleton made(RigLoader::Get(path), skin);
  made.SetFlipX(skeleton_.FlipX());
  skeleton_ = made;
  rig_path_ = std::string(path);
}

Affine SkeletonView::SkeletonToNode() const {
  return Affine{units_, 0, 0, units_, 0, 0} * skeleton_.MirrorMatrix();
}

Vec2 SkeletonView::BoneWorldPosition(std::string_view bone) const {
  Vec2 drawn = skeleton_.BonePosition(bone);
  return GetNode().WorldMatrix().Apply(drawn * units_);
}

Vec2 SkeletonView::WorldToSkeleton(Vec2 world) const {
  return (GetNode().WorldMatrix() * SkeletonToNode()).Inverse().Apply(world);
}

void SkeletonView::LateUpdate() { skeleton_.Update(Clock::Current().DeltaTime()); }

// A callback may destroy the node while the skeleton plays: emptying the
// tracks ends that update at once.
void SkeletonView::OnDestroy() { skeleton_.ClearTracks(); }

void SkeletonView::Draw(DrawList& list, const Affine& world, Color tint) {
  const Rig* rig = skeleton_.GetRig();
  if (!rig || !Renderer::Exists()) return;
  Color base = color_ * tint * skeleton_.GetColor();
  if (base.a <= 0) return;
  Affine to_world = world * SkeletonToNode();
  SpriteCache& sprites = Renderer::Current().Sprites();
  const auto& slots = skeleton_.Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const Rig::Part* part = slots[i].part;
    if (!part) continue;
    // Parts are mostly drawn on canvases larger than what they show: only
    // the content is kept, and its quad placed where it sits on the canvas.
    const Sprite* sprite = sprites.GetTrimmed(part->picture);
    if (!sprite) continue;
    const float unit = 1 / part->pixels_per_unit;
    const Vec2 half = sprite->size * (unit / 2);
    const Rect& shown = sprite->content;  // pixels, y down
    const float left = -half.x + shown.x * unit, right = left + shown.width * unit;
    const float top = half.y - shown.y * unit, bottom = top - shown.height * unit;
    Affine m = to_world * skeleton_.BoneMatrix(rig->slots[i].bone) *
               Affine::Compose(part->position, part->rotation, part->scale);
    const Vec2 corners[4] = {
        list.ToPixels(m.Apply({left, bottom})),
        list.ToPixels(m.Apply({right, bottom})),
        list.ToPixels(m.Apply({right, top})),
        list.ToPixels(m.Apply({left, top})),
    };
    list.Quad(sprite->texture, corners, sprite->uv, base * slots[i].color);
  }
}

}  // namespace engine
