// The game killed outright while it writes its preferences and credentials:
// whatever moment the kill falls on, the next start reads whole files, each
// value as one save left it, and nothing is set aside as damaged.
// QC_KILL_ROUNDS sets the number of kills (a few dozen by default).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/scratch_folder.h"
#include "engine/services/credential_store.h"
#include "engine/services/preferences.h"

namespace {

constexpr const char* kMachine = "0123456789abcdef0123456789abcdef";

int Rounds() {
  const char* set = std::getenv("QC_KILL_ROUNDS");
  return set ? std::max(1, std::atoi(set)) : 30;
}

// Saves without end: each preferences save holds a count and its check, and
// the credentials follow the same count.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int first) {
  engine::Preferences preferences(folder / "preferences.json");
  engine::CredentialStore credentials(folder, kMachine);
  for (int count = first;; ++count) {
    preferences.SetInt("count", count);
    preferences.SetText("check", std::to_string(count * 7));
    preferences.Save();
    credentials.Set("session", "session-" + std::to_string(count));
  }
}

bool AnythingSetAside(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find("damaged") != std::string::npos) return true;
  }
  return false;
}

TEST(KilledWriter, PreferencesAndCredentialsAreWholeAfterEveryKill) {
  testing_support::ScratchFolder folder;
  std::mt19937 chance(1229);
  int last = 0;
  int last_session = 0;
  int kills_that_found_a_save = 0;
  for (int round = 0; round < Rounds(); ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteUntilKilled(folder.Path(), last + 1);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(200, 40000)(chance)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::Preferences preferences(folder / "preferences.json");
    ASSERT_FALSE(AnythingSetAside(folder.Path())) << "round " << round;
    if (!preferences.Has("count")) continue;  // killed before its first save
    const int count = preferences.GetInt("count");
    EXPECT_EQ(preferences.GetText("check"), std::to_string(count * 7)) << "round " << round;
    EXPECT_GE(count, last) << "a save went back in time";
    engine::CredentialStore credentials(folder.Path(), kMachine);
    const std::string session = credentials.Get("session");
    // The credentials are written after the preferences of the same count,
    // so they may lag behind them, but never run ahead or go back.
    if (!session.empty()) {
      ASSERT_EQ(session.rfind("session-", 0), 0u) << session;
      const int stored = std::stoi(session.substr(8));
      EXPECT_LE(stored, count) << session << " beside count " << count;
      EXPECT_GE(stored, last_session) << "the credentials went back in time";
      last_session = stored;
    }
    if (count > last) ++kills_that_found_a_save;
    last = count;
  }
  EXPECT_GT(kills_that_found_a_save, 0) << "no kill fell after a save: the test saw nothing";
}

}  // namespace
