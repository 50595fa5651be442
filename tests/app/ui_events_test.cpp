// The configuration's UI events arrive on the scene's UI event bus once the
// game is set up.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_setup.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/game_host.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/framework_hooks.h"

namespace {

// Carries no behaviour; it exists because RegisterListener takes a component along with the id and
// the callback.
struct Header : engine::Component {
  QC_COMPONENT(Header)
};

TEST(UiEvents, TheConfigurationsEventsReachTheSceneBus) {
  engine::HostOptions options;
  options.window = false;
  options.asset_root = QC_BUILT_ASSETS;
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  app::SetUpGame();
  // This post must be lost and not kept for later. A stored event would reach the listeners
  // registered below and put a third entry in heard.
  framework::FrameworkHooks::PostUiEvent(framework::UiEvent::ChangeLanguage);  // no bus yet: nobody hears
  host.GetRuntime().SetSceneFactory(
      [](const std::string& name) { return std::make_unique<engine::Scene>(name); });
  engine::Scene& scene = host.GetRuntime().LoadSceneNow("Events");
  Header& header = scene.Root().AddChild("header").AddComponent<Header>();
  std::vector<framework::EventID> heard;
  auto& bus = framework::EventDispatcher::Instance();
  for (auto id : {framework::EventID::EVENT_CHANGE_LANGUAGE, framework::EventID::EVENT_CHANGE_PROFILE_DATA})
    bus.RegisterListener(id, header, [&heard, id](const std::any&) { heard.push_back(id); });
  // Posted in the reverse of the order in which the listeners were registered, so the expected
  // list can only match if delivery follows the order of posting. No frame runs before the check,
  // so the listeners must be called within PostUiEvent itself.
  framework::FrameworkHooks::PostUiEvent(framework::UiEvent::ChangeProfileData);
  framework::FrameworkHooks::PostUiEvent(framework::UiEvent::ChangeLanguage);
  EXPECT_EQ(heard, (std::vector<framework::EventID>{framework::EventID::EVENT_CHANGE_PROFILE_DATA,
                                                    framework::EventID::EVENT_CHANGE_LANGUAGE}));
}

}  // namespace
