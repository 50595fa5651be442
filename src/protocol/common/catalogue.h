#pragma once
// The whole catalogue: every family with its messages and records, the
// custom-type registration table, and the dump's vocabulary. The start-up
// code registers both once; registering again changes nothing.
#include <vector>

#include "protocol/common/family.h"

namespace wire {
class CustomTypeRegistry;
class PacketVocabulary;
}  // namespace wire

namespace protocol {

// Every message family, plus the match's own records under the code "match".
const std::vector<const Family*>& Families();
std::vector<const wire::MessageInfo*> AllMessages();
std::vector<const wire::RecordInfo*> AllRecords();

// Registers the 70 custom wire types in their fixed order: Vector, BoundingBox,
// the 65 records of the families and the match's three.
void RegisterCustomObjects(wire::CustomTypeRegistry& registry);
// Names each family's keys (from its key-name list, or from its messages'
// fields) and masks the keys of passwords, tokens and sessions.
void RegisterPacketVocabulary(wire::PacketVocabulary& vocabulary);

}  // namespace protocol
