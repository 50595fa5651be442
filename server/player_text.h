#pragma once
// A text for the player in the language their client last named.
#include <string>

#include "server/session.h"

namespace server {

inline std::string PlayerText(const Session& session, const char* english, const char* vietnamese) {
  return session.language == "vn" ? vietnamese : english;
}

}  // namespace server
