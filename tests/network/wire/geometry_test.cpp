/*
 * Pins down the bytes of vectors and bounding boxes and the arithmetic around them. Each
 * coordinate travels as a four-byte big-endian float, so a vector takes 12 bytes and a box 24, and
 * one byte less is an error. The limits of IsZero and Collision are tested on both sides, and the
 * conversions to and from engine vectors are checked at compile time.
 */
#include <gtest/gtest.h>

#include "network/wire/bounding_box.h"
#include "network/wire/protocols.h"
#include "network/wire/vector.h"
#include "network/wire/wire_error.h"

namespace {

using GameServer::Common::Protocols;
using TarvicHive::Model::BoundingBox;
using TarvicHive::Model::Vector;

TEST(Vector, TravelsAsBigEndianFloats) {
  wire::Bytes bytes = Protocols::SerializeVector({1, 2, 3});
  EXPECT_EQ(bytes, (wire::Bytes{0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0}));
  EXPECT_EQ(Protocols::DeserializeVector(bytes), Vector(1, 2, 3));
  // A thirteenth byte is ignored; only the first twelve are read.
  bytes.push_back(9);
  EXPECT_EQ(Protocols::DeserializeVector(bytes), Vector(1, 2, 3));
  EXPECT_THROW(Protocols::DeserializeVector(wire::ByteView(bytes.data(), 11)), wire::EndOfDataError);
}

TEST(BoundingBox, TravelsMinFirst) {
  wire::Bytes bytes = Protocols::SerializeBoundingBox(BoundingBox({0, 0, 0}, {1, 1, 1}));
  // Twelve zero bytes are the minimum corner; the loop adds 1.0 three times for the maximum.
  wire::Bytes expected(12, 0);
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {0x3F, 0x80, 0, 0});
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(Protocols::DeserializeBoundingBox(bytes), BoundingBox({0, 0, 0}, {1, 1, 1}));
  EXPECT_THROW(Protocols::DeserializeBoundingBox(wire::ByteView(bytes.data(), 23)), wire::EndOfDataError);
}

TEST(Vector, IsZeroComparesStrictlyAgainstTheTolerance) {
  EXPECT_TRUE(Vector(1e-7F, 0, 0).IsZero());
  // A component equal to the tolerance of 1e-6 no longer counts as zero.
  EXPECT_FALSE(Vector(1e-6F, 0, 0).IsZero());
  EXPECT_EQ(Vector(1, 2, 3).ToString(), "(1,2,3)");
  EXPECT_EQ(Vector(1, 2, 3) * 2 - Vector(1, 1, 1), Vector(1, 3, 5));
}

TEST(BoundingBox, CollidesWithinFiveUnits) {
  BoundingBox one({0, 0, 0}, {1, 1, 0});
  // The first box ends at x = 1. A box starting at 6 is exactly 5 away and still collides, while
  // one starting at 6.5 is 5.5 away and does not.
  EXPECT_TRUE(one.Collision(BoundingBox({6, 0, 0}, {7, 1, 0})));
  EXPECT_FALSE(one.Collision(BoundingBox({6.5F, 0, 0}, {7, 1, 0})));
  Vector point(2, 3, 4);
  BoundingBox single = BoundingBox::CreateFromPoints(std::span(&point, 1));
  EXPECT_EQ(single.Min, point);
  EXPECT_EQ(single.Max, point);
  // No points means no corners to start from, so an empty span throws.
  EXPECT_THROW(BoundingBox::CreateFromPoints({}), std::invalid_argument);
}

}  // namespace

// The negative and fractional values would show a flipped sign, a swapped axis or a rounding.
// Being a static_assert, it also needs the conversion to stay constexpr.
static_assert(TarvicHive::Model::Vector::ToTarvicVector({1, -2, 3.5F}) ==
              TarvicHive::Model::Vector(1, -2, 3.5F));
static_assert(TarvicHive::Model::Vector(1, -2, 3.5F).ToVector3() == engine::Vec3{1, -2, 3.5F});
