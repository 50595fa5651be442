/*
 * Makes the shell's UI component types known to the layout system. The types go to the component
 * registry, and the attribute that UIButton brings goes to the layout loader.
 */
#include "framework/ui/register_shell.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "framework/ui/accodion_item.h"
#include "framework/ui/avatar_slot.h"
#include "framework/ui/button_tab.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/load_asset_bundle.h"
#include "framework/ui/one_shell.h"
#include "framework/ui/pop_in_alert.h"
#include "framework/ui/popup_show_hide.h"
#include "framework/ui/popup_view_script.h"
#include "framework/ui/price_pair.h"
#include "framework/ui/reward_cell_view.h"
#include "framework/ui/scene_loader_script.h"
#include "framework/ui/tab_strip.h"
#include "framework/ui/toggle_tab.h"
#include "framework/ui/ui_button.h"
#include "framework/ui/ui_dialog.h"
#include "framework/ui/ui_pop_up.h"
#include "framework/ui/ui_screen_manager.h"

namespace framework {

// Run this before loading a layout that uses these types. A new shell component needs its own Add
// line here and its include above.
void RegisterShell(engine::LayoutLoader& loader, engine::ComponentRegistry& registry) {
  // This is separate from Add<UIButton> below: one call covers the attribute, the other the
  // component, and neither does the other's work.
  UIButton::RegisterAttribute(loader);
  registry.Add<OneShell>();
  registry.Add<SceneLoaderScript>();
  registry.Add<LoadAssetBundle>();
  registry.Add<DialogExViewScript>();
  registry.Add<PopupViewScript>();
  registry.Add<UIScreenManager>();
  registry.Add<UIPopUp>();
  registry.Add<UIDialog>();
  registry.Add<UIButton>();
  registry.Add<ButtonTab>();
  registry.Add<ToggleTab>();
  registry.Add<AccodionItem>();
  registry.Add<TabStrip>();
  registry.Add<RewardCellView>();
  registry.Add<AvatarSlot>();
  registry.Add<PricePair>();
  registry.Add<PopInAlert>();
  registry.Add<PopupShowHide>();
}

}  // namespace framework
