#pragma once
// Well-formed sample data for any record or message of the catalogue, made
// from its run-time description: the generic round-trip tests and the fuzz
// target's seeds use it. Samples are valid UTF-8, booleans 0 or 1, so that
// decoding and encoding again gives the same bytes.
#include <cstdint>
#include <random>

#include "network/wire/table.h"
#include "network/wire/type_info.h"

namespace protocol_testing {

class Sampler {
 public:
  explicit Sampler(std::uint32_t seed) : random_(seed) {}

  // The bytes of one record; nested arrays shrink with depth.
  wire::Bytes RecordBytes(const wire::RecordInfo& record, int depth = 0);
  // A value of the field's own type, as a table carries it.
  wire::Value FieldValue(const wire::FieldInfo& field);
  // A value of some other type, which the field's loader must refuse.
  wire::Value WrongValue(const wire::FieldInfo& field);
  // A table with every key of the message, base keys included.
  wire::Table MessageTable(const wire::MessageInfo& message);

  std::uint32_t Next() { return random_(); }

 private:
  std::string Text();
  std::size_t Count(int depth) { return depth > 2 ? 0 : Next() % 3; }

  std::mt19937 random_;
};

}  // namespace protocol_testing
