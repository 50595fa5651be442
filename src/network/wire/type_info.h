#pragma once
// Run-time descriptions of the catalogue's records and messages, made from
// their field lists: what the generic tests, the fuzz target, the table dump
// and the local server iterate over. Each description lives for the process.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "network/wire/bytes.h"
#include "network/wire/fields.h"

namespace GameProtocol::Protocol {
class MessageBase;
}

namespace wire {

class Table;

enum class FieldKind : std::uint8_t {
  Byte,
  Bool,
  Int16,
  Int32,
  Int64,
  Float32,
  Text,
  Int16Array,
  Int32Array,
  TextArray,
  Vector,
  Record,
  RecordArray,
  Any,
};

struct RecordInfo;

struct FieldInfo {
  std::uint8_t key = 0;  // 0 for a record field
  std::string_view name;
  FieldKind kind = FieldKind::Byte;
  FieldFlag flags = kPlain;
  const RecordInfo* record = nullptr;  // for Record and RecordArray
};

struct RecordInfo {
  std::string full_name;  // "GameProtocol.SBI.Game"
  std::uint8_t code = 0;
  std::vector<FieldInfo> fields;                     // wire order
  Bytes (*reencode)(ByteView body) = nullptr;        // decode, then encode again
  std::string (*describe)(ByteView body) = nullptr;  // the decoded record's text form
};

enum class MessageKind : std::uint8_t { Request, Response, Push };

struct MessageInfo {
  std::string full_name;  // "GameProtocol.ATH.ATH0_Request"
  MessageKind kind = MessageKind::Request;
  std::uint8_t opcode = 0;
  std::string_view run_code;
  std::vector<FieldInfo> fields;  // base keys first, then the class's own
  std::unique_ptr<GameProtocol::Protocol::MessageBase> (*make)() = nullptr;
  std::unique_ptr<GameProtocol::Protocol::MessageBase> (*from_table)(const Table& table) = nullptr;
};

}  // namespace wire
