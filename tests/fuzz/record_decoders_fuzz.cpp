// Feeds any bytes to the decoder of every registered custom wire type: the
// first byte picks the type, the rest is its body. Decoding may refuse the
// bytes (WireError) but must never crash, allocate without bound, or decode
// to something that does not encode back to itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_seeds.h"
#include "network/wire/custom_type_registry.h"
#include "network/wire/wire_error.h"
#include "protocol/common/catalogue.h"
#include "protocol/sample_values.h"

namespace {

const wire::CustomTypeRegistry& Registry() {
  static const wire::CustomTypeRegistry registry = [] {
    wire::CustomTypeRegistry made;
    protocol::RegisterCustomObjects(made);
    return made;
  }();
  return registry;
}

}  // namespace

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
  std::vector<std::vector<std::uint8_t>> seeds;
  protocol_testing::Sampler sampler(1);
  const auto& entries = Registry().entries();
  for (const wire::RecordInfo* record : protocol::AllRecords()) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
      if (entries[index].code != record->code) continue;
      std::vector<std::uint8_t> seed{static_cast<std::uint8_t>(index)};
      wire::Bytes body = sampler.RecordBytes(*record);
      seed.insert(seed.end(), body.begin(), body.end());
      seeds.push_back(std::move(seed));
    }
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& entries = Registry().entries();
  const auto& entry = entries[data[0] % entries.size()];
  wire::ByteView body(data + 1, size - 1);
  try {
    wire::Bytes encoded = entry.reencode(body);
    if (entry.reencode(encoded) != encoded) std::abort();
    entry.describe(body);
  } catch (const wire::WireError&) {
    // Refused: the transport drops such a value and its message.
  }
  return 0;
}
