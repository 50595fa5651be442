/*
 * Makes and checks account password hashes with libsodium, which is started on the first call of
 * either kind.
 */
#include "engine/services/password_hash.h"

#include <sodium.h>

#include <stdexcept>

namespace engine {
namespace {

void StartSodium() {
  // Runs once even with several threads; a failed start is remembered, so later calls throw too.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("the cipher library failed to start");
}

}  // namespace

std::string PasswordHash::Make(std::string_view password) {
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  // The interactive cost: a sign-in should take well under a second.
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("the password hash could not be made");
  }
  return hash;
}

bool PasswordHash::Verify(std::string_view hash, std::string_view password) {
  StartSodium();
  // The constant counts the closing zero, so a text this long cannot be a hash; the copy below
  // supplies the zero that libsodium reads up to.
  if (hash.size() >= crypto_pwhash_STRBYTES) return false;
  std::string terminated(hash);
  return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

}  // namespace engine
