#pragma once
// The values that differ between deployments of the game: where the master
// server is, the version the client reports, the ids it holds at outside
// services. Read from "data/deployment.json" of the assets; each key the file
// lacks, and the whole set when there is no file, keeps its built-in default.
// `--server HOST:PORT` overrides the master server. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace framework {

class DeploymentSettings {
 public:
  // The built-in defaults.
  DeploymentSettings() = default;

  // The settings from "data/deployment.json" in the assets, read on first use.
  static DeploymentSettings& Game();
  // Reads `file` over the current values: false, with an error naming the file,
  // when it cannot be read or a key has the wrong type (the values stay).
  bool Read(const std::filesystem::path& file);

  // "HOST:PORT", the host an IPv4 address, a name or a bracketed IPv6 address
  // (kept without its brackets).
  // False, with the values unchanged, when it is not of that form.
  bool OverrideMaster(std::string_view host_and_port);

  const std::string& MasterHost() const { return master_host_; }
  int32_t MasterPort() const { return master_port_; }
  // The game server's IPv6 entry, an address in square brackets.
  const std::string& MasterHostV6() const { return master_host_v6_; }
  // The application's version, as the session handshake reports it.
  const std::string& Version() const { return version_; }
  // Host of the web endpoint that lists master servers.
  const std::string& ServerListHost() const { return server_list_host_; }
  // The OAuth client id at the platform's sign-in service.
  const std::string& SignInClientId() const { return sign_in_client_id_; }
  // The application's id at the push-notification service.
  const std::string& PushApplicationId() const { return push_application_id_; }
  // The address the signal meter's echo probe goes to.
  const std::string& ProbeAddress() const { return probe_address_; }
  // "https://host" of the social service's graph, where profile pictures
  // are; empty on a deployment without that service.
  const std::string& SocialGraphHost() const { return social_graph_host_; }
  // The server-address store's values, which the document's signer must
  // match: the 28-character key of the stored link list, the signing key's
  // public modulus and exponent ("0x...L" hex), and the stored form of the
  // default link list (empty: no links).
  const std::string& AddressListKey() const { return address_list_key_; }
  const std::string& AddressSigningModulus() const { return address_signing_modulus_; }
  const std::string& AddressSigningExponent() const { return address_signing_exponent_; }
  const std::string& AddressListDefault() const { return address_list_default_; }
  // The password of the session-resume login; it is never logged.
  const std::string& ResumePassword() const { return resume_password_; }
  // The host of the name server, which only the region connect uses.
  const std::string& NameServerHost() const { return name_server_host_; }
  // The address of the game's page in the platform's store, which the
  // update prompt opens; empty where the game has none.
  const std::string& StorePage() const { return store_page_; }

 private:
  std::string master_host_ = "127.0.0.1";
  int32_t master_port_ = 5055;
  std::string master_host_v6_ = "[::1]";
  std::string version_ = "0.1.0";
  std::string server_list_host_ = "127.0.0.1";
  std::string sign_in_client_id_;
  std::string push_application_id_;
  std::string probe_address_ = "1.1.1.1";
  std::string social_graph_host_;
  std::string address_list_key_ = "QC7RK2ZM9XW4TB6NV1HJ3PL8DF5S";
  std::string address_signing_modulus_ = "0x840307cffd31f2c9739a8f403a643fa6a23cf236b31537b5L";
  std::string address_signing_exponent_ = "0x10001L";
  std::string address_list_default_;
  std::string resume_password_ = "907381";
  std::string name_server_host_ = "127.0.0.1";
  std::string store_page_;
};

}  // namespace framework
