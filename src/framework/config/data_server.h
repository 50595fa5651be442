#pragma once
// One entry of the splash screen's server list.
#include <cstdint>
#include <string>

namespace framework {

struct DataServer {
  std::string Servername;
  std::string IpAddress;
  int32_t Port = 0;
  int32_t CurrentUser = 0;  // players on it now
  int32_t MaxUser = 0;
};

}  // namespace framework
