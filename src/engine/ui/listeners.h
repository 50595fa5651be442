#pragma once
// The change, submit and end-of-edit listeners of a widget. They run in the
// order they were added; a listener may add or remove listeners (itself
// included) while they run, and removed ones are not called again. A copy of
// the owner (a cloned widget) starts without listeners: they belong to the
// code that added them, not to the layout.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;

  Listeners() = default;
  Listeners(const Listeners&) {}
  Listeners& operator=(const Listeners&) { return *this; }

  // Returns an id for Remove.
  int Add(Listener listener) {
    entries_.push_back(std::make_shared<Entry>(Entry{next_id_, std::move(listener)}));
    return next_id_++;
  }
  void Remove(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if ((*it)->id == id) {
        (*it)->call = nullptr;
        entries_.erase(it);
        return;
      }
  }
  void Clear() {
    for (auto& entry : entries_) entry->call = nullptr;
    entries_.clear();
  }
  bool Empty() const { return entries_.empty(); }

  // Exceptions pass to the caller, which is where the change came from.
  void Fire(const Args&... args) const {
    auto snapshot = entries_;
    for (auto& entry : snapshot)
      if (entry->call) entry->call(args...);
  }

 private:
  struct Entry {
    int id;
    Listener call;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int next_id_ = 1;
};

}  // namespace engine
