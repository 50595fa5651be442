/*
 * Attaches the listeners of the panel's two buttons once the scene starts; the panel keeps no
 * state beyond the button handles.
 */
#include "entry/select_server_panel_script.h"

#include "engine/scene/binder.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "entry/connection_lost_dialogs.h"
#include "framework/config/user_info.h"
#include "framework/ui/dialog_ex_view_script.h"

namespace entry {

void SelectServerPanelScript::Bind(engine::Binder& binder) {
  binder.Bind("btnConnect", btnConnect).Bind("btnExit", btnExit);
}

void SelectServerPanelScript::Start() {
  btnConnect->AddListener([this] {
    if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowLoading(true);
    // Nothing in this class enables the button again or takes the overlay down.
    btnConnect->SetInteractable(false);
  });
  btnExit->AddListener([] {
    // The signed-in state is read at each click, not when the listener is attached.
    if (framework::ClientConfig::UserInfo::IS_LOGGED_IN()) return;
    engine::Log::Info("SelectServerPanelScript", "Quit app");
    QuitGame();
  });
}

}  // namespace entry
