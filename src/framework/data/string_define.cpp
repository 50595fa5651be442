/*
 * Hands the key to the game's localisation service and caches nothing here.
 */
#include "framework/data/string_define.h"

#include "engine/services/localisation.h"

namespace Ravok::Controller {

std::string StringDefine::GetTernTranslate(std::string_view key) {
  return engine::Localisation::Game().Term(key);
}

}  // namespace Ravok::Controller
