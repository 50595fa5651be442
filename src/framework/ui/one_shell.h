#pragma once
// The root of the shell (ui/shell.xml). Every scene brings a shell, so that
// any scene can be the first; the first one to wake serves the whole run,
// and the copy a later scene brings goes at once, before any of its parts
// wakes: its loader, game data and sound manager would otherwise follow the
// first across every scene change and pile up.
#include "engine/scene/component.h"

namespace framework {

class OneShell : public engine::Component {
 public:
  QC_COMPONENT(OneShell)
  // The shell that serves the run, or nullptr before one wakes.
  static OneShell* Live();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace framework
