#pragma once
// Runs routines: the first step at once, inside the call that starts it, and
// each later step at the frame where its wait is over. A routine may have an
// owner; it ends with that owner, and `StopOwnedBy` ends all of an owner's
// routines at once (the runtime calls it when a component's object is
// deactivated or destroyed).
#include <cstdint>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

// Names a started routine; 0 is none. Ids are unique for the process.
struct RoutineId {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the first step now. An owner that is gone (or a routine that ends in
  // its first step) gives an id that is no longer running.
  RoutineId Start(Routine routine, const Object* owner = nullptr);
  // Stops a routine; from inside itself, it ends at its next wait.
  void Stop(RoutineId id);
  void StopOwnedBy(const Object* owner);
  bool IsRunning(RoutineId id) const;

  // Steps every routine whose frame, time or condition wait is over.
  void StepFrame();
  // Steps every routine that waits for the end of the frame.
  void StepEndOfFrame();
  size_t Count() const;

  // The scheduler of the running game.
  static RoutineScheduler& Current();

 private:
  struct Entry {
    RoutineId id;
    Routine routine;
    std::shared_ptr<Anchor> owner;  // empty: no owner
    int64_t first_frame = 0;        // no step before this frame
    bool stopped = false;
  };
  void Resume(Entry& entry);
  bool Ready(const RoutineWait& wait, bool end_of_frame) const;
  void Step(bool end_of_frame);
  void Sweep();

  std::vector<Entry> entries_;
  int running_depth_ = 0;
};

}  // namespace engine
