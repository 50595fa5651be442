#pragma once
// Reads rigs from assets/rigs/*.xml, once each while in use: later requests
// share the loaded rig, and a scene change forgets those that nothing holds
// any more (the heroes' rigs of a match). A rig file may name a `base` rig whose bones, slots, reaches
// and animations it takes over, adding skins and animations of its own (an
// animation of the base's name replaces the base's), so every hero plays
// the one hero rig with its own pictures. A fault throws
// RigError naming the file and line.
//
//   <rig base="rigs/hero" pixels-per-unit="2">
//     <bone name="hip" parent="stance" pos="0 60" rotation="0" scale="1 1" length="0"/>
//     <slot name="head" bone="head" part="head" color="#FFFFFF"/>
//     <reach name="aim" upper="gun_arm_upper" lower="gun_arm_lower" target="gun_target" bend="1"/>
//     <skin name="zido">
//       <part slot="head" name="head" picture="art/heroes/zido/head" pos="4 86" rotation="0" scale="1"/>
//     </skin>
//     <animation name="idle" duration="1.2">
//       <bone name="hip">
//         <rotate time="0" value="0" curve="ease"/>
//         <translate time="0.6" value="0 -3"/>
//         <scale time="0.6" value="1 0.98" curve="stepped"/>
//       </bone>
//       <slot name="eyes"><part time="1" name="eyes_closed"/><colour time="0" value="#FFFFFF"/></slot>
//       <event time="0.3" name="shot"/>
//     </animation>
//   </rig>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/anim/rig.h"

namespace engine {

class RigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RigLoader {
 public:
  // "rigs/hero" (the file rigs/hero.xml below the asset root); throws RigError.
  static std::shared_ptr<const Rig> Get(std::string_view path);
  // Reads a file by its full name, without the cache; `name` is what
  // messages call it.
  static std::shared_ptr<const Rig> Read(const std::string& file, const std::string& name);
  // Forgets the loaded rigs (tests, and the asset root changing).
  static void Clear();
  // Forgets the rigs that only the cache holds; each is read again when next asked for.
  static void ForgetUnused();
};

}  // namespace engine
