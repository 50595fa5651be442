#pragma once
// The sorting order of a graphic drawn in the world. World graphics of every
// scene are drawn together, lowest order first and in hierarchy order among
// equals, so a hero's parts can sit above or below a platform wherever they
// are in the tree. Graphics without one have order 0.
namespace engine {

class WorldOrder {
 public:
  virtual ~WorldOrder() = default;
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }

 private:
  int sorting_order_ = 0;
};

}  // namespace engine
