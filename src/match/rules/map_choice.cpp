/*
 * Ids without a case, 1 included, get Map1v1, so every id yields a map.
 */
#include "match/rules/map_choice.h"

namespace match {

MapChoice MapOfMode(int32_t map_id) {
  switch (map_id) {
    case 3: return {"DeathMap", true};
    case 2: return {"Map2v2", false};
    case 0: return {"Map1v3", false};
    default: return {"Map1v1", false};
  }
}

}  // namespace match
