/*
 * Keeps at least one child node per page of the followed view and gives each shown one the lit or
 * unlit picture. Enabling and each late update run the same pass, which ends early while the page
 * count and current page match those last shown.
 */
#include "engine/ui/page_dots.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/ui/image.h"
#include "engine/ui/page_view.h"

namespace engine {

void PageDots::SetPagesName(std::string name) {
  pages_name_ = std::move(name);
  links_ = Links();
}

void PageDots::SetPageView(PageView& view) {
  links_ = Links();
  links_.view = &view;
}

void PageDots::SetPictures(std::string on, std::string off) {
  on_picture_ = std::move(on);
  off_picture_ = std::move(off);
  // No page is numbered -1, so the next Follow gets past its early return and sets the sprites
  // again.
  links_.shown_page = -1;
}

void PageDots::Bind(Binder& binder) {
  binder.Field("pages", pages_name_).Field("on", on_picture_).Field("off", off_picture_);
  binder.Field("dot", dot_size_);
  links_ = Links();
}

PageView* PageDots::FindView() {
  if (links_.view) return links_.view.Get();
  if (pages_name_.empty()) return nullptr;
  for (Node* at = GetNode().Parent(); at; at = at->Parent()) {
    Node* found = at->FindDescendant(pages_name_);
    // A node of that name without a PageView does not end the search; it goes on one ancestor
    // further up.
    if (auto* view = found ? found->GetComponent<PageView>() : nullptr) {
      links_.view = view;
      return view;
    }
  }
  // Follow runs every frame, so the flag keeps the error from being logged each time.
  if (!links_.reported_missing) {
    links_.reported_missing = true;
    Log::Error("PageDots", "{}: no pages named '{}' around the dots", GetNode().Origin(), pages_name_);
  }
  return nullptr;
}

void PageDots::Follow() {
  PageView* view = FindView();
  if (!view) return;
  int count = view->PageCount(), page = view->CurrentPage();
  if (count == links_.shown_count && page == links_.shown_page) return;
  Node& row = GetNode();
  // Dots are added but not removed: going from 5 pages to 3 hides the last two, and going back
  // shows them again.
  while (static_cast<int>(row.ChildCount()) < count) {
    Node& dot = row.AddChild("dot");
    dot.SetSize(dot_size_);
    dot.AddComponent<Image>().SetRaycastTarget(false);
  }
  for (size_t i = 0; i < row.ChildCount(); ++i) {
    Node& dot = row.Child(i);
    bool shown = static_cast<int>(i) < count;
    dot.SetActive(shown);
    if (!shown) continue;
    if (auto* image = dot.GetComponent<Image>())
      image->SetSprite(static_cast<int>(i) == page ? on_picture_ : off_picture_);
  }
  links_.shown_count = count;
  links_.shown_page = page;
}

}  // namespace engine
