/*
 * Looks up a rig's parts by name and eases progress between two keys. The searches are linear and
 * give the first match, as an index or a pointer into the rig's own vectors, so such a pointer
 * lasts only while those vectors stay unchanged.
 */
#include "engine/anim/rig.h"

#include <algorithm>

namespace engine {
namespace {

template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

const Rig::Part* Rig::Skin::Find(std::string_view slot, std::string_view part) const {
  auto it = parts.find(std::string(slot) + "/" + std::string(part));
  return it == parts.end() ? nullptr : &it->second;
}

int Rig::FindBone(std::string_view name) const { return IndexByName(bones, name); }
int Rig::FindSlot(std::string_view name) const { return IndexByName(slots, name); }

const Rig::Skin* Rig::FindSkin(std::string_view name) const {
  int index = IndexByName(skins, name);
  return index < 0 ? nullptr : &skins[index];
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
  int index = IndexByName(animations, name);
  return index < 0 ? nullptr : &animations[index];
}

float ApplyCurve(Rig::Curve curve, float progress) {
  progress = std::clamp(progress, 0.0f, 1.0f);
  switch (curve) {
    // Holds the earlier key's value until the next key takes over.
    case Rig::Curve::Stepped: return 0;
    // Smoothstep, flat at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625.
    case Rig::Curve::Ease: return progress * progress * (3 - 2 * progress);
    case Rig::Curve::Linear: break;
  }
  return progress;
}

}  // namespace engine
