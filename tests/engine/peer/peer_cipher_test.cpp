/*
 * Seals frames with one cipher and opens them with another after the two have swapped public keys.
 * A frame is a readable kind byte, a counter and the sealed body; Open also depends on which
 * counters it has already accepted, so the order of opens matters.
 */
#include "engine/peer/peer_cipher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each side derives from the other's public key, and in opposite roles, so that one's sending key
// is the other's receiving key.
struct Pair {
  engine::PeerCipher client;
  engine::PeerCipher server;
  Pair() {
    EXPECT_TRUE(server.DeriveAsServer(client.PublicKey()));
    EXPECT_TRUE(client.DeriveAsClient(server.PublicKey()));
  }
};

TEST(PeerCipher, SealsEachDirectionWithItsOwnKey) {
  Pair pair;
  Bytes hello{1, 2, 3};
  Bytes frame = pair.client.Seal(0x81, hello);
  ASSERT_EQ(frame.size(), hello.size() + engine::PeerCipher::kOverheadBytes);
  EXPECT_EQ(frame[0], 0x81);
  EXPECT_EQ(pair.server.Open(frame), hello);
  // The client's own frame does not open with the client's receiving key.
  EXPECT_FALSE(pair.client.Open(pair.client.Seal(0x81, hello)));
  EXPECT_EQ(pair.client.Open(pair.server.Seal(0x82, Bytes{})), Bytes{});
}

TEST(PeerCipher, RefusesForgedShortAndReplayedFrames) {
  Pair pair;
  Bytes frame = pair.client.Seal(0x81, Bytes{9, 9});
  Bytes changed_body = frame;
  changed_body[9] ^= 1;  // the first byte after the counter
  Bytes changed_header = frame;
  // The kind byte travels readable but is still covered by the check.
  changed_header[0] = 0x83;
  EXPECT_FALSE(pair.server.Open(changed_body));
  EXPECT_FALSE(pair.server.Open(changed_header));
  EXPECT_FALSE(pair.server.Open(Bytes(frame.begin(), frame.begin() + 10)));
  // The refused copies carried this same counter, so a failed open must not mark it as used.
  EXPECT_TRUE(pair.server.Open(frame));
  EXPECT_FALSE(pair.server.Open(frame)) << "a frame opens once";
}

TEST(PeerCipher, AcceptsLateFramesWithinTheWindowOnce) {
  Pair pair;
  std::vector<Bytes> frames;
  for (int i = 0; i < 70; ++i) frames.push_back(pair.client.Seal(0x81, Bytes{static_cast<std::uint8_t>(i)}));
  EXPECT_TRUE(pair.server.Open(frames[69]));
  // Frame 10 is 59 behind the highest and still opens; frame 5 is 64 behind and does not.
  EXPECT_TRUE(pair.server.Open(frames[10]));
  EXPECT_FALSE(pair.server.Open(frames[10]));
  EXPECT_FALSE(pair.server.Open(frames[5])) << "too far behind the highest";
}

TEST(PeerCipher, RefusesAKeyOfTheWrongLengthAndASecondExchange) {
  engine::PeerCipher client;
  engine::PeerCipher server;
  EXPECT_FALSE(client.DeriveAsClient(Bytes(31, 7)));
  EXPECT_FALSE(client.IsReady());
  EXPECT_TRUE(client.DeriveAsClient(server.PublicKey()));
  // Keys are derived once; a repeat is refused even with the same public key.
  EXPECT_FALSE(client.DeriveAsClient(server.PublicKey()));
}

}  // namespace
