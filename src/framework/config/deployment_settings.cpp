#include "framework/config/deployment_settings.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/log.h"
#include "engine/services/paths.h"

namespace framework {
namespace {

constexpr std::string_view kTag = "DeploymentSettings";

}  // namespace

DeploymentSettings& DeploymentSettings::Game() {
  static DeploymentSettings settings = [] {
    DeploymentSettings read;
    auto file = engine::Paths::AssetsFolder() / "data" / "deployment.json";
    if (std::filesystem::exists(file)) read.Read(file);
    return read;
  }();
  return settings;
}

bool DeploymentSettings::Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    engine::Log::Error(kTag, "cannot read {}", file.string());
    return false;
  }
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(stream);
  } catch (const nlohmann::json::parse_error& error) {
    engine::Log::Error(kTag, "{}: {}", file.string(), error.what());
    return false;
  }
  if (!json.is_object()) {
    engine::Log::Error(kTag, "{}: the settings are one object", file.string());
    return false;
  }
  DeploymentSettings read = *this;
  struct Text {
    const char* key;
    std::string* value;
  };
  const Text texts[] = {
      {"master_host", &read.master_host_},
      {"master_host_v6", &read.master_host_v6_},
      {"version", &read.version_},
      {"server_list_host", &read.server_list_host_},
      {"sign_in_client_id", &read.sign_in_client_id_},
      {"push_application_id", &read.push_application_id_},
      {"probe_address", &read.probe_address_},
      {"social_graph_host", &read.social_graph_host_},
      {"address_list_key", &read.address_list_key_},
      {"address_signing_modulus", &read.address_signing_modulus_},
      {"address_signing_exponent", &read.address_signing_exponent_},
      {"address_list_default", &read.address_list_default_},
      {"resume_password", &read.resume_password_},
      {"name_server_host", &read.name_server_host_},
      {"store_page", &read.store_page_},
  };
  for (const auto& text : texts) {
    auto found = json.find(text.key);
    if (found == json.end()) continue;
    if (!found->is_string()) {
      engine::Log::Error(kTag, "{}: {} is not a text", file.string(), text.key);
      return false;
    }
    *text.value = found->get<std::string>();
  }
  if (auto port = json.find("master_port"); port != json.end()) {
    if (!port->is_number_integer() || *port < 1 || *port > 65535) {
      engine::Log::Error(kTag, "{}: master_port is not a port number", file.string());
      return false;
    }
    read.master_port_ = port->get<int32_t>();
  }
  *this = std::move(read);
  return true;
}

bool DeploymentSettings::OverrideMaster(std::string_view host_and_port) {
  auto colon = host_and_port.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view host = host_and_port.substr(0, colon);
  std::string_view port_text = host_and_port.substr(colon + 1);
  int32_t port = 0;
  auto [end, error] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
  if (error != std::errc() || end != port_text.data() + port_text.size() || port < 1 || port > 65535)
    return false;
  if (host.front() == '[') {
    if (host.back() != ']' || host.size() < 3) return false;
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string_view::npos) {
    return false;  // an IPv6 address must be bracketed to tell it from the port
  }
  master_host_ = std::string(host);
  master_port_ = port;
  return true;
}

}  // namespace framework
