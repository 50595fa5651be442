#pragma once
// The field list of a message or record, declared once in its class:
//
//   struct Pet {
//     QC_RECORD(Pet, 65)
//     std::int16_t PetId = 0;
//     wire::Text PetName;
//     QC_RECORD_FIELDS(QC_R(PetId), QC_R(PetName))
//   };
//
// A record lists its fields in wire order; a message lists (key, member) pairs
// and inherits its base's keys. The list expands to one static template,
// Fields(self, visit), that calls visit(key, name, member, flags) for each
// field; the codecs (record_codec.h, message_codec.h) are its only callers and
// are instantiated in the family's .cpp file, never in the header.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wire {

// A text that may be absent; absent and empty differ on the wire of a table.
using Text = std::optional<std::string>;
// A message's array or list property, absent when its key did not come.
template <class T>
using Array = std::optional<std::vector<T>>;
// A message's single record property, absent when its key did not come.
template <class T>
using Maybe = std::optional<T>;

enum FieldFlag : std::uint8_t {
  kPlain = 0,
  kSecret = 1,        // a password, token or session: the table dump masks it
  kEmptyOnWrite = 2,  // a record's absent text becomes the empty text, in the record too, when it is written
};

}  // namespace wire

// Names of types and members cannot take parentheses in these macros.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QC_RECORD_FIELDS(...)                     \
  template <class Self, class Visit>              \
  static void Fields(Self& self, Visit&& visit) { \
    (__VA_ARGS__);                                \
  }
#define QC_FIELDS(...)                            \
  template <class Self, class Visit>              \
  static void Fields(Self& self, Visit&& visit) { \
    Base::Fields(self, visit);                    \
    (__VA_ARGS__);                                \
  }
// A record field.
#define QC_R(member) visit(std::uint8_t{0}, #member, self.member, ::wire::kPlain)
#define QC_R_EMPTY(member) visit(std::uint8_t{0}, #member, self.member, ::wire::kEmptyOnWrite)
// A message field under its one-byte key.
#define QC_F(key, member) visit(std::uint8_t{key}, #member, self.member, ::wire::kPlain)
#define QC_SECRET(key, member) visit(std::uint8_t{key}, #member, self.member, ::wire::kSecret)
// A text form in an order of its own (only where it differs from the wire order).
#define QC_TEXT_FIELDS(...)                           \
  template <class Self, class Visit>                  \
  static void TextFields(Self& self, Visit&& visit) { \
    (__VA_ARGS__);                                    \
  }
// NOLINTEND(bugprone-macro-parentheses)
