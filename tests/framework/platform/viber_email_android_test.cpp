// The plug-in bridge on a desktop and over a recording fake of the Android side.
#include "framework/platform/viber_email_android.h"

#include <gtest/gtest.h>

#include "framework/game_fixture.h"
#include "support/expect_log.h"

namespace {

using namespace framework;

// Every call as "object.method(arguments)", and canned answers.
struct Record {
  std::vector<std::string> calls;
  // Set it to false before Wake, because the component looks for the plug-in as soon as it is
  // added.
  bool plugin_exists = true;
  std::vector<std::function<void()>> ui_work;
};

class RecordingObject : public AndroidObject {
 public:
  // All objects write into the one record that the fixture owns, so calls on different objects
  // stay in the order they were made. The record has to outlive the bridge.
  RecordingObject(std::string name, Record& record) : name_(std::move(name)), record_(record) {}
  void Call(const std::string& method, const std::vector<AndroidArgument>& arguments) override {
    Note(method, arguments);
  }
  bool CallBool(const std::string& method, const std::vector<AndroidArgument>& arguments) override {
    Note(method, arguments);
    return true;
  }
  std::string CallText(const std::string& method, const std::vector<AndroidArgument>& arguments) override {
    Note(method, arguments);
    // The answer spells out which object was asked and for what, so a test can tell
    // "plugin.getLac" from the same method on another object.
    return name_ + "." + method;
  }
  std::unique_ptr<AndroidObject> CallObject(const std::string& method,
                                            const std::vector<AndroidArgument>& arguments) override {
    Note(method, arguments);
    // The new object is named after the method that returned it. This is how a chain shows up:
    // getConnectionInfo yields an object whose answers begin with "getConnectionInfo.".
    return std::make_unique<RecordingObject>(method, record_);
  }

 private:
  void Note(const std::string& method, const std::vector<AndroidArgument>& arguments) {
    std::string line = name_ + "." + method + "(";
    // Texts are written as they are, without quotes or separators, and an object argument becomes
    // a fixed marker because it has no text to compare.
    for (const auto& argument : arguments)
      line += std::holds_alternative<std::string>(argument) ? std::get<std::string>(argument) : "<object>";
    record_.calls.push_back(line + ")");
  }
  std::string name_;
  Record& record_;
};

class RecordingBridge : public AndroidBridge {
 public:
  explicit RecordingBridge(Record& record) : record_(record) {}
  std::unique_ptr<AndroidObject> CurrentActivity() override {
    return std::make_unique<RecordingObject>("activity", record_);
  }
  std::unique_ptr<AndroidObject> CallStatic(const std::string& class_name,
                                            const std::string& method) override {
    // Thrown before anything is recorded, so a missing class leaves no trace in the call list.
    if (!record_.plugin_exists) throw AndroidBridgeError("class not found: " + class_name);
    record_.calls.push_back(class_name + "." + method + "()");
    return std::make_unique<RecordingObject>("plugin", record_);
  }
  void RunOnUiThread(AndroidObject&, std::function<void()> work) override {
    // The work is stored and never run from here. A test runs it by hand and can check that
    // nothing happened before that.
    record_.ui_work.push_back(std::move(work));
  }

 private:
  Record& record_;
};

class ViberEmailAndroidTest : public testing_support::GameFixture {
 protected:
  // Takes the bridge out while record_ still exists, since members are destroyed after this body
  // and the bridge refers to it.
  ~ViberEmailAndroidTest() override { AndroidBridge::SetCurrent(nullptr); }
  // The bridge must be current before the component is added, because waking already calls through
  // it.
  ViberEmailAndroid& Wake() {
    AndroidBridge::SetCurrent(std::make_unique<RecordingBridge>(record_));
    return AddNode("Help").AddComponent<ViberEmailAndroid>();
  }
  Record record_;
};

TEST_F(ViberEmailAndroidTest, CallsThePluginsMethodsByName) {
  ViberEmailAndroid& help = Wake();
  // The WiFi service is fetched before the plug-in is looked up, so it is available even when that
  // lookup throws. The listener name is that of the component's node.
  EXPECT_EQ(record_.calls, (std::vector<std::string>{
                               "activity.getSystemService(wifi)", "com.halvik.plugin.HelpPlugin.instance()",
                               "plugin.setContext(<object>)", "plugin.setListenerObjectName(Help)"}));
  // Drops the start-up calls, so that the indexes used at the end count from CallViber.
  record_.calls.clear();
  help.CallViber("+84901234567");
  EXPECT_TRUE(help.CheckAppInstalled("com.example.mail"));
  help.OpenMarket("com.example.mail");
  EXPECT_EQ(help.GetLac(), "plugin.getLac");
  EXPECT_EQ(help.GetCellID(), "plugin.getCellId");
  EXPECT_EQ(help.GetMCC(), "plugin.getMCC");
  EXPECT_EQ(help.GetMNC(), "plugin.getMNC");
  // Takes two calls, the connection info from the WiFi object and then the address from that, and
  // does not use the plug-in.
  EXPECT_EQ(help.GetMacAddress(), "getConnectionInfo.getMacAddress");
  help.ShowMessage("Saved");
  EXPECT_EQ(record_.calls.back(), "getConnectionInfo.getMacAddress()");  // the toast waits for the UI thread
  ASSERT_EQ(record_.ui_work.size(), 1u);
  record_.ui_work[0]();
  EXPECT_EQ(record_.calls.back(), "plugin.showMessage(Saved)");
  EXPECT_EQ(record_.calls[0], "plugin.callViber(+84901234567)");
  EXPECT_EQ(record_.calls[1], "plugin.isPackageExisted(com.example.mail)");
}

// SendEmail replaces whoever was listening, while SubscribeNoEmailListener adds a listener beside
// the present one.
TEST_F(ViberEmailAndroidTest, OnlyTheLastEmailListenerHearsThatNoAppExists) {
  ViberEmailAndroid& help = Wake();
  int first = 0, second = 0, subscribed = 0;
  help.EmailAppNotExist("none");  // nobody listens yet
  auto subscription = help.SubscribeNoEmailListener([&] { ++subscribed; });
  help.SendEmail("help@quillcrest.example", [&] { ++first; });
  help.SendEmail("help@quillcrest.example", [&] { ++second; });
  help.EmailAppNotExist("no e-mail app");
  // The first subscription and the first SendEmail were both displaced by the second SendEmail, so
  // only that one has counted.
  EXPECT_EQ(std::make_tuple(first, second, subscribed), std::make_tuple(0, 1, 0));
  auto later = help.SubscribeNoEmailListener([&] { ++subscribed; });
  help.EmailAppNotExist("no e-mail app");
  later.Reset();
  help.EmailAppNotExist("no e-mail app");
  // The second callback heard all three messages. The later subscription heard just the one sent
  // before its Reset, which removes that listener and leaves the other in place.
  EXPECT_EQ(std::make_tuple(second, subscribed), std::make_tuple(3, 1));
}

TEST_F(ViberEmailAndroidTest, WithoutThePluginTheWiFiServiceStillAnswers) {
  record_.plugin_exists = false;
  ViberEmailAndroid& help = Wake();
  EXPECT_FALSE(help.CheckAppInstalled("com.example.mail"));
  EXPECT_EQ(help.GetLac(), "");
  // No listener may be kept when the plug-in is missing: the message that follows would otherwise
  // call this one and fail the test.
  help.SendEmail("help@quillcrest.example", [] { ADD_FAILURE(); });
  help.EmailAppNotExist("");
  EXPECT_EQ(help.GetMacAddress(), "getConnectionInfo.getMacAddress");
}

TEST_F(ViberEmailAndroidTest, OnADesktopEveryOperationGivesItsEmptyResult) {
  // No bridge is installed here, unlike in Wake, so the component meets the desktop default. The
  // warning is counted before any operation is called and thus belongs to waking.
  auto& help = AddNode("Help").AddComponent<ViberEmailAndroid>();
  size_t warnings = 0;
  for (const auto& line : testing_support::LoggedLines())
    warnings += line.find("ViberEmailAndroid: class not found") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
  help.CallViber("1");
  help.ShowMessage("hi");
  EXPECT_FALSE(help.CheckAppInstalled("x"));
  EXPECT_EQ(help.GetMNC(), "");
  EXPECT_EQ(help.GetMacAddress(), "");
}

}  // namespace
