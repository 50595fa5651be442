// The snapshot and gun records as the server reads them, and the checks a
// peer's snapshot passes before it reaches a replica.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "match/rules/snapshot_check.h"
#include "network/wire/bytes.h"
#include "protocol/match/match_records.h"

namespace {

using Ravok::Controller::CharactersRequest;
using Ravok::Controller::PropertiesBullet;
using Ravok::Controller::PropertiesGun;

// A little-endian length 12 and three big-endian floats.
wire::Bytes VectorBlock(const std::array<uint8_t, 12>& floats) {
  // The length takes the first four bytes, low byte first, so the floats start at index 4 and the
  // block is 16 bytes long.
  std::array<uint8_t, 16> block{0x0C, 0, 0, 0};
  std::copy(floats.begin(), floats.end(), block.begin() + 4);
  return wire::Bytes(block.begin(), block.end());
}

// A snapshot that passes the check, shared by the byte test and the refusal test. Aiming is left
// unset, and the byte test relies on it being written as 0. Changing a value here means changing
// the hand-made bytes too.
CharactersRequest Moving() {
  CharactersRequest snapshot;
  snapshot.State = 2;
  snapshot.Action = 1;
  snapshot.SkillAiming = true;
  snapshot.Position = {1, 2, 3};
  snapshot.Velocity = {-2, 0, 0};
  snapshot.Direction = {0, 1, 0};
  snapshot.FirePoint = {0.5F, -0.5F, 0};
  snapshot.DirectSkill = {4, 8, 16};
  return snapshot;
}

TEST(SnapshotBytes, MatchAHandMadeRecordAndReadBack) {
  // One byte each for State, Action, Aiming and SkillAiming, in that order.
  wire::Bytes expected{2, 1, 0, 1};
  const std::array<uint8_t, 12> floats[] = {{0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0},
                                            {0xC0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                            {0, 0, 0, 0, 0x3F, 0x80, 0, 0, 0, 0, 0, 0},
                                            {0x3F, 0, 0, 0, 0xBF, 0, 0, 0, 0, 0, 0, 0},
                                            {0x40, 0x80, 0, 0, 0x41, 0, 0, 0, 0x41, 0x80, 0, 0}};
  // The blocks follow in the order Position, Velocity, Direction, FirePoint, DirectSkill. Inside
  // them the floats are big-endian, unlike their length: 3F 80 00 00 is 1.
  for (const auto& vector : floats)
    for (uint8_t byte : VectorBlock(vector)) expected.push_back(byte);
  // Four single bytes and five blocks of 16.
  ASSERT_EQ(expected.size(), 84U);
  EXPECT_EQ(CharactersRequest::Serialize(Moving()), expected);

  CharactersRequest read = CharactersRequest::Desserialize(expected);
  EXPECT_EQ(read.State, 2);
  EXPECT_EQ(read.Action, 1);
  EXPECT_FALSE(read.Aiming);
  EXPECT_TRUE(read.SkillAiming);
  EXPECT_EQ(read.Position, (TarvicHive::Model::Vector{1, 2, 3}));
  EXPECT_EQ(read.Velocity, (TarvicHive::Model::Vector{-2, 0, 0}));
  EXPECT_EQ(read.FirePoint, (TarvicHive::Model::Vector{0.5F, -0.5F, 0}));
  EXPECT_EQ(read.DirectSkill, (TarvicHive::Model::Vector{4, 8, 16}));
  // Trailing bytes are tolerated.
  expected.resize(90, 0xAA);
  // The last vector is compared because it lies right before the six extra bytes, where a wrong
  // offset would show.
  EXPECT_EQ(CharactersRequest::Desserialize(expected).DirectSkill, read.DirectSkill);
}

TEST(SnapshotBytes, GunRecordIsThreeLengthPrefixedLittleEndianBullets) {
  PropertiesGun gun;
  gun.NormalBullet = PropertiesBullet(25, 8, 1.5F, 0.25F);
  gun.NormalBullet.Damage = 100;
  gun.SkillBBullet.TimeRate = 6;
  wire::Bytes bytes = PropertiesGun::Serialize(gun);
  // Each bullet takes a 4-byte length of 20 and five floats, 24 bytes in all, three times over.
  ASSERT_EQ(bytes.size(), 72U);
  // The gun's floats are little-endian, the reverse of the snapshot's: 25 is 00 00 C8 41. Damage,
  // set after construction, is the fifth and last float.
  EXPECT_EQ(wire::Bytes(bytes.begin(), bytes.begin() + 24),
            (wire::Bytes{20, 0, 0,    0,    0, 0, 0xC8, 0x41, 0, 0, 0,    0x41,
                         0,  0, 0xC0, 0x3F, 0, 0, 0x80, 0x3E, 0, 0, 0xC8, 0x42}));
  // The third bullet starts at 2 * 24, and it carries its own length prefix.
  EXPECT_EQ(wire::Bytes(bytes.begin() + 48, bytes.begin() + 52), (wire::Bytes{20, 0, 0, 0}));
  PropertiesGun read = PropertiesGun::Desserialize(bytes);
  EXPECT_EQ(read.NormalBullet.Speed, 25);
  EXPECT_EQ(read.NormalBullet.Damage, 100);
  EXPECT_EQ(read.SkillBBullet.TimeRate, 6);
}

TEST(SnapshotCheck, RefusesNumbersThatAreNotFiniteAndCodesTheMatchDoesNotKnow) {
  // An empty text means the snapshot is accepted; a refusal returns a text that names what is
  // wrong.
  EXPECT_EQ(match::SnapshotFault(Moving()), "");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    // A plain function pointer is enough since the lambdas capture nothing. The two code cases
    // ignore the value they are handed.
    void (*spoil)(CharactersRequest&, float);
    float value;
  };
  const Case cases[] = {
      {"Position", [](CharactersRequest& s, float v) { s.Position.X = v; }, nan},
      {"Velocity", [](CharactersRequest& s, float v) { s.Velocity.Y = v; }, inf},
      {"Direction", [](CharactersRequest& s, float v) { s.Direction.Z = v; }, -inf},
      {"FirePoint", [](CharactersRequest& s, float v) { s.FirePoint.X = v; }, nan},
      {"DirectSkill", [](CharactersRequest& s, float v) { s.DirectSkill.Y = v; }, inf},
      {"unknown state", [](CharactersRequest& s, float) { s.State = 11; }, 0},
      {"unknown action", [](CharactersRequest& s, float) { s.Action = 200; }, 0},
  };
  for (const Case& each : cases) {
    // Each case spoils a fresh copy, so exactly one thing is wrong and the text can only be about
    // that.
    CharactersRequest snapshot = Moving();
    each.spoil(snapshot, each.value);
    EXPECT_NE(match::SnapshotFault(snapshot).find(each.what), std::string::npos) << each.what;
  }
  // The highest codes are still known.
  CharactersRequest last = Moving();
  // The bounds are inclusive: the last codes themselves pass, while state 11 and action 200 above
  // are refused.
  last.State = match::kLastStateCode;
  last.Action = match::kLastActionCode;
  EXPECT_EQ(match::SnapshotFault(last), "");
}

}  // namespace
