/*
 * Keeps the current language code and carries it to the localisation table. InitLanguage and
 * SetLANG both end in Apply, so start-up and a later change reach the table and the listeners in
 * the same way. The code and the table override live in function-local statics.
 */
#include "framework/config/client_language.h"

#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "framework/core/framework_hooks.h"

namespace framework {
namespace {

// Empty until InitLanguage or SetLANG runs, and again after Forget.
std::string& Code() {
  static std::string code;
  return code;
}

// Returns a reference to the pointer so that SetLocalisation can assign it. The table is not owned
// and must outlive its use here.
engine::Localisation*& Texts() {
  static engine::Localisation* texts = nullptr;
  return texts;
}

void Apply(std::string_view code) {
  // The table changes before the event goes out, so listeners that read texts get the new
  // language.
  ClientConfig::Language::Table().SetLanguage(ClientConfig::Language::TableName(code));
  FrameworkHooks::PostUiEvent(UiEvent::ChangeLanguage);
}

}  // namespace

void ClientConfig::Language::InitLanguage() {
  Code() = engine::Preferences::Player().GetText("lang", EN);
  // At info level: the start is not an error, and the driver fails on errors.
  engine::Log::Info("ClientConfig", "InitLanguage: {}", Code());
  Apply(Code());
}

const std::string& ClientConfig::Language::LANG() { return Code(); }

void ClientConfig::Language::SetLANG(std::string_view code) {
  Code() = code;
  auto& preferences = engine::Preferences::Player();
  preferences.SetText("lang", code);
  preferences.Save();
  Apply(code);
}

std::string_view ClientConfig::Language::TableName(std::string_view code) {
  return code == VN ? "Vietnamese" : "English";
}

// A null pointer returns to the game's own table.
void ClientConfig::Language::SetLocalisation(engine::Localisation* texts) { Texts() = texts; }

engine::Localisation& ClientConfig::Language::Table() {
  return Texts() != nullptr ? *Texts() : engine::Localisation::Game();
}

// Only the code is cleared; the saved preference and a table set by SetLocalisation stay.
void ClientConfig::Language::Forget() { Code().clear(); }

}  // namespace framework
