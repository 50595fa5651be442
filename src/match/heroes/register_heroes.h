#pragma once
// Registers the heroes with the match: their pools' components with the
// layout loader, and their controllers, replayers and guns with the hero
// tables the entity world builds them from. Called once at start.
namespace engine {
class ComponentRegistry;
}

namespace Ravok::Controller {

void RegisterHeroes(engine::ComponentRegistry& registry);

}  // namespace Ravok::Controller
