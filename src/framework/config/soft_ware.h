#pragma once
// The build's identity: its version and the distribution channel and campaign
// medium it came through. Main thread only.
#include <string>
#include <string_view>

#include "framework/config/client_config.h"

namespace framework {

class ClientConfig::SoftWare {
 public:
  static constexpr std::string_view KEY_PREF_DBTOR = "cnf_dbtor_pref";
  static constexpr std::string_view KEY_PREF_UTM_MEDIUM = "cnf_utm_medium_pref";

  // VERSION from the application; CHANNEL and UTM_MEDIUM from their
  // preferences, written back through their setters.
  static void InitSoftWare();

  static const std::string& VERSION();
  static void SetVERSION(std::string_view value);
  // Stored under KEY_PREF_DBTOR; "p70" until set.
  static const std::string& CHANNEL();
  static void SetCHANNEL(std::string_view value);
  // Stored under KEY_PREF_UTM_MEDIUM.
  static const std::string& UTM_MEDIUM();
  static void SetUTM_MEDIUM(std::string_view value);

 private:
  friend class ClientConfig;
  static void Forget();
};

}  // namespace framework
