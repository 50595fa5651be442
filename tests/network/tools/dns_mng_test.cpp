/*
 * Runs the host lookup against an HTTP server on the loopback interface, with documents signed by
 * the test itself. Document builds the signed text, Served stores it and gives its link, and Fetch
 * hands the links to DNSMng and drains the main-thread queue until the callback has come. The
 * server answers on its own thread and reads the stored documents without a lock, so they must all
 * be in place before the fetch starts. DNSMng and TarvicClient keep static state, which the
 * fixture sets and clears around each test.
 */
#include "network/tools/dns_mng.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/scratch_folder.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/preferences.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/platform/big_int_factory.h"
#include "framework/platform/crypto.h"
#include "framework/platform/xor_crypto.h"
#include "network/client/tarvic_client.h"
#include "support/expect_log.h"

namespace {

using namespace std::chrono_literals;
using Network::DNSMng;
using Vantor::Utilities::Cryptor::BigInteger;
using Vantor::Utilities::Cryptor::BigIntFactory;
using Vantor::Utilities::Cryptor::XORCrypto;

// A key pair for the test's own server; the store is given its public half.
constexpr const char* kModulus = "0xf0262975674fbdd0c34a64f5fab08c767191fc403cd0fff3L";
constexpr const char* kPrivate = "0x683f18a62747bd4d3f492f13a50fcddff000d24b2cd29431L";

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  static constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // Three bytes form a 24-bit group that is cut into four 6-bit indexes, with '=' for each missing
  // byte. The single byte 0x4D gives indexes 19 and 16 and so "TQ==".
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = std::uint32_t{bytes[i]} << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                          (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    text += alphabet[group >> 18 & 63];
    text += alphabet[group >> 12 & 63];
    text += i + 1 < bytes.size() ? alphabet[group >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? alphabet[group & 63] : '=';
  }
  return text;
}

// What the server signs: the bytes above a marker byte, raised to the private exponent.
std::string Sign(std::vector<std::uint8_t> bytes) {
  // The vector is taken by value, so the marker is added to a copy and not to the caller's key.
  bytes.push_back(1);
  BigInteger signed_number =
      BigIntFactory::Attach(bytes).modPow(BigIntFactory::Create(kPrivate), BigIntFactory::Create(kModulus));
  // Written in the same form as the key constants above: hexadecimal between "0x" and "L".
  return "0x" + signed_number.ToString(16) + "L";
}

// The payload is enciphered with the key and written as Base64; the first eight hex digits of that
// text's MD5 are signed as the signature, and the key itself travels signed as the cipher.
std::string Document(const nlohmann::json& payload, bool tamper = false) {
  std::vector<std::uint8_t> key{'k', '3', 'y', '!', 0, 7};
  // Both dump() results are temporaries that live until the end of the full statement, so the span
  // stays valid during the call. Dumping the same payload twice gives the same text, so pointer
  // and size agree.
  std::string crypto = Base64(XORCrypto::xor_encrypt(
      key, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(payload.dump().data()),
                                         payload.dump().size())));
  std::string sum = Vantor::Utilities::Crypto::MD5Hash(crypto).substr(0, 8);
  // Done after the sum is taken, so the signature no longer fits. Choosing between 'A' and 'B'
  // guarantees a real change and still leaves valid Base64.
  if (tamper) crypto[0] = crypto[0] == 'A' ? 'B' : 'A';
  return nlohmann::json{
      {"cipher", Sign(key)}, {"crypto", crypto}, {"signature", Sign({sum.begin(), sum.end()})}}
      .dump();
}

// A document that is accepted as it stands, with an expiry far ahead. The tests spoil one thing at
// a time, so each refusal has a single cause.
nlohmann::json Payload(const std::string& expired = "2999-01-01 00:00:00") {
  return {{"expired", expired},
          {"code", 0},
          {"msg", ""},
          {"dns", {"http://mirror.example/a", "http://mirror.example/b"}},
          {"server", {{"ip", "10.1.2.3"}, {"port", 6055}}}};
}

struct Messages : framework::Messenger {
  std::vector<std::string> texts;
  void HandleMessage(framework::MessageCode, framework::MessageType type, const std::any& message,
                     const std::any&) override {
    // Other message types may carry a different payload, on which the cast below would throw.
    if (type != framework::MessageType::Connecting) return;
    texts.push_back(std::any_cast<std::map<std::string, std::string>>(message).at("msg"));
  }
};

class DNSMngTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Network::TarvicClient::Reset();
    DNSMng::Setting().N = kModulus;
    DNSMng::UsePreferences(&preferences_);
    framework::BroadcastReceiver::Instance().AddMessenger(framework::MessageCode::NETWORK, messages_);
    // One request per connection, so no worker thread is left waiting on an idle connection when
    // the server is stopped.
    web_.set_keep_alive_max_count(1);
    web_.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    web_.Get(R"(/doc/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
      response.set_content(documents_.at(std::stoi(request.matches[1])), "application/json");
    });
    // The system picks a free port. Binding happens before the thread starts, so Link can use the
    // number at once.
    port_ = web_.bind_to_any_port("127.0.0.1");
    serving_ = std::thread([this] { web_.listen_after_bind(); });
    // A stop before the server runs would be missed, and the join would wait for ever.
    while (!web_.is_running()) std::this_thread::sleep_for(1ms);
  }
  void TearDown() override {
    // The serving thread returns only when the server stops, so joining first would never end.
    web_.stop();
    serving_.join();
    // The preferences belong to this fixture and die with it, so the static store must let go of
    // the pointer.
    DNSMng::UsePreferences(nullptr);
    DNSMng::Setting() = DNSMng::Settings();
    DNSMng::SetLinkGetDNS({});
    Network::TarvicClient::Reset();
    framework::BroadcastReceiver::Instance().RemoveMessenger(framework::MessageCode::NETWORK,
                                                             messages_.get());
  }
  std::string Link(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::string Served(std::string document) {
    documents_.push_back(std::move(document));
    // The index is taken after the push: the first document is /doc/0.
    return Link("/doc/" + std::to_string(documents_.size() - 1));
  }
  // Runs the fetch chain over `links` to its end.
  bool Fetch(const std::vector<std::string>& links) {
    DNSMng::SetLinkGetDNS(links);
    std::optional<bool> result;
    DNSMng::GetHostFromDNSStore(0, [&](bool ok) { result = ok; });
    auto end = std::chrono::steady_clock::now() + 10s;
    // The steps of the chain that are queued for the main thread run in Drain, here on the test's
    // thread. The deadline turns a callback that never comes into a failed test instead of a hang.
    while (!result && std::chrono::steady_clock::now() < end) {
      engine::MainThreadQueue::Drain();
      std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(result.has_value());
    return result.value_or(false);
  }

  testing_support::ScratchFolder folder_;
  // Declared after `folder_` because its path is needed here; destruction in reverse order also
  // keeps the folder until the preferences are gone.
  engine::Preferences preferences_{folder_.Path() / "preferences.json"};
  std::shared_ptr<Messages> messages_ = std::make_shared<Messages>();
  std::vector<std::string> documents_;
  httplib::Server web_;
  int port_ = 0;
  std::thread serving_;
};

TEST_F(DNSMngTest, TriesTheLinksInOrderAndStoresTheFirstValidDocument) {
  testing_support::ExpectLoggedErrors errors(1, "Error");
  std::string tampered = Served(Document(Payload(), true));
  std::string good = Served(Document(Payload()));
  ASSERT_TRUE(Fetch({Link("/missing"), tampered, good}));
  // There is one message per attempt, counted from 1, and the links that fail are announced too.
  EXPECT_EQ(messages_->texts,
            (std::vector<std::string>{"Dang ket noi to Server 1", "Dang ket noi to Server 2",
                                      "Dang ket noi to Server 3"}));
  // The address ends up in three places: the store itself, the running client and the saved
  // preferences.
  EXPECT_EQ(DNSMng::Host(), "10.1.2.3");
  EXPECT_EQ(DNSMng::Port(), 6055);
  EXPECT_EQ(Network::TarvicClient::Instance().ServerHost(), "10.1.2.3");
  EXPECT_EQ(Network::TarvicClient::Instance().ServerPort(), 6055);
  EXPECT_EQ(preferences_.GetText(DNSMng::KEY_PREF_HOST), "10.1.2.3");
  EXPECT_EQ(preferences_.GetInt(DNSMng::KEY_PREF_PORT), 6055);
  std::vector<std::string> links{"http://mirror.example/a", "http://mirror.example/b"};
  // The list now comes from the accepted document's "dns" entry and has replaced the three links
  // just walked.
  EXPECT_EQ(DNSMng::DNSStore(), links);
  std::string stored = preferences_.GetText(DNSMng::KEY_PREF_DNS_STORE);
  EXPECT_EQ(stored.find("mirror"), std::string::npos) << "the list is kept enciphered";
  EXPECT_EQ(nlohmann::json::parse(DNSMng::Decode(stored)).get<std::vector<std::string>>(), links);
}

TEST_F(DNSMngTest, ATamperedExpiredOrIncompleteDocumentChangesNothing) {
  nlohmann::json refused = Payload();
  refused["code"] = 5;
  refused["msg"] = "closed for the night";
  nlohmann::json no_server = Payload();
  no_server.erase("server");
  // Five refusals in a row: wrong signature, past expiry, no server entry, a code other than 0,
  // and text that is not JSON. The chain moves on after each one and reports false only at the
  // end.
  EXPECT_FALSE(Fetch({Served(Document(Payload(), true)), Served(Document(Payload("2001-01-01 00:00:00"))),
                      Served(Document(no_server)), Served(Document(refused)), Served("not json")}));
  EXPECT_FALSE(preferences_.Has(DNSMng::KEY_PREF_HOST));
  EXPECT_NE(Network::TarvicClient::Instance().ServerHost(), "10.1.2.3");
  EXPECT_FALSE(preferences_.Has(DNSMng::KEY_PREF_DNS_STORE));
  // The message of the document with code 5 is kept for later display, and the unreadable one
  // after it does not overwrite it.
  EXPECT_EQ(preferences_.GetText(DNSMng::KEY_GET_DNS_ERROR), "closed for the night");
  EXPECT_EQ(DNSMng::DNSStore().size(), 5u) << "the list it walked stays";
}

TEST_F(DNSMngTest, TheStoredFormReadsBackAndLoadsAtStart) {
  // The last text has characters of several UTF-8 bytes, so the round trip has to work on bytes
  // and not on characters.
  for (const std::string& text : {std::string(), std::string("[\"x\"]"), std::string("Xin chào, máy chủ")}) {
    EXPECT_EQ(DNSMng::Decode(DNSMng::Encode(text)), text);
  }
  preferences_.SetText(DNSMng::KEY_PREF_DNS_STORE, DNSMng::Encode(R"(["http://one", "http://two"])"));
  preferences_.SetText(DNSMng::KEY_PREF_HOST, "192.0.2.1");
  testing_support::ExpectLoggedErrors errors(1, "InitHelper");
  DNSMng::InitHelper();
  EXPECT_EQ(DNSMng::DNSStore(), (std::vector<std::string>{"http://one", "http://two"}));
  EXPECT_EQ(DNSMng::Host(), "192.0.2.1");
  EXPECT_EQ(Network::TarvicClient::Instance().ServerHost(), "192.0.2.1");
  preferences_.SetText(DNSMng::KEY_PREF_DNS_STORE, "not base64!");
  // A stored list that cannot be decoded makes the exception leave InitHelper, so a caller has to
  // be ready for it.
  EXPECT_THROW(DNSMng::InitHelper(), std::exception);
}

}  // namespace
