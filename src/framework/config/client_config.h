#pragma once
// The client's configuration, in five process-wide sections: UserInfo (the
// signed-in user as last known), SoftWare (build identity), HardWare (device
// identity), Language (the interface language) and Sound (a small table of
// interface sounds). Some values are kept in the player's stored preferences,
// the password and the session in the protected credential store, the rest in
// memory only. The splash screen calls InitClient when it wakes.
// Main thread only.
#include <string>

namespace framework {

class ClientConfig {
 public:
  class UserInfo;  // framework/config/user_info.h
  class SoftWare;  // framework/config/soft_ware.h
  class HardWare;  // framework/config/hard_ware.h
  class Language;  // framework/config/client_language.h
  class Sound;     // framework/config/client_sound.h

  // InitUserInfo, InitSoftWare, InitHardWare, InitLanguage, in this order.
  static void InitClient();

  // The device's account name from the client's Android plug-in; empty where
  // there is none (on a desktop).
  static std::string GetDeviceAccount();
  // True: quits at once. False: asks the Android plug-in to quit, which does
  // nothing where there is none.
  static void QuitApplication(bool force_quit);

  // Forgets every section's values and closes the player's preferences and
  // credential store, as the end of the process would: the next use starts
  // from the values before InitClient.
  static void Close();
};

}  // namespace framework
