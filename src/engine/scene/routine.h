#pragma once
// A routine is a coroutine with an owner: timed work written as straight-line
// code. It runs on the main thread, is stepped once a frame by the
// `RoutineScheduler`, and ends when its owning component is destroyed or its
// object deactivated. An exception that escapes a step is logged and ends only
// that routine.
//
//   Routine Card::Blink() {
//     for (int i = 0; i < 3; ++i) {
//       frame_->SetActive(i % 2 == 0);
//       co_await Seconds(0.2f);
//     }
//   }
//
// Parameters are taken by value, and a routine is never a capturing lambda:
// both would dangle once the caller returns. Name a capturing lambda before
// awaiting on it: g++ 12 destroys a lambda written inside a co_await
// expression twice, so its captured strings are freed twice.
//
//   auto loaded = [name] { return Ready(name); };
//   co_await Until(loaded);
#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { Ready, NextFrame, EndOfFrame, GameTime, RealTime, Condition, Child };
  Kind kind = Kind::Ready;
  double until = 0;                 // seconds on the game or real clock
  std::function<bool()> condition;  // Condition: resumes once it returns true
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> parent;  // the routine that awaits this one
    std::coroutine_handle<promise_type> child;   // the routine this one awaits
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ToParent {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
          auto parent = self.promise().parent;
          if (!parent) return std::noop_coroutine();
          parent.promise().child = {};
          return parent;
        }
        void await_resume() noexcept {}
      };
      return ToParent{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // True when there is nothing to run: empty, finished or failed.
  bool Done() const { return !handle_ || handle_.done(); }
  bool Empty() const { return !handle_; }

  // Awaiting a routine runs it as a nested step of the awaiting one: each of
  // its waits is the parent's wait, and the parent goes on in the same step
  // once it ends. Its exception is rethrown in the parent.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

  // For the scheduler: the coroutine frame, which stays owned by this value.
  Handle Raw() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Awaitables. Each suspends the routine until its condition holds at a step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {RoutineWait::Kind::NextFrame}; }
  void await_resume() const noexcept {}
};

// Resumes after this frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {RoutineWait::Kind::EndOfFrame}; }
  void await_resume() const noexcept {}
};

// Seconds of game time, which the time scale slows or stops.
struct Seconds {
  explicit Seconds(double seconds) : seconds(seconds) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Seconds of real time, unaffected by the time scale.
struct RealSeconds {
  explicit RealSeconds(double seconds) : seconds(seconds) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Until the condition holds; it is tested once a frame, and not at once.
struct Until {
  // A named condition only (see the note at the top): a lambda written in
  // place does not compile.
  template <class F>
  explicit Until(F& condition) : condition(condition) {}
  template <class F>
  explicit Until(const F& condition) : condition(condition) {}
  template <class F>
  explicit Until(const F&& condition) = delete;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = {RoutineWait::Kind::Condition, 0, std::move(condition)};
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
