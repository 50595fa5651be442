#pragma once
// Packet kinds under key 0 of every table, and the text form of a table for
// diagnostics. The dump masks secret values (PacketVocabulary) and never
// fails: a failure yields "Log Packet <run code> Fail: <error>".
#include <cstdint>
#include <string>
#include <vector>

namespace wire {
class Table;
class PacketVocabulary;
class CustomTypeRegistry;
}  // namespace wire

namespace Network {

struct Packet {
  // A response to a request of this client, and the flag of every request it sends.
  static inline std::uint8_t FLAG_ACTIVE = 0;
  // A push: a message the server sends on its own, or a room event turned into a table.
  static inline std::uint8_t FLAG_PASSIVE = 1;
  static inline std::uint8_t FLAG_PING = 2;

  // "{Flag: 0, OpCode: 71, ..., Num: 3}" with the shared vocabulary and custom types.
  static std::string DictToString2(const wire::Table& table);
  static std::string DictToString2(const wire::Table& table, const wire::PacketVocabulary& vocabulary,
                                   const wire::CustomTypeRegistry& custom_types);

  // "[1, 2, 3]"; text elements in double quotes; booleans True/False.
  static std::string ArrayToString(const std::vector<std::int16_t>& values);
  static std::string ArrayToString(const std::vector<std::int32_t>& values);
  static std::string ArrayToString(const std::vector<std::string>& values);
};

}  // namespace Network
