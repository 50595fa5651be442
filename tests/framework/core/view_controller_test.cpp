/*
 * Checks how views, their controllers and the message broadcaster work together over a view's
 * life. A view joins the close list when it wakes and gets its controller when it starts; the
 * controller then listens for broadcasts until the view is destroyed. Network states reach the
 * controller as messages, and it answers by calling overlay methods on its view, which the test
 * types here turn into trace lines. The other tests cover pushes bound by code, controllers that
 * outlive their view, and panels that register with a screen manager. Since waking and starting
 * are separate steps, most tests run a frame before they look at anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/routine_scheduler.h"
#include "framework/config/user_info.h"
#include "framework/core/base_screen.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/input_manager.h"
#include "framework/core/mono_instance.h"
#include "framework/core/screen_controller.h"
#include "framework/core/screen_registry.h"
#include "framework/core/screen_view.h"
#include "framework/core_fixture.h"

using namespace framework;

namespace {

std::vector<std::string> trace;

struct SceneController : ScreenController {
  using ScreenController::ScreenController;
  void RegisterMessengers() override {
    // The base comes first, so the line in the trace stands for a registration that has already
    // been made.
    ScreenController::RegisterMessengers();
    trace.push_back("controller listens");
  }
  void AutoLogin() override { trace.push_back("auto login"); }
};

// A scene view that records its overlays; its start hook broadcasts.
struct SceneView : ScreenView {
  QC_COMPONENT(SceneView)
  std::shared_ptr<IController> CreateController() override {
    return std::make_shared<SceneController>(*this);
  }
  void InitGameScriptInStart() override {
    trace.push_back("view start");
    // Broadcasting from the start hook proves the order: had the controller begun to listen any
    // later, this message would be lost and "open reconnecting" would be missing from the trace.
    BroadcastReceiver::Instance().BroadcastMessage(MessageCode::NETWORK, MessageType::Connecting);
  }
  void ShowLogin(const std::string& message) override { trace.push_back("login: " + message); }
  void OpenReconnecting() override { trace.push_back("open reconnecting"); }
  void HideReconnecting() override { trace.push_back("hide reconnecting"); }
  void OpenLoadingProgress() override { trace.push_back("open loading"); }
  void HideLoadingProgress() override { trace.push_back("hide loading"); }
  void OpenRetryPopup() override { trace.push_back("retry popup"); }
};

// A panel controller that splits the channels and binds pushes by code.
struct PanelController : BaseController {
  using BaseController::BaseController;
  void HandleAppMessage(MessageType type, const std::any&, const std::any& extra) override {
    // The cast needs an exact std::string and throws for anything else, a string literal included,
    // so callers wrap the extra themselves.
    trace.push_back("app " + EnumText(type) + " " + std::any_cast<std::string>(extra));
  }
  void HandleNetworkMessage(MessageType type, const std::any& message) override {
    trace.push_back("network " + EnumText(type) + (message.has_value() ? " with message" : ""));
  }
};

// Takes the table by value because a coroutine keeps its own copy of such a parameter across
// co_await, while a reference to the caller's temporary could be dead by the next frame.
engine::Routine PushSteps(wire::Table data) {
  trace.push_back("push with " + std::to_string(data.size()) + " keys");
  co_await engine::NextFrame();
  trace.push_back("push handled");
}

struct Panel : BaseScreen {
  QC_COMPONENT(Panel)
};

struct Registry : ScreenRegistry {
  // Records the name and the node, so a test sees both that a panel registered and under which
  // name.
  void RegisterScreen(EScreenName name, BaseScreen& screen) override {
    trace.push_back("registered " + EnumText(name) + " " + screen.GetNode().Name());
  }
};

class ViewsAndControllers : public testing_support::CoreFixture {
 protected:
  ViewsAndControllers() { trace.clear(); }
  void Broadcast(MessageType type, const std::any& message = {}) {
    BroadcastReceiver::Instance().BroadcastMessage(MessageCode::NETWORK, type, message);
  }
  // Runs the frame in which the view starts, then empties the trace so that the lines of the start
  // do not mix with those of the test.
  SceneView& StartedSceneView() {
    SceneView& view = Make<SceneView>("scene view");
    Frame();
    trace.clear();
    return view;
  }
};

TEST_F(ViewsAndControllers, TheControllerListensBeforeTheViewsStartHookAndStopsWithTheView) {
  SceneView& view = Make<SceneView>("scene view");
  EXPECT_EQ(MonoInstance::Instance().InputMng()->Count(), 1);  // joined the close list on waking
  // The view is awake but has not started, so it has no controller yet; the frame below brings it.
  EXPECT_EQ(view.Controller(), nullptr);
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"controller listens", "view start", "open reconnecting"}));
  view.GetNode().DestroyNow();
  // Destroying the view must also take its controller off the channel and the view off the close
  // list, or a later broadcast or close would reach a dead view.
  EXPECT_EQ(BroadcastReceiver::Instance().CountMessengers(MessageCode::NETWORK), 0);
  EXPECT_EQ(MonoInstance::Instance().InputMng()->Count(), 0);
}

TEST_F(ViewsAndControllers, ConnectionStatesDriveTheOverlays) {
  StartedSceneView();
  struct Case {
    MessageType type;
    std::vector<std::string> shown;
  };
  // The empty lists matter as much as the others: those states must leave the overlays alone.
  // Reconnected also hides the loading overlay, which Connected does not.
  const std::vector<Case> cases = {
      {MessageType::Connecting, {"open reconnecting"}},
      {MessageType::Connected, {"hide reconnecting"}},
      {MessageType::Ready, {}},
      {MessageType::Disconnect, {"open reconnecting"}},
      {MessageType::Reconnected, {"hide reconnecting", "hide loading"}},
      {MessageType::Death, {"retry popup"}},
      {MessageType::CheckUpdate, {}},
      {MessageType::UpdateChange, {}},
      {MessageType::Ping, {}},
      {MessageType::UpdateWorldEntities, {}},
  };
  for (const Case& state : cases) {
    trace.clear();
    Broadcast(state.type);
    EXPECT_EQ(trace, state.shown) << EnumText(state.type);
  }
}

TEST_F(ViewsAndControllers, ALostSessionLogsInAgainOnlyWithStoredCredentials) {
  StartedSceneView();
  ClientConfig::UserInfo::SetUNAME("thao");
  // A name alone is not enough to log in again, so the player is asked and sees the text that came
  // with the message.
  Broadcast(MessageType::LostSession, std::string("Session expired"));  // a name, no password
  EXPECT_EQ(trace, (std::vector<std::string>{"hide reconnecting", "login: Session expired"}));
  trace.clear();
  ClientConfig::UserInfo::SetPASSWORD("secret");
  // With both name and password stored, the login goes ahead behind the loading overlay and no
  // text is needed.
  Broadcast(MessageType::LostSession);
  EXPECT_EQ(trace, (std::vector<std::string>{"hide reconnecting", "open loading", "auto login"}));
  // The message has to be a text or be left out. A number is an error of the sender, and the
  // exception comes out through the broadcast to the caller.
  EXPECT_THROW(Broadcast(MessageType::LostSession, 5), std::invalid_argument);
}

TEST_F(ViewsAndControllers, ARefusedLoginReplyBecomesALostSession) {
  StartedSceneView();
  auto& scheduler = engine::RoutineScheduler::Current();
  // Error code 0 is a login that worked, so nothing is broadcast and no overlay moves.
  scheduler.Start(ScreenController::ATH0HandleResponse(0, wire::Table{{3, std::int16_t{0}}}));
  EXPECT_TRUE(trace.empty());
  engine::RoutineId id = scheduler.Start(
      ScreenController::ATH0HandleResponse(0, wire::Table{{3, std::int16_t{4}}, {4, "Wrong password"}}));
  EXPECT_FALSE(scheduler.IsRunning(id));  // no step beyond the first
  EXPECT_EQ(trace, (std::vector<std::string>{"hide reconnecting", "login: Wrong password"}));
}

TEST_F(ViewsAndControllers, BroadcastsSplitByChannel) {
  SceneView& view = StartedSceneView();
  // A second controller on the same view, called directly and not through the broadcaster, so only
  // its own lines appear.
  auto panel = std::make_shared<PanelController>(&view);
  panel->HandleMessage(MessageCode::APP, MessageType::OnJoinedRoom, {}, std::string("extra"));
  panel->HandleMessage(MessageCode::NETWORK, MessageType::Ready, std::string("x"), std::string("extra"));
  // This value belongs to neither channel, and the message is dropped without an error.
  panel->HandleMessage(static_cast<MessageCode>(2), MessageType::Ready, {}, {});
  EXPECT_EQ(trace, (std::vector<std::string>{"app OnJoinedRoom extra", "network Ready with message"}));
}

TEST_F(ViewsAndControllers, APushRunsItsHandlerAndOneMoreFrameOrEndsAtOnce) {
  SceneView& view = StartedSceneView();
  auto panel = std::make_shared<PanelController>(&view);
  auto& scheduler = engine::RoutineScheduler::Current();
  // No handler is bound to the code yet, so the routine ends within Start and takes up no frame.
  engine::RoutineId none = scheduler.Start(panel->HandlePush(94, {}));
  EXPECT_FALSE(scheduler.IsRunning(none));
  panel->RegisterEventHandlePush(94, &PushSteps);
  // A code has one handler at a time. A second binding throws instead of quietly replacing the
  // first.
  EXPECT_THROW(panel->RegisterEventHandlePush(94, &PushSteps), std::logic_error);
  engine::RoutineId push = scheduler.Start(panel->HandlePush(94, wire::Table{{10, 1}}));
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"push with 1 keys", "push handled"}));
  // PushSteps finished in this frame, but the routine around it waits one more, so it ends only
  // with the Frame() below.
  EXPECT_TRUE(scheduler.IsRunning(push));
  Frame();
  EXPECT_FALSE(scheduler.IsRunning(push));
  panel->UnRegisterEventHandlePush(94);
  // Removing a binding that is already gone is allowed, so cleanup code need not keep track of it.
  panel->UnRegisterEventHandlePush(94);
  EXPECT_FALSE(scheduler.IsRunning(scheduler.Start(panel->HandlePush(94, {}))));
}

TEST_F(ViewsAndControllers, AControllerOutlivingItsViewCannotReachIt) {
  SceneView& view = StartedSceneView();
  // The shared pointer keeps the controller alive after the view is destroyed, as a routine still
  // under way might.
  auto panel = std::make_shared<PanelController>(&view);
  EXPECT_TRUE(panel->ViewAlive());
  view.GetNode().DestroyNow();
  EXPECT_FALSE(panel->ViewAlive());
  // Reaching for the dead view throws instead of handing out a dangling reference, so code that
  // may run late has to ask ViewAlive first.
  EXPECT_THROW(panel->View(), engine::DeadHandleError);
}

TEST_F(ViewsAndControllers, APanelRegistersWithALiveScreenManagerOnly) {
  Make<Panel>("lonely");
  // This panel starts while no manager is live. It goes unregistered, and is not caught up on when
  // the registry goes live below.
  Frame();
  Registry registry;
  ScreenRegistry::SetLive(&registry);
  Panel& shop = Make<Panel>("shop");
  engine::Binder::Attributes attributes{{"screenName", "SHOP_PANEL"}};
  engine::Binder binder(shop, &attributes, "shop.xml:3");
  // Binding comes before the frame in which the panel starts, because the name it registers under
  // is taken from the attribute.
  shop.Bind(binder);
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"registered SHOP_PANEL shop"}));
  attributes["screenName"] = "SHOPP";
  engine::Binder wrong(shop, &attributes, "shop.xml:3");
  // An unknown screen name fails while the layout is bound, not later when somebody tries to open
  // the screen.
  EXPECT_THROW(shop.Bind(wrong), engine::LayoutError);
  // The panel bound to SHOP_PANEL sorts after the one that was never given a name.
  EXPECT_GT(shop.CompareTo(*scene_->Find("lonely")->GetComponent<Panel>()), 0);
}

}  // namespace
