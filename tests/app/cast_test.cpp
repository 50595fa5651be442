// The cast on the shared hero rig: every skin of every hero dresses each slot
// that the rig shows, and each part that an animation switches a slot to (a
// blink's closed eyes), so no skin leaves a hero without an eye, a limb or
// a weapon. Only the hat is a skin's own choice. The pets likewise on theirs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/rig_loader.h"
#include "engine/ui/game_host.h"

namespace {

constexpr const char* kCast[] = {"zido",  "ezreal", "graves",  "jinx",   "dva", "caitlyn",
                                 "genji", "zuzez",  "junkrat", "lucian", "mei", "panda"};

// "slot/part" of everything a base rig can show but the hat: rest parts and
// animated ones.
std::set<std::string> ShownParts(const engine::Rig& base) {
  std::set<std::string> shown;
  for (const auto& slot : base.slots)
    if (slot.name != "hat" && !slot.part.empty()) shown.insert(slot.name + "/" + slot.part);
  for (const auto& animation : base.animations)
    for (const auto& timeline : animation.slots)
      for (const auto& key : timeline.parts)
        if (!key.part.empty()) shown.insert(base.slots[timeline.slot].name + "/" + key.part);
  return shown;
}

TEST(Cast, EverySkinDressesEverySlotTheRigShows) {
  engine::HostOptions options;
  options.window = false;
  options.asset_root = QC_BUILT_ASSETS;
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;

  const std::set<std::string> shown = ShownParts(*engine::RigLoader::Get("rigs/hero"));

  for (const char* hero : kCast) {
    SCOPED_TRACE(hero);
    std::shared_ptr<const engine::Rig> rig;
    ASSERT_NO_THROW(rig = engine::RigLoader::Get(std::string("rigs/heroes/") + hero));
    EXPECT_GE(rig->skins.size(), 2u) << "a hero comes in at least two skins";
    for (const auto& skin : rig->skins)
      for (const std::string& part : shown)
        EXPECT_TRUE(skin.parts.count(part)) << "skin " << skin.name << " leaves " << part << " bare";
  }
  // The hook's line leaves from a bone of Panda's own.
  EXPECT_GE(engine::RigLoader::Get("rigs/heroes/panda")->FindBone("gun_tip_moc"), 0);
}

constexpr const char* kPets[] = {"snowball", "angel", "book", "phoenix"};

TEST(Cast, EveryPetSkinDressesEverySlotAndPlaysWhatTheFollowerAsks) {
  engine::HostOptions options;
  options.window = false;
  options.asset_root = QC_BUILT_ASSETS;
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;

  const std::set<std::string> shown = ShownParts(*engine::RigLoader::Get("rigs/pet"));

  for (const char* pet : kPets) {
    SCOPED_TRACE(pet);
    std::shared_ptr<const engine::Rig> rig;
    ASSERT_NO_THROW(rig = engine::RigLoader::Get(std::string("rigs/pets/") + pet));
    EXPECT_GE(rig->skins.size(), 2u) << "a pet comes in at least two skins";
    // The hover follower, the pet screen and the skill play these by name.
    for (const char* name : {"idle", "move", "run", "skill_active", "skill_end"})
      EXPECT_NE(rig->FindAnimation(name), nullptr) << "no animation " << name;
    for (const auto& skin : rig->skins)
      for (const std::string& part : shown)
        EXPECT_TRUE(skin.parts.count(part)) << "skin " << skin.name << " leaves " << part << " bare";
  }
}

}  // namespace
