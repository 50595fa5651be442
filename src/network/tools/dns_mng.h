#pragma once
// The server-address store: a list of links to a signed server-address
// document, and the server's host and port, kept across runs in the player's
// preferences. Asked to, it walks the links in order, fetches each document,
// checks its signature with the server's public key, and stores the first
// valid one's address and link list together; a failed fetch changes nothing
// but the last error text. The list is kept under a chained XOR cipher and
// Base64. Nothing starts it yet.
//
// The fetches run on the main loop and never block it: each answer arrives
// at the engine's queue drain, and the chain goes on from there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/config/deployment_settings.h"

namespace engine {
class Preferences;
}

namespace Network {

class DNSMng {
 public:
  static constexpr std::string_view KEY_PREF_HOST = "KEY_PREF_HOST";
  static constexpr std::string_view KEY_PREF_PORT = "KEY_PREF_PORT";
  static constexpr std::string_view KEY_PREF_DNS_STORE = "KEY_PREF_DNS_STORE";
  static constexpr std::string_view KEY_GET_DNS_ERROR = "get_dns_error";

  // The values the server side must match, from the deployment settings.
  struct Settings {
    std::string LOCAL_ENCODE_KEY = framework::DeploymentSettings::Game().AddressListKey();  // 28 characters
    std::string N = framework::DeploymentSettings::Game().AddressSigningModulus();          // 192 bits
    std::string e = framework::DeploymentSettings::Game().AddressSigningExponent();
    // The stored form of the default list; empty: no links.
    std::string DNS_STORE_DEFAULT = framework::DeploymentSettings::Game().AddressListDefault();
  };
  static Settings& Setting();
  // The preferences it reads and writes; the player's when none was set.
  static void UsePreferences(engine::Preferences* preferences);

  // Loads the stored list, host and port, and gives the network client that
  // host and port. Throws when the stored list cannot be deciphered or parsed.
  static void InitHelper();
  // Tries the links from `index` on; `done` gets whether one gave an address.
  static void GetHostFromDNSStore(std::size_t index, std::function<void(bool)> done);
  // The recovery after a failed connect: tries every link, then `HandleResult`.
  static void SocketConnectFailImplRunOnUI(std::function<void(bool)> HandleResult);

  // The payload of a signed document's JSON text, or empty when it is no
  // such document or its signature does not match.
  static std::string DecodeDNS(const std::string& document);
  static std::string Encode(const std::string& text);
  static std::string Decode(const std::string& text);
  static void SetLinkGetDNS(const std::vector<std::string>& links);

  static const std::vector<std::string>& DNSStore();
  static const std::string& Host();
  static std::int32_t Port();

  // Checks a fetched body: true when it carried a valid, unexpired address,
  // now stored and given to the network client.
  static bool AcceptDocumentFor(const std::string& link, const std::string& body);
};

}  // namespace Network
