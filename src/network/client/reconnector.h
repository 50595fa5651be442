#pragma once
// Resumes a signed-in session after the connection was rebuilt: the reply to
// the handshake UDT0 sends the resume login ATH0 with the stored token and
// session, and its reply is announced as Reconnected (then CashChanged and
// UpdateInfo) or LostSession. Installing UDT0HandleUpdate as the handshake's
// listener is up to the caller. Main thread only.
#include <cstdint>
#include <string>

#include "engine/scene/routine.h"
#include "network/wire/table.h"

namespace Network {

class Reconnector {
 public:
  static constexpr std::string_view kTitleKey = "QUILL_CREST";

  static bool CheckReconnect() { return false; }
  static engine::Routine UDT0HandleUpdate(std::uint8_t op_code, wire::Table data);
  static engine::Routine ATH0HandleReconect(std::uint8_t op_code, wire::Table data);

  // The resume login's password (never logged): the deployment's
  // "resume_password" unless set here.
  static const std::string& ResumePassword();
  static void SetResumePassword(std::string password);
};

}  // namespace Network
