/*
 * Looks for the Escape press on each Update and asks the runtime to quit.
 */
#include "framework/core/quit_on_escape_or_back.h"

#include "engine/input/input.h"
#include "engine/scene/runtime.h"

namespace framework {

void QuitOnEscapeOrBack::Update() {
  if (engine::Input::KeyDown("Escape")) engine::Runtime::Current().RequestQuit();
}

}  // namespace framework
