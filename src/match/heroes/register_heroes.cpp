#include "match/heroes/register_heroes.h"

#include "engine/scene/component_registry.h"
#include "match/heroes/zido/zido_pools.h"

namespace Ravok::Controller {

void RegisterHeroes(engine::ComponentRegistry& registry) { registry.Add<ZidoPools>(); }

}  // namespace Ravok::Controller
