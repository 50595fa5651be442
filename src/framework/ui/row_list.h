#pragma once
// The rows of a list, made from one template row and filled from a list of
// items: `Bind(items, fill)` calls `fill(row, item, index)` for each item
// it shows and hides the rows beyond them. Before a row is filled its
// buttons lose the click listeners of its last item, so a reused row never
// runs an old action. Asking for a row past those shown gives nullptr.
//
// Policies: capped shows at most `cap` items (the first ones); growing
// makes rows as needed and keeps them; fixed uses the container's own
// children and makes none; rebuilt makes every row anew at each Bind; ring
// keeps the newest `cap` items, and Append moves the oldest row to the end
// (a chat).
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/handle.h"

namespace engine {
class Node;
}

namespace framework {

class RowList {
 public:
  enum class Policy { Capped, Growing, Fixed, Rebuilt, Ring };
  using Fill = std::function<void(engine::Node& row, size_t index)>;

  // `row_template` is hidden and kept as the pattern (unused by fixed lists,
  // whose rows are the container's other children). `cap` counts items for
  // the capped and ring policies.
  RowList(engine::Node& container, engine::Node* row_template, Policy policy, size_t cap = 0);

  template <typename Item, typename F>
  void Bind(const std::vector<Item>& items, F fill) {
    size_t first = policy_ == Policy::Ring && items.size() > cap_ ? items.size() - cap_ : 0;
    BindCount(items.size() - first,
              [&](engine::Node& row, size_t index) { fill(row, items[first + index], first + index); });
  }
  void BindCount(size_t count, const Fill& fill);
  // Ring lists: one more item at the end.
  template <typename Item, typename F>
  void Append(const Item& item, F fill) {
    AppendOne([&](engine::Node& row, size_t index) { fill(row, item, index); });
  }

  size_t Shown() const { return shown_; }
  // The row showing item `index` (counted among those shown), or nullptr.
  engine::Node* Row(size_t index) const;

 private:
  engine::Node& MakeRow();
  void Prepare(engine::Node& row);
  void AppendOne(const Fill& fill);

  engine::Handle<engine::Node> container_, template_;
  std::vector<engine::Handle<engine::Node>> rows_;
  Policy policy_;
  size_t cap_;
  size_t shown_ = 0;
  size_t appended_ = 0;  // items a ring list has shown in all
};

}  // namespace framework
