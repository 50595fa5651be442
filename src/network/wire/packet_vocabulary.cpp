#include "network/wire/packet_vocabulary.h"

namespace wire {

PacketVocabulary& PacketVocabulary::Shared() {
  static PacketVocabulary vocabulary;
  return vocabulary;
}

void PacketVocabulary::NameKey(std::string_view family, std::uint8_t key, std::string_view name) {
  names_[std::string(family)].emplace(key, std::string(name));
}

const std::string* PacketVocabulary::KeyName(std::string_view family, std::uint8_t key) const {
  auto found = names_.find(std::string(family));
  if (found == names_.end()) return nullptr;
  auto named = found->second.find(key);
  return named == found->second.end() ? nullptr : &named->second;
}

}  // namespace wire
