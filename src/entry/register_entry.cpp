/*
 * Adds the splash and home views, the login and registration panels, the pre-release panel and the
 * server selection panel to the component registry, one call a type, and creates none of them
 * itself.
 */
#include "entry/register_entry.h"

#include "engine/scene/component_registry.h"
#include "entry/coming_soon_release.h"
#include "entry/home_view.h"
#include "entry/login_view_script.h"
#include "entry/register_view_script.h"
#include "entry/select_server_panel_script.h"
#include "entry/splash_view.h"

namespace entry {

void RegisterEntry(engine::LayoutLoader&, engine::ComponentRegistry& registry) {
  registry.Add<SplashView>();
  registry.Add<HomeView>();
  registry.Add<LoginViewScript>();
  registry.Add<RegisterViewScript>();
  registry.Add<ComingSoonRelease>();
  registry.Add<SelectServerPanelScript>();
}

}  // namespace entry
