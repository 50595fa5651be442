#pragma once
// The device's identity, as the session handshake reports it. All texts,
// empty before InitHardWare. Main thread only.
#include <string>
#include <string_view>

#include "framework/config/client_config.h"

namespace framework {

class ClientConfig::HardWare {
 public:
  // IMEI from the device's kept random id, fixed cell values, the platform's
  // and the device's names.
  static void InitHardWare();

  // The device's unique identifier.
  static const std::string& IMEI();
  static void SetIMEI(std::string_view value);
  static const std::string& CELLID();
  static void SetCELLID(std::string_view value);
  static const std::string& MNC();
  static void SetMNC(std::string_view value);
  static const std::string& MCC();
  static void SetMCC(std::string_view value);
  static const std::string& LAC();
  static void SetLAC(std::string_view value);
  // A name containing "iphone" or "android" in any case becomes that word;
  // any other is kept.
  static const std::string& PLATFORM();
  static void SetPLATFORM(std::string_view value);
  static const std::string& DEVICE();  // the device's name
  static void SetDEVICE(std::string_view value);
  static const std::string& MACADDRESS();
  static void SetMACADDRESS(std::string_view value);

 private:
  friend class ClientConfig;
  static void Forget();
};

}  // namespace framework
