/*
 * Checks that a device id is created once per player folder and stored there, that a damaged id is
 * replaced, and that the battery level is worked out from a folder of power supplies. The id tests
 * move the player folder through Paths and compare what UniqueId returns with the bytes of the
 * device_id file. The battery test builds a small tree of supply folders for each case and passes
 * its root to BatteryLevel, so the result doesn't depend on the machine's own batteries.
 */
#include "engine/services/device.h"

#include <gtest/gtest.h>

#include "engine/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

class DeviceTest : public testing_support::PlayerFixture {};

TEST_F(DeviceTest, UniqueIdIsRandomAndKeptInThePlayersFolder) {
  auto id = engine::Device::UniqueId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(engine::Device::UniqueId(), id);
  EXPECT_EQ(ScratchFolder::Read(folder_ / "player" / "device_id"), id + "\n");

  // Another player's folder has its own id; coming back finds the first again.
  engine::Paths::SetPlayerFolder(folder_ / "other");
  auto other = engine::Device::UniqueId();
  EXPECT_NE(other, id);
  engine::Paths::SetPlayerFolder(folder_ / "player");
  EXPECT_EQ(engine::Device::UniqueId(), id);
}

// Contents that aren't an id must not be returned as one: a new id of 32 characters takes their
// place, and the file then holds it with a closing newline, 33 bytes in all.
TEST_F(DeviceTest, ADamagedIdFileIsReplaced) {
  folder_.Write("third/device_id", "not hex at all");
  engine::Paths::SetPlayerFolder(folder_ / "third");
  auto id = engine::Device::UniqueId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(ScratchFolder::Read(folder_ / "third" / "device_id"), id + "\n");
}

TEST(Device, NamePlatformAndVersion) {
  EXPECT_FALSE(engine::Device::Name().empty());
  EXPECT_EQ(engine::Device::PlatformName(), "Linux");
  engine::Device::SetApplicationVersion("1.2.3");
  EXPECT_EQ(engine::Device::ApplicationVersion(), "1.2.3");
}

TEST(Device, BatteryLevelReadsThePowerSupplies) {
  struct Supply {
    std::string name, type, files;  // files: "name=value;..."
  };
  struct Case {
    const char* title;
    std::vector<Supply> supplies;
    float level;
  };
  // Energy or charge readings win over capacity: 25000 / 50000 gives 0.5 although capacity says
  // 49. Several batteries are summed before dividing, so (10 + 0) / (10 + 30) gives 0.25, where
  // averaging the two percentages would give 0.5. A result of -1 means that no level could be
  // read.
  const Case cases[] = {
      {"no supplies", {}, -1.0f},
      {"mains only", {{"AC", "Mains", "online=1"}}, -1.0f},
      {"capacity", {{"AC", "Mains", ""}, {"BAT0", "Battery", "capacity=73"}}, 0.73f},
      {"energy", {{"BAT0", "Battery", "energy_now=25000;energy_full=50000;capacity=49"}}, 0.5f},
      {"charge", {{"BAT0", "Battery", "charge_now=1000;charge_full=4000"}}, 0.25f},
      {"two batteries by energy",
       {{"BAT0", "Battery", "energy_now=10;energy_full=10"},
        {"BAT1", "Battery", "energy_now=0;energy_full=30"}},
       0.25f},
      {"an absent battery",
       {{"BAT0", "Battery", "present=0;capacity=90"}, {"BAT1", "Battery", "capacity=20"}},
       0.2f},
      {"over full", {{"BAT0", "Battery", "capacity=104"}}, 1.0f},
      {"unreadable", {{"BAT0", "Battery", "capacity=?"}}, -1.0f},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.title);
    ScratchFolder root;
    for (const auto& supply : test.supplies) {
      root.Write(supply.name + "/type", supply.type + "\n");
      std::string_view files = supply.files;
      while (!files.empty()) {
        auto entry = files.substr(0, files.find(';'));
        // The last entry has no semicolon after it, so skipping entry.size() + 1 would pass the
        // end, which remove_prefix doesn't allow. For "online=1" the step of 9 is cut to 8 and the
        // loop ends.
        files.remove_prefix(std::min(files.size(), entry.size() + 1));
        auto equals = entry.find('=');
        root.Write(supply.name + "/" + std::string(entry.substr(0, equals)),
                   std::string(entry.substr(equals + 1)) + "\n");
      }
    }
    EXPECT_FLOAT_EQ(engine::Device::BatteryLevel(root.Path()), test.level);
  }
  EXPECT_EQ(engine::Device::BatteryLevel("/no/such/folder"), -1.0f);
}

}  // namespace
