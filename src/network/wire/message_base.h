#pragma once
// The message model. Every request, response and push is a class with typed
// properties, each bound to a one-byte key; on the wire it is a parameter
// table (Table). ToDictionary writes every keyed property, absent ones as
// null; the table constructor loads the keys that came, strictly (a value of
// another type fails the message with WrongTypeError), then sets the class's
// own opcode and run code again and the flag of its kind. Came(key) tells
// whether a key was loaded, for properties the server may leave out.
//
// A concrete message is declared with QC_MESSAGE and QC_FIELDS:
//
//   struct PNG0_Request : GameProtocol::Protocol::RequestBase {
//     QC_MESSAGE(PNG0_Request, RequestBase, 249, "PNG0")
//     std::int32_t TimePing = 0;
//     QC_FIELDS(QC_F(10, TimePing))
//   };
//
// and defined in its family's .cpp with QC_DEFINE_MESSAGE(PNG0_Request).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "network/wire/fields.h"
#include "network/wire/type_info.h"

namespace wire {
class Table;
}

// The root of every message, shared with the server: its second constructor
// is the server's and fails on the client.
namespace Tarvic::SocketServer {
class IRpcProtocol {};
class OperationRequest {};
namespace Rpc {
class Operation {
 public:
  Operation() = default;
  [[noreturn]] Operation(const IRpcProtocol& protocol, const OperationRequest& request);
  virtual ~Operation() = default;
};
}  // namespace Rpc
}  // namespace Tarvic::SocketServer

namespace GameProtocol::Protocol {

enum class ParameterCodes : std::uint8_t {
  Flag = 0,
  OpCode = 1,
  SenderId = 2,
  ErrorCode = 3,
  ErrorMsg = 4,
  CodeRun = 5,
  LocalTime = 6,
  JsonContent = 7,
};

// Values of ResponseBase::ErrorCode.
enum class ReturnCode : std::int16_t {
  OK = 0,
  ERROR = -1,
  CANCEL_CASHIN = 2,
  OUT_OF_MONEY = 5,
  TABLE_ERROR = 13
};

class MessageBase : public Tarvic::SocketServer::Rpc::Operation {
 public:
  // Part names of a key/value pair in a table.
  static constexpr std::string_view KEY_NAME = "Key";
  static constexpr std::string_view VALUE_NAME = "Value";

  MessageBase() = default;
  // The server's constructor: always fails here.
  MessageBase(const Tarvic::SocketServer::IRpcProtocol& protocol,
              const Tarvic::SocketServer::OperationRequest& request)
      : Operation(protocol, request) {}
  MessageBase(const MessageBase&) = default;
  MessageBase& operator=(const MessageBase&) = default;
  ~MessageBase() override = default;

  std::uint8_t OpCode = 0;
  // On a request, the identity of the listener that waits for the reply; a response carries it back.
  std::int32_t SenderId = 0;
  // The packet kind (Network::Packet): 0 response or request, 1 push.
  std::uint8_t Flag = 0;
  std::string CodeRun;

  // Sets OpCode and CodeRun to the class's own.
  virtual void SetOpcode() = 0;
  virtual wire::Table ToDictionary() const = 0;
  virtual void LoadFromDict(const wire::Table& table) = 0;
  virtual const wire::MessageInfo& Info() const = 0;

  // Whether the last table loaded held a non-null value under `key`.
  bool Came(std::uint8_t key) const { return (came_[key / 64] >> (key % 64)) & 1U; }
  void NoteCame(std::uint8_t key) { came_[key / 64] |= std::uint64_t{1} << (key % 64); }

  QC_RECORD_FIELDS(QC_F(0, Flag), QC_F(1, OpCode), QC_F(2, SenderId), QC_F(5, CodeRun))

 private:
  std::array<std::uint64_t, 4> came_{};
};

class RequestBase : public MessageBase {
 public:
  using MessageBase::MessageBase;
  static constexpr wire::MessageKind kKind = wire::MessageKind::Request;
};

class ResponseBase : public MessageBase {
 public:
  using Base = MessageBase;
  static constexpr wire::MessageKind kKind = wire::MessageKind::Response;
  ResponseBase() { Flag = 0; }
  using MessageBase::MessageBase;

  // 0 on success (ReturnCode); otherwise ErrorMsg holds the server's text.
  std::int16_t ErrorCode = 0;
  wire::Text ErrorMsg;

  QC_FIELDS(QC_F(3, ErrorCode), QC_F(4, ErrorMsg))
};

class PushBase : public MessageBase {
 public:
  static constexpr wire::MessageKind kKind = wire::MessageKind::Push;
  PushBase() { Flag = 1; }
  using MessageBase::MessageBase;
};

// Twins of the three bases, shared with the server; no message derives from them.
class RequestMessage : public RequestBase {
 public:
  using RequestBase::RequestBase;
};

class ResponseMessage : public ResponseBase {
 public:
  using ResponseBase::ResponseBase;
};

class PushMessage : public PushBase {
 public:
  using PushBase::PushBase;
};

// Whether `member` of `message` came in the table it was built from:
// Came(response, response.CurPower).
template <class M, class T>
bool Came(const M& message, const T& member) {
  bool came = false;
  M::Fields(message, [&](std::uint8_t key, std::string_view, const auto& field, wire::FieldFlag) {
    if (static_cast<const void*>(&field) == static_cast<const void*>(&member)) came = message.Came(key);
  });
  return came;
}

}  // namespace GameProtocol::Protocol

// Names of types and members cannot take parentheses in these macros.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QC_MESSAGE(Name, BaseClass, opcode, run_code)                     \
 public:                                                                  \
  using Base = BaseClass;                                                 \
  static constexpr std::uint8_t kOpCode = opcode;                         \
  static constexpr std::string_view kCodeRun = run_code;                  \
  static constexpr std::string_view kName = #Name;                        \
  Name() { Name::SetOpcode(); }                                           \
  explicit Name(const ::wire::Table& table);                              \
  /* the server's constructor, which fails here */                        \
  Name(const ::Tarvic::SocketServer::IRpcProtocol& protocol,              \
       const ::Tarvic::SocketServer::OperationRequest& request)           \
      : BaseClass(protocol, request) {}                                   \
  void SetOpcode() override {                                             \
    OpCode = kOpCode;                                                     \
    CodeRun = kCodeRun;                                                   \
  }                                                                       \
  ::wire::Table ToDictionary() const override;                            \
  void LoadFromDict(const ::wire::Table& table) override;                 \
  const ::wire::MessageInfo& Info() const override { return Describe(); } \
  static const ::wire::MessageInfo& Describe();
// NOLINTEND(bugprone-macro-parentheses)
