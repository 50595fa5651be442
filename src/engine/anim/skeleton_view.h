#pragma once
// What SkeletonRenderer (in the world) and SkeletonGraphic (in a layout)
// share: a skeleton played on the node, posed once a frame after the game's
// own updates, and drawn in the node's hierarchy order with the node's
// transform. The skeleton's origin sits at the node's origin.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/skeleton.h"
#include "engine/ui/graphic.h"

namespace engine {

class SkeletonView : public Graphic {
 public:
  // Loads the rig ("rigs/heroes/zido") and takes the skin ("" for the
  // rig's first). Throws RigError, or std::invalid_argument for an unknown skin.
  void SetRig(std::string_view path, std::string_view skin = {});
  const std::string& RigPath() const { return rig_path_; }
  Skeleton& GetSkeleton() { return skeleton_; }
  const Skeleton& GetSkeleton() const { return skeleton_; }

  // Node units a rig unit.
  float Units() const { return units_; }
  void SetUnits(float units) { units_ = units; }
  // Facing left: the skeleton is drawn mirrored, and bone positions follow.
  bool Mirrored() const { return skeleton_.FlipX(); }
  void SetMirrored(bool mirrored) { skeleton_.SetFlipX(mirrored); }

  // A bone's position in the world, through the node's transform; valid
  // between poses (e.g. a gun tip read in the game's update).
  Vec2 BoneWorldPosition(std::string_view bone) const;
  // A world point in skeleton space before mirroring: what a pose hook
  // gives SetBoneSkeletonPosition to put a bone there.
  Vec2 WorldToSkeleton(Vec2 world) const;

  void Draw(DrawList& list, const Affine& world, Color tint) override;
  bool HitTest(Vec2) const override { return false; }

 protected:
  SkeletonView();
  void LateUpdate() override;
  void OnDestroy() override;
  // From the node's space to the drawn (mirrored) skeleton space.
  Affine SkeletonToNode() const;

  std::string rig_path_;
  Skeleton skeleton_;
  float units_ = 1;
};

}  // namespace engine
