#include "framework/ui/one_shell.h"

#include "engine/scene/node.h"
#include "framework/core/instance_slot.h"

namespace framework {
namespace {

InstanceSlot<OneShell>& Slot() {
  static InstanceSlot<OneShell> slot;
  return slot;
}

}  // namespace

OneShell* OneShell::Live() { return Slot().Get(); }

// A parent's components wake before its children, so a copy that goes here
// takes its whole tree with it unwoken.
void OneShell::Awake() {
  if (!Slot().Claim(*this)) GetNode().DestroyNow();
}

void OneShell::OnDestroy() { Slot().Release(*this); }

}  // namespace framework
