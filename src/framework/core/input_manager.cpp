/*
 * Keeps a list of closeable views and passes Escape to one of them at a time.
 */
#include "framework/core/input_manager.h"

#include <algorithm>
#include <mutex>

#include "framework/core/i_closeable.h"

namespace framework {

// Detaching first prevents a duplicate entry. DetachIEscapable takes the lock again, which works
// only because it is re-entrant.
void MonoInstance::InputManager::AttachIEscapable(ICloseable& closeable) {
  std::lock_guard guard(lock_);
  DetachIEscapable(closeable);
  list_.insert(list_.begin(), InterfaceHandle<ICloseable>(&closeable));
}

void MonoInstance::InputManager::DetachIEscapable(ICloseable& closeable) {
  std::lock_guard guard(lock_);
  std::erase_if(list_,
                [&closeable](const InterfaceHandle<ICloseable>& entry) { return entry.Get() == &closeable; });
}

// Gone entries are dropped first so that the back is a live view. Close's result is ignored, and a
// view that stays listed gets the next Escape too.
void MonoInstance::InputManager::HandleEscape() {
  std::lock_guard guard(lock_);
  DropGone();
  if (list_.empty()) return;
  list_.back()->Close();
}

int MonoInstance::InputManager::Count() const {
  std::lock_guard guard(lock_);
  return static_cast<int>(std::count_if(
      list_.begin(), list_.end(), [](const InterfaceHandle<ICloseable>& entry) { return bool(entry); }));
}

// Callers must already hold the lock.
void MonoInstance::InputManager::DropGone() {
  std::erase_if(list_, [](const InterfaceHandle<ICloseable>& entry) { return !entry; });
}

}  // namespace framework
