/*
 * Finds the game server's address by walking a list of links, and keeps the result in the
 * preferences. InitHelper loads the saved list, host and port; GetHostFromDNSStore drives TryFrom,
 * whose fetch callback hands each body to AcceptDocumentFor and moves to the next link on refusal.
 * AcceptDocumentFor has DecodeDNS check and decipher the body, and on success updates the
 * preferences, the shared State and TarvicClient. State has no lock, so the calls and the fetch
 * callbacks belong on one thread.
 */
#include "network/tools/dns_mng.h"

#include <ctime>
#include <iomanip>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/services/http_get.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "framework/config/server_config.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/platform/big_int_factory.h"
#include "framework/platform/crypto.h"
#include "framework/platform/rsa.h"
#include "framework/platform/xor_crypto.h"
#include "network/client/tarvic_client.h"

namespace Network {
namespace {

constexpr std::string_view kTag = "DNSHelper";
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using Vantor::Utilities::Cryptor::XORCrypto;

// The process-wide state behind the static calls. preferences is borrowed, so its object must stay
// alive until another pointer, or null for the player's preferences, replaces it.
struct State {
  std::vector<std::string> store;
  std::string host;
  std::int32_t port = 0;
  engine::Preferences* preferences = nullptr;
  engine::HttpRequest fetch;
};

State& Current() {
  static State state;
  return state;
}

engine::Preferences& Stored() {
  return Current().preferences ? *Current().preferences : engine::Preferences::Player();
}

// Packs three bytes into 24 bits and writes them as four 6-bit characters, with '=' for bytes that
// are not there. The single byte 0x4D gives 0x4D0000, indexes 19 and 16, so "TQ==".
std::string ToBase64(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = std::uint32_t{bytes[i]} << 16;
    if (i + 1 < bytes.size()) group |= std::uint32_t{bytes[i + 1]} << 8;
    if (i + 2 < bytes.size()) group |= bytes[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
  }
  return text;
}

// Undoes ToBase64 and throws on malformed text; empty text gives no bytes. "TQ==" packs to
// 0x4D0000 with padding 2, so just the top byte 0x4D is kept.
std::vector<std::uint8_t> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw std::invalid_argument("a Base64 text whose length is not a multiple of 4");
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t group = 0;
    int padding = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      std::size_t value = 0;
      // Padding counts only in the last two places of the last group, and once it starts nothing
      // else may follow: "TQ=A" throws. Its value stays 0, which keeps the shifts aligned.
      if (c == '=' && i + 4 == text.size() && j >= 2) {
        ++padding;
      } else if (padding > 0 || (value = kAlphabet.find(c)) == std::string_view::npos) {
        throw std::invalid_argument("a character that is not Base64");
      }
      group = group << 6 | static_cast<std::uint32_t>(value);
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// "YYYY-MM-DD HH:MM:SS" in local time; throws when it does not read.
std::time_t LocalTime(const std::string& text) {
  std::tm parts{};
  std::istringstream in(text);
  in >> std::get_time(&parts, "%Y-%m-%d %H:%M:%S");
  if (in.fail()) throw std::invalid_argument("an expiry that is not a date and time: " + text);
  // Negative means unknown, so mktime works out whether daylight saving time applies on that date.
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

// Tries one link and, from its callback, calls itself for the next, so the links are fetched one
// after another. done is shared because each step's callback holds it; it must be callable, as it
// is invoked without a test.
void TryFrom(std::size_t index, const std::shared_ptr<std::function<void(bool)>>& done) {
  State& state = Current();
  engine::Log::Info(kTag, "GetHostFromDNSLink: {}, {}", state.store.size(), index);
  if (index >= state.store.size()) {
    (*done)(false);
    return;
  }
  framework::BroadcastReceiver::Instance().BroadcastMessage(
      framework::MessageCode::NETWORK, framework::MessageType::Connecting,
      std::map<std::string, std::string>{{"msg", "Dang ket noi to Server " + std::to_string(index + 1)}});
  // A copy, because accepting a document replaces the store while this link may still be in use.
  std::string link = state.store[index];
  engine::Log::Info(kTag, "GetDNSStoreFromLink: {}", link);
  state.fetch = engine::HttpGet::Start(
      link,
      [index, link, done](const engine::HttpResult& result) {
        bool ok = false;
        if (!result.Succeeded()) {
          engine::Log::Error(kTag, "{} Error: {}", link, result.error);
        } else {
          ok = DNSMng::AcceptDocumentFor(link, result.body);
        }
        engine::Log::Info(kTag, "Sucess: {}", ok ? "True" : "False");
        if (ok) {
          (*done)(true);
        } else {
          TryFrom(index + 1, done);
        }
      },
      std::chrono::milliseconds(framework::ServerConfig::HTTP_TIME_OUT));
}

}  // namespace

DNSMng::Settings& DNSMng::Setting() {
  static Settings settings;
  return settings;
}

void DNSMng::UsePreferences(engine::Preferences* preferences) { Current().preferences = preferences; }

const std::vector<std::string>& DNSMng::DNSStore() { return Current().store; }
const std::string& DNSMng::Host() { return Current().host; }
std::int32_t DNSMng::Port() { return Current().port; }

// The XOR result can hold any byte, so Base64 makes it storable as text. Decode reverses both
// steps and needs the same key: a changed key makes a saved list unreadable.
std::string DNSMng::Encode(const std::string& text) {
  return ToBase64(XORCrypto::xor_encrypt(Setting().LOCAL_ENCODE_KEY, text));
}

std::string DNSMng::Decode(const std::string& text) {
  return AsText(XORCrypto::xor_decrypt(Setting().LOCAL_ENCODE_KEY, FromBase64(text)));
}

void DNSMng::SetLinkGetDNS(const std::vector<std::string>& links) {
  engine::Log::Info(kTag, "setLinkGetDNS: {}", nlohmann::json(links).dump());
  Current().store = links;
}

void DNSMng::InitHelper() {
  engine::Log::Error(kTag, "InitHelper");
  std::string stored = Stored().GetText(KEY_PREF_DNS_STORE, Setting().DNS_STORE_DEFAULT);
  std::vector<std::string> links;
  // Empty text skips the parser, which would throw on it. A list that does not decode throws here,
  // before the links, host or port are changed.
  if (!stored.empty()) links = nlohmann::json::parse(Decode(stored)).get<std::vector<std::string>>();
  SetLinkGetDNS(links);
  Current().host = Stored().GetText(KEY_PREF_HOST, framework::ServerConfig::HOST_DEFAULT);
  Current().port = Stored().GetInt(KEY_PREF_PORT, framework::ServerConfig::PORT_DEFAULT);
  TarvicClient::Instance().SetServerHost(Current().host, Current().port);
}

// The cipher member yields the XOR key for the crypto member, and the signature must open to the
// first 8 characters of the MD5 of crypto. A mismatch returns empty text, while broken JSON or a
// missing member throws, which AcceptDocumentFor turns into a refusal.
std::string DNSMng::DecodeDNS(const std::string& document) {
  using namespace Vantor::Utilities::Cryptor;
  auto json = nlohmann::json::parse(document);
  BigInteger e = BigIntFactory::Create(Setting().e);
  // The public exponent where decrypt uses its own: x^e mod N recovers what the server signed.
  RSA key(e, e, BigIntFactory::Create(Setting().N));
  std::vector<std::uint8_t> payload_key = key.decrypt(json.at("cipher").get<std::string>());
  std::string crypto = json.at("crypto").get<std::string>();
  // The hash covers the Base64 text as received, so it is compared before that text is decoded.
  std::string sum = Vantor::Utilities::Crypto::MD5Hash(crypto).substr(0, 8);
  if (AsText(key.decrypt(json.at("signature").get<std::string>())) != sum) {
    engine::Log::Info(kTag, "csum is not equal checksum");
    return {};
  }
  std::string payload = AsText(XORCrypto::xor_decrypt(payload_key, FromBase64(crypto)));
  engine::Log::Info(kTag, "CryptoDecoded: {}", payload);
  return payload;
}

bool DNSMng::AcceptDocumentFor(const std::string& link, const std::string& body) {
  try {
    engine::Log::Info(kTag, "Data of link {}:\n{}", link, body);
    std::string payload_text = DecodeDNS(body);
    if (payload_text.empty()) return false;
    auto payload = nlohmann::json::parse(payload_text);
    std::string expired = payload.at("expired").get<std::string>();
    std::time_t now = std::time(nullptr);
    // A document that expires this very second still passes. The expiry comes before the code, so
    // an expired error document leaves the saved error text alone.
    bool past = LocalTime(expired) < now;
    engine::Log::Info(kTag, "Check time: {}, {}, {}", expired, now, past ? "True" : "False");
    if (past) return false;
    if (payload.at("code").get<int>() != 0) {
      engine::Log::Info(kTag, "has error");
      Stored().SetText(KEY_GET_DNS_ERROR, payload.value("msg", std::string()));
      Stored().Save();
      return false;
    }
    // Everything is read before anything is stored, so that a document
    // without a usable address changes nothing.
    auto links = payload.at("dns").get<std::vector<std::string>>();
    const auto& server = payload.at("server");
    std::string host = server.at("ip").get<std::string>();
    std::int32_t port = server.at("port").get<std::int32_t>();
    std::string stored = Encode(nlohmann::json(links).dump());
    Stored().SetText(KEY_PREF_DNS_STORE, stored);
    SetLinkGetDNS(links);
    Current().host = host;
    Current().port = port;
    TarvicClient::Instance().SetServerHost(host, port);
    Stored().SetText(KEY_PREF_HOST, host);
    Stored().SetInt(KEY_PREF_PORT, port);
    Stored().Save();
    engine::Log::Info(kTag, "-----------------Saved UDT5-----------------{}", stored);
    return true;
  } catch (const std::exception& error) {
    engine::Log::Warning(kTag, "the document of {} is refused: {}", link, error.what());
    return false;
  }
}

void DNSMng::GetHostFromDNSStore(std::size_t index, std::function<void(bool)> done) {
  TryFrom(index, std::make_shared<std::function<void(bool)>>(std::move(done)));
}

// Wraps the handler so that an empty one is allowed, which GetHostFromDNSStore does not accept on
// its own.
void DNSMng::SocketConnectFailImplRunOnUI(std::function<void(bool)> HandleResult) {
  GetHostFromDNSStore(0, [handle = std::move(HandleResult)](bool ok) {
    engine::Log::Error(kTag, "SocketConnectFailImplRunOnUI {}", ok ? "True" : "False");
    if (handle) handle(ok);
  });
}

}  // namespace Network
