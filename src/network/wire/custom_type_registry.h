#pragma once
// The custom wire types the process knows: one-byte code, type name, and the
// read routines the transport and the table dump use on a body. A code or a
// type name that is taken already is refused and changes nothing, so that
// registering the same table twice is harmless.
#include <cstdint>
#include <string>
#include <vector>

#include "network/wire/value.h"

namespace wire {

class CustomTypeRegistry {
 public:
  struct Entry {
    std::uint8_t code = 0;
    std::string type_name;                             // "GameProtocol.SBI.Game"
    Bytes (*reencode)(ByteView body) = nullptr;        // strict decode, then encode again
    std::string (*describe)(ByteView body) = nullptr;  // text form of the decoded value
  };

  // The registrations of this process (the networking library's own table).
  static CustomTypeRegistry& Shared();

  bool Register(Entry entry);
  const Entry* Find(std::uint8_t code) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace wire
