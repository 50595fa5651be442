/*
 * Keeps the started routines in one list and resumes each when the wait in its innermost coroutine
 * is over. Start runs a first step at once; after that the frame pass and the end-of-frame pass go
 * through the list. Stopping only marks an entry, and Sweep later takes marked and finished
 * entries out. Sweep does nothing while a step is running, so a routine may stop itself or start
 * others without its own frame being destroyed under it.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/services/log.h"

namespace engine {
namespace {

uint32_t NextId() {
  static uint32_t next = 0;
  if (++next == 0) ++next;  // 0 means none
  return next;
}

// While a child runs its parent stays suspended, so both the wait to test and the handle to resume
// are at the end of the child chain.
Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

RoutineScheduler& RoutineScheduler::Current() {
  static RoutineScheduler scheduler;
  return scheduler;
}

RoutineId RoutineScheduler::Start(Routine routine, const Object* owner) {
  if (routine.Empty()) return {};
  if (owner && !owner->IsLive()) return {};
  // A routine started in frame 10 already had its first step, so the frame pass leaves it alone
  // until frame 11. The end-of-frame pass ignores this limit: a routine that waits for EndOfFrame
  // may go on in frame 10.
  Entry entry{RoutineId{NextId()}, std::move(routine), owner ? owner->SharedAnchor() : nullptr,
              Clock::Current().FrameCount() + 1};
  RoutineId id = entry.id;
  entries_.push_back(std::move(entry));
  Resume(entries_.back());
  Sweep();
  return id;
}

void RoutineScheduler::Resume(Entry& entry) {
  auto root = entry.routine.Raw();
  // The entry may move while the step runs (a step may start routines), so
  // the frame handle is kept and the entry found again by id afterwards.
  RoutineId id = entry.id;
  // A counter and not a flag, because a step may call Start, which resumes another routine inside
  // this one.
  ++running_depth_;
  Leaf(root).resume();
  --running_depth_;
  // Only the root is checked: a child's exception is rethrown in its parent by await_resume, and
  // reaches the root unless a parent catches it.
  if (root.done() && root.promise().error) {
    try {
      std::rethrow_exception(root.promise().error);
    } catch (const std::exception& error) {
      Log::Exception("Routine", error);
    } catch (...) {
      Log::Error("Routine", "a routine ended with an unknown exception");
    }
    root.promise().error = nullptr;
  }
  (void)id;
}

bool RoutineScheduler::Ready(const RoutineWait& wait, bool end_of_frame) const {
  using Kind = RoutineWait::Kind;
  if (end_of_frame) return wait.kind == Kind::EndOfFrame;
  switch (wait.kind) {
    case Kind::Ready:
    case Kind::NextFrame: return true;
    case Kind::EndOfFrame:
    case Kind::Child: return false;
    case Kind::GameTime: return Clock::Current().Time() >= wait.until;
    case Kind::RealTime: return Clock::Current().RealTime() >= wait.until;
    // An empty condition counts as fulfilled.
    case Kind::Condition: return !wait.condition || wait.condition();
  }
  return false;
}

void RoutineScheduler::Step(bool end_of_frame) {
  int64_t frame = Clock::Current().FrameCount();
  // The pass works on a copy of the ids, as a step that starts routines may move the entries in
  // memory. Routines started during the pass are not in the copy.
  std::vector<uint32_t> ids;
  ids.reserve(entries_.size());
  for (const auto& entry : entries_) ids.push_back(entry.id.value);
  for (uint32_t id : ids) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id.value == id; });
    if (it == entries_.end() || it->stopped || it->routine.Done()) continue;
    // The anchor outlives its object and its target turns null, which ends the routine without
    // another step.
    if (it->owner && !it->owner->target) {
      it->stopped = true;
      continue;
    }
    if (!end_of_frame && frame < it->first_frame) continue;
    auto leaf = Leaf(it->routine.Raw());
    bool ready = false;
    try {
      ready = Ready(leaf.promise().wait, end_of_frame);
    } catch (const std::exception& error) {
      Log::Exception("Routine", error);
      // A condition that throws ends the routine; otherwise it would be tested, and logged, again
      // in every frame.
      it->stopped = true;
      continue;
    }
    if (ready) Resume(*it);
  }
  Sweep();
}

void RoutineScheduler::StepFrame() { Step(false); }
void RoutineScheduler::StepEndOfFrame() { Step(true); }

void RoutineScheduler::Sweep() {
  if (running_depth_ > 0) return;  // a frame is being stepped: sweep afterwards
  // Destroying a frame may run destructors that stop or start routines, so
  // the finished entries are moved out before they die.
  std::vector<Entry> finished;
  // The stable partition keeps the remaining routines in the order they were started.
  auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                     [](const Entry& e) { return !e.stopped && !e.routine.Done(); });
  std::move(split, entries_.end(), std::back_inserter(finished));
  // The list is whole again before `finished` goes out of scope and destroys the frames, so
  // destructors may call Start or Stop.
  entries_.erase(split, entries_.end());
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& entry : entries_)
    if (entry.id == id) entry.stopped = true;
  // Called from inside a step, this returns at once and the mark waits for a sweep after that
  // step.
  Sweep();
}

void RoutineScheduler::StopOwnedBy(const Object* owner) {
  if (!owner) return;
  for (auto& entry : entries_)
    if (entry.owner == owner->SharedAnchor()) entry.stopped = true;
  Sweep();
}

// A stopped or finished routine counts as not running even while its entry still waits for the
// sweep.
bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const Entry& e) { return e.id == id && !e.stopped && !e.routine.Done(); });
}

size_t RoutineScheduler::Count() const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return !e.stopped && !e.routine.Done(); });
}

}  // namespace engine
