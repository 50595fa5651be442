#include "app/game_setup.h"

#include "engine/anim/register_animation.h"
#include "engine/anim/register_skeletons.h"
#include "engine/render/font_cache.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/services/localisation.h"
#include "engine/ui/register_controls.h"
#include "engine/ui/register_layout.h"
#include "engine/ui/widgets.h"

namespace app {

void SetUpGame() {
  engine::Localisation::Game().SetLanguage("English");
  auto& loader = engine::LayoutLoader::Global();
  auto& registry = engine::ComponentRegistry::Global();
  engine::RegisterWidgets(loader, registry);
  engine::RegisterControls(loader, registry);
  engine::RegisterAnimation(loader, registry);
  engine::RegisterAnimationRuntime(loader, registry);
  engine::RegisterLayoutWidgets(loader, registry);
  loader.LoadTheme("ui/theme.xml");
  auto& fonts = engine::FontCache::Global();
  fonts.SetFont("regular", "fonts/LeagueSpartan-SemiBold.otf", "fonts/DejaVuSans.ttf");
  fonts.SetFont("bold", "fonts/LeagueSpartan-Bold.otf", "fonts/DejaVuSans-Bold.ttf");
  fonts.SetFont("black", "fonts/LeagueSpartan-Black.otf", "fonts/DejaVuSans-Bold.ttf");
}

}  // namespace app
