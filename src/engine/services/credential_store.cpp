/*
 * Keeps a table of named secrets in memory and mirrors it to one sealed file. Construction loads
 * the file: the key is derived from the key file and the machine id, the box is opened, and the
 * JSON inside becomes the table. A change goes the other way: Set and Delete edit a copy, Store
 * seals and writes it, and the copy replaces the table once the write has succeeded. The key is
 * derived on first need and then kept until destruction, which wipes it together with the values.
 */
#include "engine/services/credential_store.h"

#include <sodium.h>

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/services/log.h"
#include "engine/services/owner_only_file.h"
#include "engine/services/paths.h"

namespace engine {
namespace {

// The store file: a format tag, the nonce, then the sealed JSON object of names to values.
constexpr std::string_view kMagic = "QCCRED1\n";
constexpr const char* kStoreName = "credentials.bin";
constexpr const char* kKeyName = "credentials.key";
// The context of the keyed hash, so that the same secret keys nothing else.
constexpr std::string_view kContext = "quillcrest credential store v1";

std::unique_ptr<CredentialStore>& PlayerSlot() {
  static std::unique_ptr<CredentialStore> player;
  return player;
}

bool SodiumReady() {
  // Runs once per process. sodium_init returns 1 when the library was already started elsewhere,
  // so just a negative result is a failure.
  static const bool ready = sodium_init() >= 0;
  if (!ready) Log::Error("Credentials", "the cipher library failed to start");
  return ready;
}

// Wipes a secret held in a string when it goes out of scope.
struct Wiped {
  std::string text;
  ~Wiped() { sodium_memzero(text.data(), text.size()); }
};

}  // namespace

CredentialStore::CredentialStore(std::filesystem::path folder)
    : CredentialStore(std::move(folder), ReadMachineId()) {}

CredentialStore::CredentialStore(std::filesystem::path folder, std::string machine_id)
    : folder_(std::move(folder)), machine_id_(std::move(machine_id)) {
  Load();
}

CredentialStore::~CredentialStore() {
  sodium_memzero(key_.data(), key_.size());
  for (auto& [name, value] : values_) sodium_memzero(value.data(), value.size());
}

CredentialStore& CredentialStore::Player() {
  auto& player = PlayerSlot();
  if (!player) player = std::make_unique<CredentialStore>(Paths::PlayerFolder());
  return *player;
}

void CredentialStore::ClosePlayer() { PlayerSlot().reset(); }

std::string CredentialStore::ReadMachineId() {
  // The first file that holds more than white space wins. The trailing line break is cut because
  // the id goes into the key hash, where one extra byte would give another key.
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (auto contents = OwnerOnlyFile::Read(file)) {
      while (!contents->empty() && std::isspace(static_cast<unsigned char>(contents->back()))) {
        contents->pop_back();
      }
      if (!contents->empty()) return *contents;
    }
  }
  return {};
}

// Reads the random secret, or makes one when there is none, and derives the
// store's key from it and the machine id.
bool CredentialStore::EnsureKey() {
  if (!key_.empty()) return true;
  if (!SodiumReady()) return false;
  auto key_file = folder_ / kKeyName;
  Wiped secret;
  if (auto contents = OwnerOnlyFile::Read(key_file)) {
    secret.text = std::move(*contents);
    // A key of another length cannot be the one written below. It is moved out of the way and the
    // empty text leads on to making a new secret.
    if (secret.text.size() != crypto_generichash_KEYBYTES) {
      OwnerOnlyFile::SetAside(key_file, "the key has the wrong length");
      secret.text.clear();
    }
  }
  if (secret.text.empty()) {
    secret.text.resize(crypto_generichash_KEYBYTES);
    randombytes_buf(secret.text.data(), secret.text.size());
    // The secret must be on disk before the key is derived from it: data sealed under an unsaved
    // secret could not be opened in the next run. On failure key_ stays empty, so the next call
    // tries again.
    if (!Paths::CreateOwnerOnlyFolder(folder_) || !OwnerOnlyFile::Write(key_file, secret.text)) return false;
  }
  std::string message;
  message.reserve(kContext.size() + 1 + machine_id_.size());
  // The zero byte marks where the context ends and the machine id begins.
  message.append(kContext).push_back('\0');
  message.append(machine_id_);
  key_.resize(crypto_secretbox_KEYBYTES);
  // The secret is the hash's key and the context with the machine id is its message, so a change
  // in either gives a different store key.
  crypto_generichash(reinterpret_cast<unsigned char*>(key_.data()), key_.size(),
                     reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                     reinterpret_cast<const unsigned char*>(secret.text.data()), secret.text.size());
  return true;
}

void CredentialStore::Load() {
  auto store_file = folder_ / kStoreName;
  auto contents = OwnerOnlyFile::Read(store_file);
  if (!contents) return;
  // Without its key file the store can never be read again: say so, and start anew.
  if (!std::filesystem::exists(folder_ / kKeyName)) {
    OwnerOnlyFile::SetAside(store_file, "its key file is missing");
    return;
  }
  if (!EnsureKey()) return;
  const size_t header = kMagic.size() + crypto_secretbox_NONCEBYTES;
  // The size check also keeps the arithmetic below from wrapping: 8 bytes of tag, 24 of nonce and
  // 16 of authentication code make 48 the smallest size accepted, which leaves an empty plain
  // text.
  if (contents->size() < header + crypto_secretbox_MACBYTES ||
      contents->compare(0, kMagic.size(), kMagic) != 0) {
    OwnerOnlyFile::SetAside(store_file, "not a credential store");
    return;
  }
  const auto* nonce = reinterpret_cast<const unsigned char*>(contents->data() + kMagic.size());
  const auto* sealed = reinterpret_cast<const unsigned char*>(contents->data() + header);
  const size_t sealed_size = contents->size() - header;
  Wiped plain;
  plain.text.resize(sealed_size - crypto_secretbox_MACBYTES);
  // Opening checks the authentication code too, so a changed byte, a different key file or another
  // machine id all end here.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.text.data()), sealed, sealed_size,
                                 nonce, reinterpret_cast<const unsigned char*>(key_.data())) != 0) {
    OwnerOnlyFile::SetAside(store_file, "it cannot be decrypted with this machine's key");
    return;
  }
  try {
    auto document = nlohmann::json::parse(plain.text);
    // Filled apart from values_, so that a value that is not a text, met halfway through, leaves
    // the table as it was.
    std::map<std::string, std::string, std::less<>> loaded;
    for (const auto& [name, value] : document.items()) loaded[name] = value.get<std::string>();
    values_ = std::move(loaded);
  } catch (const std::exception&) {
    // The parser's message may quote the plain text; keep it out of the log.
    OwnerOnlyFile::SetAside(store_file, "its contents are not a table of texts");
  }
}

// Seals and writes the table it is given and leaves values_ alone; the callers take the new table
// over after a true result.
bool CredentialStore::Store(const std::map<std::string, std::string, std::less<>>& values) {
  if (!EnsureKey()) return false;
  // Bytes that are not valid UTF-8 are written as the replacement character; by default dump would
  // throw on them.
  Wiped plain{nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
  std::string contents(kMagic);
  // Sized for the whole file at once, so that the sealed text can be written in place behind the
  // nonce. A plain text of 2 bytes gives 8 + 24 + 16 + 2 = 50.
  contents.resize(kMagic.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                  plain.text.size());
  auto* nonce = reinterpret_cast<unsigned char*>(contents.data() + kMagic.size());
  // The key stays the same from write to write, and secretbox needs a different nonce for each
  // message under one key.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(plain.text.data()), plain.text.size(), nonce,
                        reinterpret_cast<const unsigned char*>(key_.data()));
  return Paths::CreateOwnerOnlyFolder(folder_) && OwnerOnlyFile::Write(folder_ / kStoreName, contents);
}

std::string CredentialStore::Get(std::string_view name) const {
  auto found = values_.find(name);
  return found == values_.end() ? std::string() : found->second;
}

bool CredentialStore::Has(std::string_view name) const { return values_.find(name) != values_.end(); }

bool CredentialStore::Set(std::string_view name, std::string_view value) {
  auto changed = values_;
  changed.insert_or_assign(std::string(name), std::string(value));
  if (!Store(changed)) {
    Log::Error("Credentials", "\"{}\" was not stored", name);
    return false;
  }
  values_ = std::move(changed);
  return true;
}

bool CredentialStore::Delete(std::string_view name) {
  auto found = values_.find(name);
  // An absent name counts as deleted, without a write.
  if (found == values_.end()) return true;
  auto changed = values_;
  changed.erase(std::string(name));
  if (!Store(changed)) {
    Log::Error("Credentials", "\"{}\" was not deleted", name);
    return false;
  }
  values_ = std::move(changed);
  return true;
}

}  // namespace engine
