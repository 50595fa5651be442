#include "framework/config/hard_ware.h"

#include "engine/services/device.h"
#include "engine/services/letter_case.h"

namespace framework {
namespace {

struct HardWareState {
  std::string imei, cell_id, mnc, mcc, lac, platform, device, mac_address;
};

HardWareState& State() {
  static HardWareState state;
  return state;
}

}  // namespace

void ClientConfig::HardWare::InitHardWare() {
  SetIMEI(engine::Device::UniqueId());
  SetCELLID("000000");
  SetMNC("04");
  SetMCC("452");
  SetLAC("0");
  SetPLATFORM(engine::Device::PlatformName());
  SetDEVICE(engine::Device::Name());
}

void ClientConfig::HardWare::Forget() { State() = HardWareState(); }

const std::string& ClientConfig::HardWare::IMEI() { return State().imei; }
void ClientConfig::HardWare::SetIMEI(std::string_view value) { State().imei = std::string(value); }
const std::string& ClientConfig::HardWare::CELLID() { return State().cell_id; }
void ClientConfig::HardWare::SetCELLID(std::string_view value) { State().cell_id = std::string(value); }
const std::string& ClientConfig::HardWare::MNC() { return State().mnc; }
void ClientConfig::HardWare::SetMNC(std::string_view value) { State().mnc = std::string(value); }
const std::string& ClientConfig::HardWare::MCC() { return State().mcc; }
void ClientConfig::HardWare::SetMCC(std::string_view value) { State().mcc = std::string(value); }
const std::string& ClientConfig::HardWare::LAC() { return State().lac; }
void ClientConfig::HardWare::SetLAC(std::string_view value) { State().lac = std::string(value); }

const std::string& ClientConfig::HardWare::PLATFORM() { return State().platform; }
void ClientConfig::HardWare::SetPLATFORM(std::string_view value) {
  std::string lower = engine::LetterCase::Lower(value);
  std::string_view normal = value;
  if (lower.find("iphone") != std::string::npos) {
    normal = "iphone";
  } else if (lower.find("android") != std::string::npos) {
    normal = "android";
  }
  State().platform.assign(normal.data(), normal.size());
}

const std::string& ClientConfig::HardWare::DEVICE() { return State().device; }
void ClientConfig::HardWare::SetDEVICE(std::string_view value) { State().device = std::string(value); }
const std::string& ClientConfig::HardWare::MACADDRESS() { return State().mac_address; }
void ClientConfig::HardWare::SetMACADDRESS(std::string_view value) {
  State().mac_address = std::string(value);
}

}  // namespace framework
