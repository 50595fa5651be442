/*
 * Checks the cipher helpers against fixed inputs and results: a chained XOR cipher, ASCII
 * conversion, MD5 as hex, big integers in several radixes and RSA decryption. The pieces build on
 * each other: XOR keys given as text pass through the ASCII conversion, and the RSA case takes its
 * numbers from the hex factory. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/platform/ascii_encoding.h"
#include "framework/platform/big_int_factory.h"
#include "framework/platform/crypto.h"
#include "framework/platform/rsa.h"
#include "framework/platform/xor_crypto.h"

namespace {

using Vantor::Utilities::Crypto;
using namespace Vantor::Utilities::Cryptor;
using Bytes = std::vector<uint8_t>;

TEST(XORCryptoTest, EachByteChainsOnTheCipherByteBeforeIt) {
  Bytes key{0x5A};
  Bytes zeros{0, 0, 0};
  // Each cipher byte is plain XOR key XOR the cipher byte before it, starting from 0. With zeros
  // as data: 5A, then 5A XOR 5A = 00, then 5A XOR 00 = 5A.
  EXPECT_EQ(XORCrypto::xor_encrypt(key, zeros), (Bytes{0x5A, 0x00, 0x5A}));
  EXPECT_EQ(XORCrypto::xor_decrypt(key, Bytes{0x5A, 0x00, 0x5A}), zeros);
  // One changed cipher byte garbles its own plain byte and the next one only.
  Bytes plain{1, 2, 3, 4};
  Bytes cipher = XORCrypto::xor_encrypt(Bytes{7, 9}, plain);
  // Byte 1 is used to decrypt itself and byte 2. Byte 3 depends on cipher bytes 2 and 3, which are
  // unchanged, so it comes out right.
  cipher[1] ^= 0xFF;
  Bytes garbled = XORCrypto::xor_decrypt(Bytes{7, 9}, cipher);
  EXPECT_EQ(garbled[0], 1);
  EXPECT_NE(garbled[1], 2);
  EXPECT_NE(garbled[2], 3);
  EXPECT_EQ(garbled[3], 4);
}

TEST(XORCryptoTest, DecryptUndoesEncryptForAnyKeyAndData) {
  const std::string keys[] = {"k", "server-list", "\xc3\xa9t\xc3\xa9"};
  const std::string texts[] = {"", "a", "Xin ch\xc3\xa0o, 127.0.0.1:5055;10.0.0.2:5056"};
  for (const auto& key : keys)
    for (const auto& text : texts) {
      Bytes data(text.begin(), text.end());
      EXPECT_EQ(XORCrypto::xor_decrypt(key, XORCrypto::xor_encrypt(key, data)), data) << key << " / " << text;
      // Text data goes in as its raw UTF-8 bytes, so both forms agree even for accented text. Only
      // the key is narrowed to ASCII.
      EXPECT_EQ(XORCrypto::xor_encrypt(key, text), XORCrypto::xor_encrypt(key, data));
    }
}

// The key is first needed at the first data byte, so empty data passes even with an empty key.
TEST(XORCryptoTest, AnEmptyKeyIsAnErrorOnlyWhenThereIsData) {
  EXPECT_TRUE(XORCrypto::xor_encrypt(Bytes{}, Bytes{}).empty());
  EXPECT_THROW(XORCrypto::xor_encrypt(Bytes{}, Bytes{1}), std::out_of_range);
  EXPECT_THROW(XORCrypto::xor_decrypt("", std::string_view("x")), std::out_of_range);
}

TEST(ASCIIEncodingTest, CharactersAbove127BecomeQuestionMarks) {
  // The two UTF-8 bytes of é become one question mark (63), not two. The literal is split because
  // "b" would otherwise be read as another digit of the hex escape.
  EXPECT_EQ(ASCIIEncoding::GetBytes("a\xc3\xa9"
                                    "b"),
            (Bytes{'a', 63, 'b'}));
  // 127 is the highest value that is kept as it is.
  EXPECT_EQ(ASCIIEncoding::GetBytes("\x7f"), (Bytes{127}));
  // The key "\xc3\xa9" (é) works as the key "?".
  EXPECT_EQ(XORCrypto::xor_encrypt("\xc3\xa9", std::string_view("abc")),
            XORCrypto::xor_encrypt("?", std::string_view("abc")));
}

TEST(CryptoTest, MD5HashGivesLowerCaseHexOfTheUtf8Bytes) {
  EXPECT_EQ(Crypto::MD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Crypto::MD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::MD5Hash("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(BigIntegerTest, ParsesAndWritesInEveryRadix) {
  // Spaces around the number and lower-case digits are accepted; output uses upper case. In the
  // next line "zz" is 35 * 36 + 35 = 1295, which is 50F in hex.
  EXPECT_EQ(BigInteger("  -ff ", 16).ToString(10), "-255");
  EXPECT_EQ(BigInteger("zz", 36).ToString(16), "50F");
  EXPECT_EQ(BigInteger("0", 2).ToString(36), "0");
  EXPECT_EQ(BigInteger("123456789012345678901234567890", 10).ToString(10), "123456789012345678901234567890");
  EXPECT_EQ(BigInteger("101", 2).ToString(2), "101");
  EXPECT_EQ(BigInteger("0", 10).getBytes(), (Bytes{0}));
  // getBytes puts the most significant byte first, the reverse of BigIntFactory::ToByteArray.
  EXPECT_EQ(BigInteger("1FF", 16).getBytes(), (Bytes{0x01, 0xFF}));
}

TEST(BigIntegerTest, RefusesBadDigitsRadixesAndOversizedValues) {
  // Turns an exception into its text, so that accepted and refused values can be compared in the
  // same way.
  auto message = [](auto&& make) {
    try {
      make();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([] { BigInteger("12", 2); }), "Invalid string in constructor.");
  EXPECT_EQ(message([] { BigInteger("1g", 16); }), "Invalid string in constructor.");
  EXPECT_EQ(message([] { BigInteger("1", 10).ToString(37); }), "Radix must be >= 2 and <= 36");
  EXPECT_EQ(message([] { BigInteger("1", 10).ToString(1); }), "Radix must be >= 2 and <= 36");
  // 32768 bits in two's complement: the largest positive has 32767 bits.
  std::string top_bit = "8" + std::string(8191, '0');
  // 8192 hex digits are 32768 bits. A leading 7 leaves the sign bit clear and fits, while a
  // leading 8 sets it. The negative range reaches one further, so minus 8000...0 fits and minus
  // 8000...1 does not.
  EXPECT_EQ(message([&] { BigInteger(std::string(8192, '7'), 16); }), "no error");
  EXPECT_EQ(message([&] { BigInteger(top_bit, 16); }), "Positive overflow in constructor.");
  EXPECT_EQ(message([&] { BigInteger("-" + top_bit, 16); }), "no error");
  EXPECT_EQ(message([&] { BigInteger("-" + top_bit.substr(0, top_bit.size() - 1) + "1", 16); }),
            "Negative underflow in constructor.");
}

TEST(BigIntFactoryTest, CreateAcceptsEveryWayOfWritingOneHexValue) {
  const BigInteger expected("ABCDEF", 16);
  // The 0x prefix, the L suffix, leading zeros and the case of the digits make no difference.
  for (const char* text : {"0xabcdefL", "0xABCDEF", "abcdefL", "ABCDEF", "0abcdef", "0x0ABCDEFL"})
    EXPECT_EQ(BigIntFactory::Create(text), expected) << text;
}

TEST(BigIntFactoryTest, ByteArraysAreLeastSignificantFirstAndAttachUndoesThem) {
  EXPECT_EQ(BigIntFactory::ToByteArray(BigInteger("10203", 16)), (Bytes{0x03, 0x02, 0x01}));
  EXPECT_EQ(BigIntFactory::ToByteArray(BigInteger("0", 10)), (Bytes{0x00}));
  // The values cover zero, odd numbers of digits and a low byte of zero: "100" becomes 00 01 and
  // must come back as 256.
  for (const char* hex : {"0", "1", "ff", "100", "123456789abcdef0fedcba987654321"}) {
    BigInteger value(hex, 16);
    EXPECT_EQ(BigIntFactory::Attach(BigIntFactory::ToByteArray(value)), value) << hex;
  }
}

TEST(RSATest, DecryptDropsTheMarkerByteAndReversesThePayload) {
  // N = 1000000007 * 998244353, e = 65537; the message is 01 00 7F 2A, with
  // the marker 01 on top, so the payload's last byte is a zero that survives.
  RSA rsa(BigIntFactory::Create("0x10001L"), BigIntFactory::Create("0x116f54eceff0001L"),
          BigIntFactory::Create("0xdda79f4dc1aca07L"));
  // Least significant first, the message reads 2A 7F 00 01. Dropping the last byte removes the
  // marker and leaves 2A 7F 00.
  EXPECT_EQ(rsa.decrypt("0xa380aca33e0b8f0L"), (Bytes{0x2A, 0x7F, 0x00}));
  // A power of one byte leaves nothing once the marker is gone.
  EXPECT_TRUE(rsa.decrypt("1").empty());
  EXPECT_THROW(rsa.decrypt("0xnothexL"), ArithmeticError);
}

}  // namespace
