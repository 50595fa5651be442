// The cast on the shared hero rig: every skin of every hero dresses each slot
// that the rig shows, and each part that an animation switches a slot to (a
// blink's closed eyes), so no skin leaves a hero without an eye, a limb or
// a weapon. Only the hat is a skin's own choice.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/rig_loader.h"
#include "engine/ui/game_host.h"

namespace {

constexpr const char* kCast[] = {"zido",  "ezreal", "graves",  "jinx",   "dva", "caitlyn",
                                 "genji", "zuzez",  "junkrat", "lucian", "mei", "panda"};

TEST(Cast, EverySkinDressesEverySlotTheRigShows) {
  engine::HostOptions options;
  options.window = false;
  options.asset_root = QC_BUILT_ASSETS;
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;

  auto base = engine::RigLoader::Get("rigs/hero");
  // "slot/part" of everything the rig can show: rest parts and animated ones.
  std::set<std::string> shown;
  for (const auto& slot : base->slots)
    if (slot.name != "hat" && !slot.part.empty()) shown.insert(slot.name + "/" + slot.part);
  for (const auto& animation : base->animations)
    for (const auto& timeline : animation.slots)
      for (const auto& key : timeline.parts)
        if (!key.part.empty()) shown.insert(base->slots[timeline.slot].name + "/" + key.part);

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

}  // namespace
