#pragma once
// The Escape close list of the scene views. Escape closes the entry attached
// earliest of those still listed; attaching again moves an entry to the front
// (the latest end). An entry whose object is gone is dropped, never called.
// Guarded by a re-entrant lock, since a Close() may detach itself.
#include <vector>

#include "engine/services/main_thread_queue.h"
#include "framework/core/interface_handle.h"
#include "framework/core/mono_instance.h"

namespace framework {

class MonoInstance::InputManager {
 public:
  void AttachIEscapable(ICloseable& closeable);
  void DetachIEscapable(ICloseable& closeable);
  // Closes the earliest entry; nothing when the list is empty.
  void HandleEscape();
  int Count() const;

 private:
  void DropGone();
  mutable engine::ReentrantLock lock_;
  std::vector<InterfaceHandle<ICloseable>> list_;  // index 0 is the most recently attached
};

}  // namespace framework
