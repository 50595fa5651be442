#pragma once
// The protected store for the player's secrets ("password", "session"):
// encrypted at rest, and readable by this application on this machine only.
// The key is a random secret in an owner-only key file in the player's folder,
// mixed with the machine id through a keyed hash, so that the store file copied
// alone, or with its key file to another machine, is useless. Every change is
// written at once, atomically and owner-only. A damaged or undecryptable store
// is set aside with a warning and reads as empty. Values are never logged.
// Main thread only.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
 public:
  // Keeps "credentials.bin" and "credentials.key" in `folder`. `machine_id`
  // defaults to the contents of /etc/machine-id (or D-Bus's copy) when present.
  explicit CredentialStore(std::filesystem::path folder);
  CredentialStore(std::filesystem::path folder, std::string machine_id);
  ~CredentialStore();
  CredentialStore(const CredentialStore&) = delete;
  CredentialStore& operator=(const CredentialStore&) = delete;

  // The store in Paths::PlayerFolder(), opened on first use.
  static CredentialStore& Player();
  // Forgets the player's store, so that the next Player() opens it again.
  static void ClosePlayer();

  // Empty when absent.
  std::string Get(std::string_view name) const;
  bool Has(std::string_view name) const;
  // Writes at once. False, with the reason logged, when the value did not
  // reach the disk (then the store keeps its previous contents); a caller
  // moving a value here deletes its old copy only after this succeeded.
  bool Set(std::string_view name, std::string_view value);
  bool Delete(std::string_view name);

  static std::string ReadMachineId();

 private:
  void Load();
  bool Store(const std::map<std::string, std::string, std::less<>>& values);
  bool EnsureKey();

  std::filesystem::path folder_;
  std::string machine_id_;
  std::string key_;  // the derived secretbox key; empty until made or read
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
