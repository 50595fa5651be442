#pragma once
// One message family of the catalogue: its three-letter code and the
// descriptions of its messages and records. Each family's .cpp file defines
// its CatalogueFamily(); Families() in catalogue.h lists them all.
#include <string_view>
#include <vector>

#include "network/wire/type_info.h"

namespace protocol {

struct Family {
  std::string_view code;
  std::vector<const wire::MessageInfo*> messages;
  std::vector<const wire::RecordInfo*> records;
};

}  // namespace protocol

// Lists a message or record of the enclosing namespace in a Family.
#define QC_INFO(Name) &Name::Describe(),
