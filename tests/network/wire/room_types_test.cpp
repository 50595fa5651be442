// The room layer's custom types: their bytes, and a packet whose room value
// has the wrong size is refused whole.
#include "network/wire/room_types.h"

#include <gtest/gtest.h>

#include "network/wire/packet_codec.h"
#include "network/wire/wire_error.h"

namespace {

using wire::Bytes;
using wire::RoomTypes;

// The numbers are laid out in argument order, four bytes each, so the 1 of the rotation stands at
// the end. A player is a single int32, and -2 becomes FF FF FF FE.
TEST(RoomTypes, AreBigEndianRunsOfNumbers) {
  EXPECT_EQ(RoomTypes::Vector2(1, 2).body, (Bytes{0x3F, 0x80, 0, 0, 0x40, 0, 0, 0}));
  EXPECT_EQ(RoomTypes::Vector3(1, 2, 3).body.size(), 12u);
  EXPECT_EQ(RoomTypes::Rotation(0, 0, 0, 1).body,
            (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3F, 0x80, 0, 0}));
  EXPECT_EQ(RoomTypes::Player(-2).body, (Bytes{0xFF, 0xFF, 0xFF, 0xFE}));
  EXPECT_EQ(RoomTypes::ReadPlayer(RoomTypes::Player(258)), 258);
  EXPECT_EQ(RoomTypes::ReadVector3(RoomTypes::Vector3(1.5F, -2, 3)), (std::array<float, 3>{1.5F, -2, 3}));
  EXPECT_EQ(RoomTypes::ReadRotation(RoomTypes::Rotation(1, 2, 3, 4))[3], 4);
  EXPECT_THROW(RoomTypes::ReadVector2(RoomTypes::Vector3(1, 2, 3)), wire::WireError);  // another code
  // The size must match exactly: a fifth byte is an error here, whereas
  // Protocols::DeserializeVector ignores extra bytes.
  EXPECT_THROW(RoomTypes::ReadPlayer({80, Bytes{1, 2, 3, 4, 5}}), wire::WireError);    // padded
}

TEST(RoomTypes, TravelInPacketsAndAWrongSizeDropsThePacket) {
  wire::CustomTypeRegistry registry;
  // Each entry must be new to the registry; a repeated code among them would stop the test here.
  for (const auto& entry : RoomTypes::Entries()) ASSERT_TRUE(registry.Register(entry));
  EXPECT_EQ(RoomTypes::Entries().front().code, 87);
  wire::PacketCodec codec(registry);
  wire::EventData event{202, {{1, RoomTypes::Vector3(1, 2, 3)}, {2, RoomTypes::Player(7)}}};
  EXPECT_EQ(codec.DecodeEvent(codec.Encode(event)).parameters, event.parameters);
  // The body is eight zero bytes, a size that code 86 does not accept.
  wire::EventData short_body{202, {{1, wire::Custom{86, Bytes(8)}}}};
  EXPECT_THROW(codec.DecodeEvent(codec.Encode(short_body)), wire::WireError);
}

}  // namespace
