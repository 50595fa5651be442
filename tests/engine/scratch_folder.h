#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends. PlayerFixture also makes it the
// player's folder for the length of the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/services/credential_store.h"
#include "engine/services/paths.h"
#include "engine/services/preferences.h"

namespace testing_support {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillcrest-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  // Writes `contents` to `name`, making its folders.
  std::filesystem::path Write(std::string_view name, std::string_view contents) const {
    auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};

class PlayerFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine::Paths::SetPlayerFolder(folder_.Path() / "player"); }
  void TearDown() override {
    engine::Preferences::ClosePlayer();
    engine::CredentialStore::ClosePlayer();
    engine::Paths::SetPlayerFolder({});
  }
  ScratchFolder folder_;
};

}  // namespace testing_support
