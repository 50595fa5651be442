// What the asset step leaves for an install: each picture the game loads is
// stored once, however many names draw it, and every name that it stored as
// another picture still finds one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/sprite_cache.h"
#include "engine/ui/game_host.h"

namespace {

const std::filesystem::path kBuilt = QC_BUILT_ASSETS;

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(StoredAssets, EveryPictureIsStoredOnceAndEverySharedNameFindsIt) {
  // The local server's pictures are its own files and stay apart.
  std::map<std::string, std::vector<std::string>> by_bytes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kBuilt)) {
    const std::string name = entry.path().lexically_relative(kBuilt).string();
    if (entry.is_regular_file() && entry.path().extension() == ".png" && !name.starts_with("server/"))
      by_bytes[Bytes(entry.path())].push_back(name);
  }
  ASSERT_GT(by_bytes.size(), 100u);
  for (const auto& [bytes, names] : by_bytes)
    EXPECT_EQ(names.size(), 1u) << names.front() << " and " << names.back() << " are the same picture";

  engine::HostOptions options;
  options.window = false;
  options.asset_root = kBuilt.string();
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  std::ifstream list(kBuilt / "shared_pictures.txt");
  ASSERT_TRUE(list) << "the asset step writes the list even when nothing is shared";
  std::set<std::string> shared;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line.front() == '#') continue;
    const std::string name = line.substr(0, line.find('\t')), kept = line.substr(line.find('\t') + 1);
    SCOPED_TRACE(line);
    EXPECT_FALSE(std::filesystem::exists(kBuilt / (name + ".png"))) << "stored twice";
    EXPECT_TRUE(std::filesystem::is_regular_file(kBuilt / (kept + ".png")));
    EXPECT_TRUE(engine::SpriteCache::Exists(name));
    EXPECT_TRUE(shared.insert(name).second) << "listed twice";
  }
  EXPECT_FALSE(shared.empty()) << "the skins share many parts";
}

}  // namespace
