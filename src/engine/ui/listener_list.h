#pragma once
// Listeners of a widget's event, called in the order they were added. A
// listener may add or remove listeners while it is called. A copy starts
// empty: a cloned widget's listeners belong to whoever adds them to it.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerList() = default;
  ListenerList(const ListenerList&) {}
  ListenerList& operator=(const ListenerList&) { return *this; }

  // Returns an id for Remove.
  int Add(Listener listener) {
    entries_.push_back({next_id_, std::move(listener)});
    return next_id_++;
  }
  void Remove(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  }
  void Call(Args... args) const {
    auto entries = entries_;
    for (auto& entry : entries) entry.call(args...);
  }

 private:
  struct Entry {
    int id;
    Listener call;
  };
  std::vector<Entry> entries_;
  int next_id_ = 1;
};

}  // namespace engine
