/*
 * Passes the text unchanged to the engine's digest and returns its hex.
 */
#include "framework/platform/crypto.h"

#include "engine/services/md5_digest.h"

namespace Vantor::Utilities {

std::string Crypto::MD5Hash(std::string_view input) { return engine::Md5Digest::HexOf(input); }

}  // namespace Vantor::Utilities
