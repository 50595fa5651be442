/*
 * Looks the text up by its term key on each call, then shows it through the live dialog view, or
 * logs it as a warning when there is no such view.
 */
#include "lobby/coming_soon.h"

#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "framework/config/client_language.h"
#include "framework/ui/dialog_ex_view_script.h"

namespace lobby {

void ShowComingSoon() {
  const std::string text = framework::ClientConfig::Language::Table().Term("LOBBY_COMING_SOON");
  if (auto* dialogs = framework::DialogExViewScript::Instance()) {
    dialogs->ShowDialog(text);
  } else {
    engine::Log::Warning("Lobby", "no dialog service to say '{}'", text);
  }
}

}  // namespace lobby
