#include "framework/ui/register_shell.h"

#include "engine/scene/component_registry.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/load_asset_bundle.h"
#include "framework/ui/popup_view_script.h"
#include "framework/ui/scene_loader_script.h"
#include "framework/ui/ui_dialog.h"
#include "framework/ui/ui_pop_up.h"
#include "framework/ui/ui_screen_manager.h"

namespace framework {

void RegisterShell(engine::ComponentRegistry& registry) {
  registry.Add<SceneLoaderScript>();
  registry.Add<LoadAssetBundle>();
  registry.Add<DialogExViewScript>();
  registry.Add<PopupViewScript>();
  registry.Add<UIScreenManager>();
  registry.Add<UIPopUp>();
  registry.Add<UIDialog>();
}

}  // namespace framework
