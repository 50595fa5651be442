/*
 * Makes and checks the key pairs that players resume with. Issue returns the plain pair and stores
 * only digests, so Find digests what it is given, looks the row up by the token and then compares
 * the session. Issue, Find and SameSecret call NeedSodium before they use the library.
 */
#include "server/resume_keys.h"

#include <sodium.h>

#include <stdexcept>

#include "server/database.h"

namespace server {
namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kSessionBytes = 16;

// The result of the first call is kept, so after a failed start every later call throws too.
// sodium_init returns 1 when the library is already set up, which also counts as ready.
void NeedSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("the random source is not available");
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
  // The extra character is for the closing zero that sodium_bin2hex writes; pop_back drops it, so
  // 32 bytes give 64 characters.
  std::string text(size * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), bytes, size);
  text.pop_back();
  return text;
}

std::string RandomHex(std::size_t size) {
  std::string bytes(size, '\0');
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Keys are long and random, so a fast digest keeps them as safe as a slow one would.
std::string Digest(std::string_view text) {
  // No key goes in, so equal texts give equal digests and Find can search by them.
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof(digest), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                     nullptr, 0);
  return Hex(digest, sizeof(digest));
}

}  // namespace

ResumeKey ResumeKeys::Issue(Database& database, std::int64_t account_id) {
  NeedSodium();
  ResumeKey key{RandomHex(kTokenBytes), RandomHex(kSessionBytes)};
  Database::Statement store(database,
                            "INSERT OR REPLACE INTO resume_keys (account_id, token_digest, session_digest) "
                            "VALUES (?1, ?2, ?3)");
  store.Bind(1, account_id).Bind(2, Digest(key.token)).Bind(3, Digest(key.session)).Step();
  return key;
}

std::optional<std::int64_t> ResumeKeys::Find(Database& database, std::string_view token,
                                             std::string_view session) {
  if (token.empty() || session.empty()) return std::nullopt;
  NeedSodium();
  Database::Statement found(database,
                            "SELECT account_id, session_digest FROM resume_keys WHERE token_digest = ?1");
  if (!found.Bind(1, Digest(token)).Step()) return std::nullopt;
  if (!SameSecret(found.Text(1), Digest(session))) return std::nullopt;
  return found.Integer(0);
}

bool ResumeKeys::SameSecret(std::string_view a, std::string_view b) {
  NeedSodium();
  // sodium_memcmp reads the same number of bytes from both texts, so their lengths must agree
  // first.
  if (a.size() != b.size()) return false;
  return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
