#pragma once
// A record: a plain structure that travels inside a table as a custom wire
// type, under the one-byte code RegisterType, as its fields back to back in
// wire order (ByteWriter's encoding; no header, tags or trailer). Declared as
//
//   struct TopCate {
//     QC_RECORD(TopCate, 21)
//     std::uint8_t Id = 0;
//     wire::Text Name;
//     QC_RECORD_FIELDS(QC_R(Id), QC_R(Name))
//   };
//
// and defined in its family's .cpp with QC_DEFINE_RECORD(TopCate).
// Desserialize throws EndOfDataError on bytes that end early and ignores
// bytes after the last field. Serialize of a non-const record also stores the
// empty text into its QC_R_EMPTY fields that were absent.
#include <cstdint>
#include <string_view>

#include "network/wire/bytes.h"
#include "network/wire/fields.h"
#include "network/wire/type_info.h"

// Names of types and members cannot take parentheses in these macros.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QC_RECORD(Name, code)                         \
  static constexpr std::uint8_t RegisterType = code;  \
  static constexpr std::string_view kName = #Name;    \
  static ::wire::Bytes Serialize(const Name& record); \
  static ::wire::Bytes Serialize(Name& record);       \
  static Name Desserialize(::wire::ByteView bytes);   \
  static const ::wire::RecordInfo& Describe();        \
  bool operator==(const Name&) const = default;
// NOLINTEND(bugprone-macro-parentheses)
