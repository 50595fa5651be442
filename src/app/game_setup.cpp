/*
 * Fills the process-wide registries, hooks, fonts and theme before main loads the first scene, and
 * lets the command line replace the master server. SetUpGame hands the shared layout loader and
 * component registry to the features' register functions, then installs the hooks through which
 * the framework and the network reach dialogs, events and scenes. Nothing here keeps state of its
 * own: what is set up goes into singletons that live elsewhere.
 */
#include "app/game_setup.h"

#include "app/framework_wiring.h"
#include "app/network_wiring.h"
#include "engine/anim/register_animation.h"
#include "engine/anim/register_skeletons.h"
#include "engine/maps/map_elements.h"
#include "engine/physics/physics_elements.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_layers_file.h"
#include "engine/render/font_cache.h"
#include "engine/render/world_elements.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/services/device.h"
#include "engine/services/localisation.h"
#include "engine/ui/register_controls.h"
#include "engine/ui/register_layout.h"
#include "engine/ui/widgets.h"
#include "entry/register_entry.h"
#include "framework/config/deployment_settings.h"
#include "framework/core/dont_destroy_me.h"
#include "framework/core/dont_destroy_scene.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/framework_hooks.h"
#include "framework/core/quit_on_escape_or_back.h"
#include "framework/data/register_data_components.h"
#include "framework/platform/register_platform_components.h"
#include "framework/sound/register_sound_components.h"
#include "framework/ui/curve_motion.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/fps_display.h"
#include "framework/ui/get_battery_level.h"
#include "framework/ui/get_wifi_signal.h"
#include "framework/ui/register_shell.h"
#include "framework/ui/setting_ingame.h"
#include "framework/ui/setting_lobby.h"
#include "lobby/register_lobby.h"
#include "match/heroes/register_heroes.h"
#include "match/online/register_match.h"
#include "progression/register_progression.h"
#include "social/register_social.h"
#include "stages/register_stages.h"

namespace app {

namespace {

// The configuration's UI events reach the scene's UI event bus; with none
// live, nobody is listening.
void PostOnEventBus(framework::UiEvent event) {
  framework::EventDispatcher* bus = framework::EventDispatcher::Existing();
  if (!bus) return;
  // Whatever is not ChangeLanguage goes out as a profile data change, so a further kind of UiEvent
  // would need a branch of its own here.
  bus->PostEvent(event == framework::UiEvent::ChangeLanguage ? framework::EventID::EVENT_CHANGE_LANGUAGE
                                                             : framework::EventID::EVENT_CHANGE_PROFILE_DATA);
}

}  // namespace

void SetUpGame() {
  // Only the function's address is stored; the bus is looked up at each event, so this can be set
  // before a scene has one.
  framework::FrameworkHooks::Current().post_ui_event = &PostOnEventBus;
  // The version the session handshake reports is the deployment's.
  engine::Device::SetApplicationVersion(framework::DeploymentSettings::Game().Version());
  engine::Localisation::Game().SetLanguage("English");
  auto& loader = engine::LayoutLoader::Global();
  auto& registry = engine::ComponentRegistry::Global();
  engine::RegisterWidgets(loader, registry);
  engine::RegisterControls(loader, registry);
  engine::RegisterAnimation(loader, registry);
  engine::RegisterAnimationRuntime(loader, registry);
  engine::RegisterLayoutWidgets(loader, registry);
  engine::RegisterPhysics(loader, registry);
  engine::PhysicsLayersFile::Load("data/physics_layers.xml", engine::PhysicsLayers::Global());
  engine::RegisterWorldDrawing(loader, registry);
  engine::RegisterMaps(loader);
  // These framework components are added one by one, not through a register function, so a new one
  // of this sort has to be added to the list by hand.
  registry.Add<framework::SettingIngame>();
  registry.Add<framework::SettingLobby>();
  registry.Add<framework::GetWifiSignal>();
  registry.Add<framework::GetBatteryLevel>();
  registry.Add<framework::FPSDisplay>();
  registry.Add<framework::CurveMotion>();
  registry.Add<framework::DontDestroyMe>();
  registry.Add<framework::DontDestroyScene>();
  registry.Add<framework::QuitOnEscapeOrBack>();
  Ravok::Controller::RegisterDataComponents(registry);
  Ravok::Controller::RegisterSoundComponents(registry);
  framework::RegisterPlatformComponents(registry);
  framework::RegisterShell(loader, registry);
  entry::RegisterEntry(loader, registry);
  lobby::RegisterLobby(loader, registry);
  social::RegisterSocial(registry);
  Ravok::Controller::RegisterMatchComponents(registry);
  Ravok::Controller::RegisterHeroes(registry);
  stages::RegisterStages(registry);
  progression::RegisterProgression(registry);
  // This makes the network client on the calling thread, so SetUpGame has to run on the main
  // thread, before another thread can ask for the client.
  WireNetwork();
  // The configuration's messages go through the dialog service.
  framework::FrameworkHooks::Current().show_dialog = [](const std::string& message,
                                                        std::function<void()> on_ok) {
    // The service is looked up when a message comes, not during setup, when there may be none yet.
    // With none live the message is dropped and on_ok is not called.
    if (auto* dialogs = framework::DialogExViewScript::Instance())
      dialogs->ShowDialog(message, std::move(on_ok));
  };
  WireFramework();
  loader.LoadTheme("ui/theme.xml");
  auto& fonts = engine::FontCache::Global();
  fonts.SetFont("regular", "fonts/LeagueSpartan-SemiBold.otf.gz", "fonts/DejaVuSans.ttf.gz");
  fonts.SetFont("bold", "fonts/LeagueSpartan-Bold.otf.gz", "fonts/DejaVuSans-Bold.ttf.gz");
  // The black weight has a main file of its own but shares its second file with bold.
  fonts.SetFont("black", "fonts/LeagueSpartan-Black.otf.gz", "fonts/DejaVuSans-Bold.ttf.gz");
}

bool UseServer(std::string_view host_and_port) {
  // OverrideMaster does the parsing and gives the answer; it works on the same DeploymentSettings
  // object that SetUpGame read the version from.
  return framework::DeploymentSettings::Game().OverrideMaster(host_and_port);
}

}  // namespace app
