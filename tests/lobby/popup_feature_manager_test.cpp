// The lobby's popup registry: one popup a kind, made on first use under the
// layer it was first asked for, then only shown or hidden; the caller's
// arguments reach the popup; kinds without a template say so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "framework/core/base_view.h"
#include "framework/ui_fixture.h"
#include "lobby/popups/lobby_popups.h"
#include "lobby/popups/popup_feature_manager.h"
#include "support/expect_log.h"

namespace {

using Priority = lobby::PopupFeatureManager::EPopupPriority;

// Records every call the registry makes on it.
class FakePopup : public framework::BaseView, public lobby::IShowHidePopup, public lobby::IChangeNamePopup {
 public:
  // Lets the layouts below name this class as a component type, once SetUp has added it to the
  // registry.
  QC_COMPONENT(FakePopup)
  void ShowPopup(bool isShow) override { calls.push_back(isShow ? "show" : "hide"); }
  // Only flags that are true leave a word, so (true, true, true) records "show first free", while
  // (true, false, false) records a plain "show", just like the overload with one argument.
  void ShowPopup(bool isShow, bool isFirstLogin, bool isFree) override {
    calls.push_back(std::string(isShow ? "show" : "hide") + (isFirstLogin ? " first" : "") +
                    (isFree ? " free" : ""));
  }
  // Listeners are kept and never called; their number tells how often the registry subscribed.
  void SubscribeChangeNameSuccess(std::function<void()> listener) override {
    listeners.push_back(std::move(listener));
  }
  // Recorded under its own word, so a disable can't be mistaken for a hide.
  void Disable() override { calls.push_back("disable"); }

  std::vector<std::string> calls;
  std::vector<std::function<void()>> listeners;
};

// Builds a registry from markup whose templates are small files holding a FakePopup, so the tests
// read what the registry did from the recorded calls.
class PopupRegistry : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto& registry = engine::ComponentRegistry::Global();
    // Both types must be registered before Show reads a layout that names them.
    registry.Add<lobby::PopupFeatureManager>();
    registry.Add<FakePopup>();
    // Three templates are written. The help popup's path below gets no file on purpose, and quest
    // and profile get no attribute at all.
    for (const char* name : {"mail", "room_chat", "name"})
      folder_.Write(std::string("ui/fake_") + name + ".xml",
                    std::string("<node name=\"") + name + "\"><component type=\"FakePopup\"/></node>");
    Show("registry",
         R"(<node name="Registry">
              <component type="PopupFeatureManager" prfPopupMail="ui/fake_mail.xml"
                         prfChatRoom="ui/fake_room_chat.xml" prfChangeName="ui/fake_name.xml"
                         prfHelp="ui/not_there.xml"/>
              <node name="transNormalPriority"/>
              <node name="transHighPriority"/>
            </node>)");
    Frames(kFrame);
    // Read after a frame has run on the new scene. The scene owns the manager; this pointer only
    // borrows it.
    manager = lobby::PopupFeatureManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  // Searches below one layer's node only, so a test can tell which layer a popup was made under.
  std::vector<FakePopup*> Popups(Priority layer) {
    return manager->GetParentByPriority(layer).GetComponentsInChildren<FakePopup>(true);
  }

  lobby::PopupFeatureManager* manager = nullptr;
};

TEST_F(PopupRegistry, APopupIsMadeOnceUnderItsFirstLayerAndThenOnlyShownOrHidden) {
  // Even a hide makes the popup. The later calls ask for the high layer, yet the popup must stay
  // under the normal one, with all three calls recorded on the same object.
  manager->PopupMail_ShowPopup(false, Priority::NORMAL);  // made, and left hidden
  manager->PopupMail_ShowPopup(true, Priority::HIGH);
  manager->PopupMail_ShowPopup(false, Priority::HIGH);
  ASSERT_EQ(Popups(Priority::NORMAL).size(), 1U);
  EXPECT_TRUE(Popups(Priority::HIGH).empty());
  EXPECT_EQ(Popups(Priority::NORMAL)[0]->calls, (std::vector<std::string>{"hide", "show", "hide"}));
}

TEST_F(PopupRegistry, DisablingReachesListedPopupsOnly) {
  manager->PopupMail_ShowPopup(true, Priority::NORMAL);
  manager->ShowPopupChatRoom(true, Priority::NORMAL);  // an unlisted kind
  manager->DisableAllView();
  // The popups come in the order they were made: mail first, then the chat room, which must not
  // have received the disable.
  auto popups = Popups(Priority::NORMAL);
  ASSERT_EQ(popups.size(), 2U);
  EXPECT_EQ(popups[0]->calls, (std::vector<std::string>{"show", "disable"}));
  EXPECT_EQ(popups[1]->calls, (std::vector<std::string>{"show"}));
}

TEST_F(PopupRegistry, TheNicknamePopupGetsEachCallersVariantAndIsHeardOnce) {
  // The flags after the first are first login and free, passed on in that order. The last call
  // also changes the layer, which must not make a second popup.
  manager->PopupChangeName_ShowPopup(true, false, false, Priority::NORMAL);
  manager->PopupChangeName_ShowPopup(true, false, true, Priority::NORMAL);
  manager->PopupChangeName_ShowPopup(true, true, true, Priority::HIGH);
  auto popups = Popups(Priority::NORMAL);
  ASSERT_EQ(popups.size(), 1U);
  EXPECT_EQ(popups[0]->calls, (std::vector<std::string>{"show", "show free", "show first free"}));
  // Three shows but one subscription: subscribing on every show would make a single rename reach
  // the registry three times.
  EXPECT_EQ(popups[0]->listeners.size(), 1U);
}

TEST_F(PopupRegistry, AKindWithoutItsPopupMakesNothingAndSaysSoWhenOpened) {
  manager->PopupHelp_ShowPopup(true, Priority::NORMAL);  // its file is not there
  manager->ShowPopup_Quest(true, Priority::NORMAL);      // no template at all
  manager->ShowPopupProfile(true, 7, Priority::NORMAL);  // an unchecked kind
  // Hiding what is not there says nothing: the pre-match room hides the
  // matching popup whether or not it was ever made.
  manager->ShowPopupMachingPlayer(false, Priority::HIGH);
  // A quest popup that was never made is hidden here, after the same kind complained when it was
  // opened.
  manager->ShowPopup_Quest(false, Priority::NORMAL);
  EXPECT_TRUE(Popups(Priority::NORMAL).empty());
  int said = 0;
  // The comparison adds 1 for each line that holds the message, 0 otherwise.
  for (const auto& line : testing_support::LoggedLines())
    said += line.find("no dialog service") != std::string::npos;
  // One line for each of the three opens (help, quest, profile) and none for the two hides; a hide
  // that complained would raise the count.
  EXPECT_EQ(said, 3);
}

TEST_F(PopupRegistry, ADestroyedPopupIsMadeAgain) {
  manager->PopupMail_ShowPopup(true, Priority::NORMAL);
  // The popup is destroyed from outside, without telling the registry; the frame that follows lets
  // the destruction finish before the next request.
  Popups(Priority::NORMAL)[0]->GetNode().Destroy();
  Frames(kFrame);
  manager->PopupMail_ShowPopup(true, Priority::NORMAL);
  auto popups = Popups(Priority::NORMAL);
  ASSERT_EQ(popups.size(), 1U);
  // A single "show" proves that this is a new object: the old one would already hold an earlier
  // call.
  EXPECT_EQ(popups[0]->calls, (std::vector<std::string>{"show"}));
}

}  // namespace
