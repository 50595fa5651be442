/*
 * Checks how the client's settings pass between memory, the preferences file and the protected
 * credential store. Most tests fill the preferences or call the setters, run InitClient, and read
 * the values back, several of them again after Restart. The password and session get special care:
 * they must survive a restart without being readable in the files. The rest covers defaults,
 * number widths, language tables and the plug-in hooks.
 */
#include "framework/config/client_config.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/credential_store.h"
#include "engine/services/paths.h"
#include "engine/services/preferences.h"
#include "framework/config/client_language.h"
#include "framework/config/hard_ware.h"
#include "framework/config/soft_ware.h"
#include "framework/config/user_info.h"
#include "framework/config_fixture.h"
#include "support/expect_log.h"

namespace {

using framework::ClientConfig;
using User = framework::ClientConfig::UserInfo;

// Both secrets are unusual texts, so a match in a file or a log line is a real leak and not a
// chance hit.
constexpr const char* kPassword = "hunter2-Secret!";
constexpr const char* kSession = "session-7f3a9c";

// Every file below `folder` that holds `text`.
std::vector<std::string> FilesHolding(const std::filesystem::path& folder, const std::string& text) {
  // Compares raw bytes, so a secret stored in another form is not found. Only the file names are
  // returned, without their folders.
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    if (testing_support::ScratchFolder::Read(entry.path()).find(text) != std::string::npos) {
      found.push_back(entry.path().filename().string());
    }
  }
  return found;
}

class ClientConfigTest : public testing_support::ConfigFixture {};

TEST_F(ClientConfigTest, SettingsSurviveARestartAndTheSecretsStayOutOfFilesAndLogs) {
  ClientConfig::InitClient();
  User::SetUSER_ID(16'777'216);
  User::SetUNAME("Người Chơi");
  User::SetPASSWORD(kPassword);
  User::SetSESSION(kSession);
  User::SetRANK(12);
  User::SetIS_FIRST_TIME_LOGIN_FACEBOOK(1);
  User::SetCURRENT_POWER(40);  // written for the next save
  User::SetMAX_POWER(60);
  User::SetCOIN(900);  // memory only: balances come from the next login
  User::SetTOKEN("token");
  ClientConfig::SoftWare::SetCHANNEL("store");
  ClientConfig::Language::SetLANG("vn");
  engine::Preferences::Player().Save();

  Restart();
  EXPECT_EQ(User::USER_ID(), 16'777'216);
  // User names are stored in lower case: the capital N and C come back small.
  EXPECT_EQ(User::UNAME(), "người chơi");
  EXPECT_EQ(User::PASSWORD(), kPassword);
  EXPECT_EQ(User::SESSION(), kSession);
  EXPECT_EQ(User::RANK(), 12);
  EXPECT_EQ(User::IS_FIRST_TIME_LOGIN_FACEBOOK(), 1);
  EXPECT_EQ(User::CURRENT_POWER(), 40);
  EXPECT_EQ(User::MAX_POWER(), 60);
  // Coins, token and the logged-in flag do not outlive the process, unlike the values above.
  EXPECT_EQ(User::COIN(), 0);
  EXPECT_EQ(User::TOKEN(), "");
  EXPECT_FALSE(User::IS_LOGGED_IN());
  EXPECT_EQ(ClientConfig::SoftWare::CHANNEL(), "store");
  EXPECT_EQ(ClientConfig::Language::LANG(), "vn");
  EXPECT_EQ(texts_->Language(), "Vietnamese");

  // The secrets were just read back after a restart, so they are kept somewhere, but not as plain
  // text below this folder.
  EXPECT_EQ(FilesHolding(folder_.Path(), kPassword), std::vector<std::string>{});
  EXPECT_EQ(FilesHolding(folder_.Path(), kSession), std::vector<std::string>{});
  for (const auto& line : testing_support::LoggedLines()) {
    EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    EXPECT_EQ(line.find(kSession), std::string::npos) << line;
  }
}

TEST_F(ClientConfigTest, AnEarlierVersionsPlainSecretsMoveToTheProtectedStore) {
  auto& preferences = engine::Preferences::Player();
  preferences.SetText("password", kPassword);
  preferences.SetText("session", kSession);
  preferences.SetText("uname", "keeper");
  preferences.Save();
  // Proves that the search does find a plain password, which gives the empty results below their
  // meaning.
  ASSERT_EQ(FilesHolding(folder_.Path(), kPassword).size(), 1u);

  ClientConfig::InitClient();
  EXPECT_EQ(User::PASSWORD(), kPassword);
  EXPECT_EQ(User::SESSION(), kSession);
  EXPECT_FALSE(preferences.Has("password"));
  EXPECT_FALSE(preferences.Has("session"));
  // The test does not save here, so InitClient itself must have rewritten the preferences file
  // after moving the secrets.
  EXPECT_EQ(FilesHolding(folder_.Path(), kPassword), std::vector<std::string>{});
  EXPECT_EQ(FilesHolding(folder_.Path(), kSession), std::vector<std::string>{});

  Restart();
  EXPECT_EQ(User::PASSWORD(), kPassword);
  EXPECT_EQ(User::UNAME(), "keeper");
}

TEST_F(ClientConfigTest, APlainSecretStaysWhenTheProtectedStoreCannotBeWritten) {
  auto& preferences = engine::Preferences::Player();
  preferences.SetText("password", kPassword);
  preferences.Save();
  // A folder where the store's file must go: no write can replace it.
  auto player = engine::Paths::PlayerFolder();
  // The inner folder keeps credentials.bin from being an empty folder, which a plain remove could
  // clear away.
  std::filesystem::create_directories(player / "credentials.bin" / "in-the-way");
  {
    // The failed write may log errors, but only inside this block.
    testing_support::ExpectLoggedErrors errors;
    ClientConfig::InitClient();
  }
  EXPECT_EQ(User::PASSWORD(), kPassword);
  // The plain copy may go only once the protected store holds the secret; removing it first would
  // lose the password here.
  EXPECT_TRUE(preferences.Has("password"));
}

TEST_F(ClientConfigTest, LogoutForgetsThePasswordButKeepsTheNameAndSession) {
  ClientConfig::InitClient();
  User::SetUNAME("Ann");
  User::SetSESSION(kSession);
  User::SetPASSWORD(kPassword);
  User::SetUSER_ID(77);
  User::SetRANK(3);
  User::SetCOIN(5);
  User::SetAVATAR("12");
  User::SetCURRENT_CHARACTER(4);
  User::SetIS_LOGGED_IN(true);
  // Name, session and avatar stay. The numbers go back to 0, except the character, which goes back
  // to -1.
  User::ClearUserInfo();
  EXPECT_EQ(User::UNAME(), "ann");
  EXPECT_EQ(User::SESSION(), kSession);
  EXPECT_EQ(User::PASSWORD(), "");
  EXPECT_EQ(User::AVATAR(), "12");
  EXPECT_EQ(User::USER_ID(), 0);
  EXPECT_EQ(User::COIN(), 0);
  EXPECT_EQ(User::CURRENT_CHARACTER(), -1);
  EXPECT_FALSE(User::IS_LOGGED_IN());
  Restart();
  // The password must be gone from the store as well as from memory, or it would return here.
  EXPECT_EQ(User::PASSWORD(), "");
  EXPECT_EQ(User::SESSION(), kSession);
  EXPECT_EQ(User::RANK(), 0);
}

TEST_F(ClientConfigTest, AFreshInstallReadsTheDefaults) {
  ClientConfig::InitClient();
  EXPECT_EQ(User::LOGIN_TYPE(), User::LoginType::TRYAL);
  EXPECT_EQ(User::CURRENT_PRIMARY_WEAPON(), -1);
  EXPECT_EQ(User::PET(), -1);
  EXPECT_EQ(User::LEVEL(), 0);
  EXPECT_EQ(ClientConfig::SoftWare::CHANNEL(), "p70");
  // The default channel is also written to the preferences, under this key.
  EXPECT_EQ(engine::Preferences::Player().GetText("cnf_dbtor_pref"), "p70");
  EXPECT_EQ(ClientConfig::Language::LANG(), "en");
  EXPECT_EQ(ClientConfig::HardWare::MCC(), "452");
  EXPECT_EQ(ClientConfig::HardWare::PLATFORM(), "Linux");
  EXPECT_EQ(ClientConfig::HardWare::IMEI().size(), 32u);
  // A first start announces the language exactly once.
  EXPECT_EQ(events_, std::vector<framework::UiEvent>{framework::UiEvent::ChangeLanguage});
}

TEST_F(ClientConfigTest, StoredWholeNumbersAreCutToTheirWidth) {
  auto& preferences = engine::Preferences::Player();
  preferences.SetInt("current_primary_weapon", 65537);
  preferences.SetInt("current_mission", 258);
  preferences.SetFloat("money_ruby", 1.0e30f);  // beyond 64 bits: read as nothing
  // The fraction is dropped, not rounded: 12.75 reads as 12.
  preferences.SetFloat("money_coin", 12.75f);
  ClientConfig::InitClient();
  EXPECT_EQ(User::CURRENT_PRIMARY_WEAPON(), 1);
  EXPECT_EQ(User::mission(), 2);
  EXPECT_EQ(User::RUBY(), 0);
  EXPECT_EQ(User::COIN(), 12);
}

TEST_F(ClientConfigTest, PlatformNamesAreNormalised) {
  // Phone and Android names lose their version and capitals; other names pass unchanged, even the
  // empty one.
  const std::pair<const char*, const char*> cases[] = {
      {"iPhone14,2", "iphone"},
      {"Android 13", "android"},
      {"ANDROIDTV", "android"},
      {"Linux", "Linux"},
      {"", ""},
  };
  for (const auto& [given, expected] : cases) {
    ClientConfig::HardWare::SetPLATFORM(given);
    EXPECT_EQ(ClientConfig::HardWare::PLATFORM(), expected) << given;
  }
}

TEST_F(ClientConfigTest, ALanguageCodeWithoutATableKeepsTheCodeAndShowsEnglish) {
  ClientConfig::InitClient();
  struct Case {
    const char* code;
    const char* table;
  };
  // "vn" comes again after "th" to show that falling back to English does not stick.
  const Case cases[] = {{"vn", "Vietnamese"}, {"th", "English"}, {"vn", "Vietnamese"}, {"xx", "English"}};
  for (const auto& c : cases) {
    ClientConfig::Language::SetLANG(c.code);
    EXPECT_EQ(ClientConfig::Language::LANG(), c.code);
    EXPECT_EQ(texts_->Language(), c.table) << c.code;
  }
  // One event from InitClient and four from the loop, including those for codes without a table.
  EXPECT_EQ(events_.size(), 5u);  // the start and each change
  engine::Preferences::Player().Save();
  Restart();
  EXPECT_EQ(ClientConfig::Language::LANG(), "xx");
  EXPECT_EQ(texts_->Language(), "English");
}

TEST_F(ClientConfigTest, WithoutThePlugInTheDeviceAccountIsEmptyAndQuitAsksNothing) {
  EXPECT_EQ(ClientConfig::GetDeviceAccount(), "");
  std::vector<std::string> calls;
  bool quit = false;
  auto& hooks = framework::FrameworkHooks::Current();
  // Records each call as class.method and gives the same account text for both methods.
  hooks.call_plugin = [&](std::string_view class_name,
                          std::string_view method) -> std::optional<std::string> {
    calls.push_back(std::string(class_name) + "." + std::string(method));
    return std::string("player@example.org");
  };
  hooks.quit = [&] { quit = true; };
  EXPECT_EQ(ClientConfig::GetDeviceAccount(), "player@example.org");
  // Without force the request goes to the plug-in and the quit hook stays untouched. With true the
  // hook runs at once and the plug-in is not asked, so `calls` ends with two entries.
  ClientConfig::QuitApplication(false);
  EXPECT_FALSE(quit);
  ClientConfig::QuitApplication(true);
  EXPECT_TRUE(quit);
  EXPECT_EQ(calls, (std::vector<std::string>{"com.library.ActivityAction.GetDeviceAccount",
                                             "com.library.ActivityAction.QuitApplication"}));
}

}  // namespace
