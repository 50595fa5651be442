#pragma once
// The status codes a peer reports to its listener, and the close reasons it
// sends. The numbers are the ones the network client reacts to; each names
// the cause that produces it in this transport.
#include <cstdint>

namespace engine {

struct PeerStatus {
  static constexpr int SecurityExceptionOnConnect = 1022;  // never produced
  // The address could not be resolved, the socket could not be made, or the
  // key exchange failed or did not finish in time: the attempt is over.
  static constexpr int ExceptionOnConnect = 1023;
  static constexpr int Connect = 1024;
  // Our own disconnect completed (or was cut short by its deadline).
  static constexpr int Disconnect = 1025;
  static constexpr int Exception = 1026;
  static constexpr int SendError = 1030;
  static constexpr int ExceptionOnReceive = 1039;
  // The link went silent, or the connect did not complete in time.
  static constexpr int TimeoutDisconnect = 1040;
  // The server closed the connection, with one of these three as its reason.
  static constexpr int DisconnectByServer = 1041;
  static constexpr int DisconnectByServerUserLimit = 1042;
  static constexpr int DisconnectByServerLogic = 1043;
  static constexpr int EncryptionEstablished = 1048;
  static constexpr int EncryptionFailedToEstablish =
      1049;  // never produced: we do not fall back to plain text
};

// The data a deliberate close carries, so that the other side tells it from a
// time-out (whose data is 0).
struct PeerCloseReason {
  static constexpr std::uint32_t ClientLeft = 1;
  static constexpr std::uint32_t Server = PeerStatus::DisconnectByServer;
  static constexpr std::uint32_t ServerUserLimit = PeerStatus::DisconnectByServerUserLimit;
  static constexpr std::uint32_t ServerLogic = PeerStatus::DisconnectByServerLogic;
};

}  // namespace engine
