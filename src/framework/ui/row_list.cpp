/*
 * Keeps a pool of row nodes and fills as many as the policy allows. BindCount drops dead rows,
 * limits the count, makes what is lacking, then fills or hides each row; AppendOne adds a single
 * item to a ring. The first shown_ entries of the pool are the visible ones, in display order.
 */
#include "framework/ui/row_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace framework {

RowList::RowList(engine::Node& container, engine::Node* row_template, Policy policy, size_t cap)
    : container_(&container), template_(row_template), policy_(policy), cap_(cap) {
  if ((policy == Policy::Capped || policy == Policy::Ring) && cap == 0)
    throw std::invalid_argument("a capped or ring list needs a cap above 0");
  if (policy != Policy::Fixed && !row_template) throw std::invalid_argument("this list needs a template row");
  if (row_template) row_template->SetActive(false);
  // A template passed to a fixed list is hidden and left out of its rows.
  if (policy == Policy::Fixed)
    for (const auto& child : container.Children())
      if (child.get() != row_template) rows_.emplace_back(child.get());
}

engine::Node& RowList::MakeRow() {
  engine::Node& row = engine::LayoutLoader::Clone(*template_, *container_);
  rows_.emplace_back(&row);
  return row;
}

void RowList::Prepare(engine::Node& row) {
  for (auto* button : row.GetComponentsInChildren<engine::Button>(true)) button->RemoveAllListeners();
  row.SetActive(true);
}

void RowList::BindCount(size_t count, const Fill& fill) {
  // Rows destroyed elsewhere leave empty handles, which must go before rows are counted or used.
  std::erase_if(rows_, [](const auto& row) { return !row; });
  if (policy_ == Policy::Rebuilt) {
    for (auto& row : rows_) row->DestroyNow();
    rows_.clear();
  }
  if (policy_ == Policy::Capped || policy_ == Policy::Ring) count = std::min(count, cap_);
  // With the count held to the existing rows, the loop below makes none, so a fixed list needs no
  // template.
  if (policy_ == Policy::Fixed) count = std::min(count, rows_.size());
  while (rows_.size() < count) MakeRow();
  shown_ = count;
  appended_ = count;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (i >= count) {
      rows_[i]->SetActive(false);
      continue;
    }
    Prepare(*rows_[i]);
    fill(*rows_[i], i);
  }
}

void RowList::AppendOne(const Fill& fill) {
  if (policy_ != Policy::Ring) throw std::logic_error("only a ring list appends");
  std::erase_if(rows_, [](const auto& row) { return !row; });
  engine::Node* row = nullptr;
  if (shown_ < cap_) {
    row = shown_ < rows_.size() ? rows_[shown_].Get() : &MakeRow();
    ++shown_;
  } else {
    // The oldest row becomes the newest.
    engine::Handle<engine::Node> oldest = rows_.front();
    // With cap 3 and rows A, B, C, the erase leaves B, C and A goes back in at index 2, giving B,
    // C, A.
    rows_.erase(rows_.begin());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(shown_ - 1), oldest);
    row = oldest.Get();
  }
  // The node moves last in the container too, so that the order on screen matches the pool.
  row->SetSiblingIndex(static_cast<int>(container_->ChildCount()) - 1);
  Prepare(*row);
  fill(*row, appended_++);
}

engine::Node* RowList::Row(size_t index) const {
  if (index >= shown_ || index >= rows_.size()) return nullptr;
  return rows_[index].Get();
}

}  // namespace framework
