/*
 * Moves and frees coroutine frames, links an awaited routine to its parent, and writes each timed
 * wait into the promise, where the scheduler reads it.
 */
#include "engine/scene/routine.h"

#include "engine/scene/clock.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // This value owns its frame, so the old one is destroyed before the other's is taken.
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The link down lets the scheduler find the innermost routine, the link up lets the child's end
// resume the parent; returning the handle starts the child at once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  handle_.promise().parent = parent;
  parent.promise().child = handle_;
  parent.promise().wait = {RoutineWait::Kind::Child};
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
  // The deadline is absolute: Seconds(0.5) awaited at game time 10 waits until 10.5.
  h.promise().wait = {RoutineWait::Kind::GameTime, Clock::Current().Time() + seconds};
}

void RealSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {RoutineWait::Kind::RealTime, Clock::Current().RealTime() + seconds};
}

}  // namespace engine
