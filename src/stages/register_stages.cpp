#include "stages/register_stages.h"

#include "engine/scene/component_registry.h"
#include "stages/tutorial/quick_chat_tutorial.h"
#include "stages/tutorial/ui_tutorial.h"

namespace stages {

void RegisterStages(engine::ComponentRegistry& registry) {
  registry.Add<Ravok::UI::UITutorial>();
  registry.Add<Ravok::UI::QuickChatTutorial>();
}

}  // namespace stages
