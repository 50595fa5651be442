/*
 * Takes a one-time flag out of the shared data store and passes quitting on to the client
 * configuration.
 */
#include "entry/connection_lost_dialogs.h"

#include "framework/config/client_config.h"
#include "framework/core/data_dispatcher.h"

namespace entry {

bool TakeNoServerConnectionFlag() {
  auto& store = framework::DataDispatcher::Instance();
  // A flag that was not set reads as false.
  if (!store.GetExtra<bool>("Home", "NoServerConnection", false)) return false;
  store.AppendExtras("Home").PutExtra("NoServerConnection", false);
  return true;
}

void QuitGame() { framework::ClientConfig::QuitApplication(true); }

}  // namespace entry
