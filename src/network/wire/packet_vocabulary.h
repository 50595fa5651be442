#pragma once
// What the table dump knows of the catalogue: the name of each key per
// message family (keys 10 and up), and the keys whose values it must never
// print (passwords, tokens, sessions) per run code. The catalogue fills it
// at start-up from its field lists.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace wire {

class PacketVocabulary {
 public:
  static PacketVocabulary& Shared();

  // Gives the family a key-name list; a key named twice keeps its first name.
  void NameKey(std::string_view family, std::uint8_t key, std::string_view name);
  void DeclareFamily(std::string_view family) { names_[std::string(family)]; }
  void MaskKey(std::string_view run_code, std::uint8_t key) { masked_.emplace(std::string(run_code), key); }

  bool HasFamily(std::string_view family) const { return names_.count(std::string(family)) > 0; }
  // The key's name in the family, or nullptr when the family does not name it.
  const std::string* KeyName(std::string_view family, std::uint8_t key) const;
  bool IsMasked(std::string_view run_code, std::uint8_t key) const {
    return masked_.count({std::string(run_code), key}) > 0;
  }

 private:
  std::map<std::string, std::map<std::uint8_t, std::string>> names_;
  std::set<std::pair<std::string, std::uint8_t>> masked_;
};

}  // namespace wire
