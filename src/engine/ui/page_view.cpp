/*
 * Shows one page at a time by sliding a strip of equally wide pages behind the viewport: page n is
 * in view when the content's x is -n times the page width. Dragging moves the strip directly, and
 * letting go picks a page and hands over to GoToPage, which sets up a slide that LateUpdate
 * carries out. LateUpdate also measures the drag speed and lays the pages out again when their
 * number or width has changed.
 */
#include "engine/ui/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/scroll_motion.h"

namespace engine {

namespace {
constexpr float kVelocityBlend = 10;  // how quickly the drag speed follows the finger, per second
}  // namespace

void PageView::SetParts(Node& viewport, Node& content) {
  parts_.viewport = &viewport;
  parts_.content = &content;
  // No page count is -1, so the next LateUpdate or GoToPage lays the pages out.
  laid_count_ = -1;
}

bool PageView::Resolve() const {
  // Known parts are reused; otherwise they are looked up from the node, which must exist before
  // GetNode is called.
  return parts_.viewport && parts_.content ? true : HasNode() && parts_.Find(GetNode());
}

Node* PageView::Viewport() const { return Resolve() ? parts_.viewport.Get() : nullptr; }
Node* PageView::Content() const { return Resolve() ? parts_.content.Get() : nullptr; }

void PageView::Bind(Binder&) {
  // A clone: find the parts of this copy and lay its pages out.
  parts_ = {};
  laid_count_ = -1;
  Resolve();
}

std::vector<Node*> PageView::Pages() const {
  std::vector<Node*> pages;
  if (!Resolve()) return pages;
  // Page numbers count only these children, so an inactive child shifts the numbers of those after
  // it.
  for (const auto& child : parts_.content->Children())
    if (child->ActiveSelf() && !child->DestroyPending()) pages.push_back(child.get());
  return pages;
}

int PageView::PageCount() const { return static_cast<int>(Pages().size()); }

float PageView::PageWidth() const { return Resolve() ? parts_.viewport->Size().x : 0; }

float PageView::ContentX() const { return parts_.content->AnchoredPosition().x; }

void PageView::SetContentX(float x) {
  // Sliding moves the content only; the pages keep their sizes.
  parts_.content->Layout().anchored_position.x = x;
}

void PageView::Relayout() {
  if (!Resolve()) return;
  auto pages = Pages();
  Vec2 view = parts_.viewport->Size();
  Node& content = *parts_.content;
  RectLayout& layout = content.Layout();
  // Pinned by its top left corner, the content shows page 0 at x = 0 and later pages at negative
  // x.
  layout.anchor_min = layout.anchor_max = layout.pivot = {0, 1};
  layout.size_delta = {view.x * static_cast<float>(pages.size()), view.y};
  layout.anchored_position.y = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    LayoutPass::Place(*pages[i], Axis::kHorizontal, view.x * static_cast<float>(i), view.x);
    LayoutPass::Place(*pages[i], Axis::kVertical, 0, view.y);
  }
  // With page 3 showing and only two pages left, this gives page 1. The inner max keeps the upper
  // bound at 0 when there are no pages, since std::clamp needs an ordered range.
  page_ = std::clamp(page_, 0, std::max(0, static_cast<int>(pages.size()) - 1));
  sliding_ = false;
  SetContentX(-view.x * static_cast<float>(page_));
  last_x_ = ContentX();
  laid_width_ = view.x;
  laid_count_ = static_cast<int>(pages.size());
  // What is inside the pages lays out again at their new size.
  LayoutPass::MarkDirty();
}

void PageView::GoToPage(int page, bool animate) {
  int count = PageCount();
  if (count == 0) return;
  // Must come before the target is worked out and the slide set up, because Relayout ends any
  // slide and moves the content.
  if (laid_count_ != count || laid_width_ != PageWidth()) Relayout();
  page = std::clamp(page, 0, count - 1);
  bool changed = page != page_;
  page_ = page;
  float target = -PageWidth() * static_cast<float>(page);
  if (animate && slide_seconds_ > 0 && ContentX() != target) {
    sliding_ = true;
    slide_from_ = ContentX();
    slide_to_ = target;
    slide_elapsed_ = 0;
  } else {
    sliding_ = false;
    SetContentX(target);
  }
  // Called last, so listeners already see the new page and may call GoToPage themselves.
  if (changed) listeners_.Call(page_);
}

int PageView::AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
void PageView::RemoveListener(int id) { listeners_.Remove(id); }

void PageView::OnBeginDrag(const PointerEvent& event) {
  if (!Resolve()) return;
  Affine matrix = parts_.viewport->WorldMatrix();
  // A viewport scaled to nothing has no inverse matrix; the drag then does not begin, and its
  // later events are ignored.
  if (matrix.Determinant() == 0) return;
  dragging_ = true;
  sliding_ = false;
  drag_pointer_ = event.pointer;
  // From where the finger went down, so that the page stays under it.
  drag_start_pointer_ = matrix.Inverse().Apply(event.press_world).x;
  drag_start_x_ = last_x_ = ContentX();
  velocity_ = 0;
}

void PageView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || event.pointer != drag_pointer_ || !Resolve()) return;
  Affine matrix = parts_.viewport->WorldMatrix();
  if (matrix.Determinant() == 0) return;
  float x = drag_start_x_ + matrix.Inverse().Apply(event.world).x - drag_start_pointer_;
  // Past the first or last page the content follows less and less.
  float width = PageWidth();
  // With three pages 800 wide, x runs freely from 0 down to -1600.
  float first = 0, last = -width * static_cast<float>(std::max(0, PageCount() - 1));
  if (x > first) x = first + scroll_motion::RubberBand(x - first, width);
  if (x < last) x = last + scroll_motion::RubberBand(x - last, width);
  SetContentX(x);
}

void PageView::OnEndDrag(const PointerEvent& event) {
  if (!dragging_ || event.pointer != drag_pointer_) return;
  dragging_ = false;
  float moved = ContentX() - drag_start_x_;  // negative: towards the next page
  int target = page_;
  // Speed is tested first, so a flick counts however short it is. Otherwise, at a width of 800 and
  // a threshold of 0.25, a drag of 200 units turns the page and one of 150 slides back. One drag
  // turns one page at most, and GoToPage clamps at the ends.
  if (std::fabs(velocity_) >= flick_speed_)
    target += velocity_ < 0 ? 1 : -1;
  else if (std::fabs(moved) >= swipe_threshold_ * PageWidth())
    target += moved < 0 ? 1 : -1;
  GoToPage(target);
}

void PageView::OnEnable() {
  if (Resolve()) Relayout();
}

void PageView::LateUpdate() {
  if (!Resolve()) return;
  if (laid_count_ != PageCount() || laid_width_ != PageWidth()) Relayout();
  float dt = Clock::Current().UnscaledDeltaTime();
  if (dragging_ && dt > 0) {
    // Blending evens out jumps between frames: at 60 frames a second each new reading counts for a
    // sixth, and a frame of 0.1 seconds or longer replaces the old speed altogether.
    velocity_ = Lerp(velocity_, (ContentX() - last_x_) / dt, std::min(1.0f, dt * kVelocityBlend));
  } else if (sliding_) {
    slide_elapsed_ += dt;
    float t = std::min(1.0f, slide_elapsed_ / slide_seconds_);
    // Fast at first, then slowing: halfway through the time, 0.75 of the way is done.
    float eased = 1 - (1 - t) * (1 - t);  // out-quad
    SetContentX(Lerp(slide_from_, slide_to_, eased));
    if (t >= 1) sliding_ = false;
  }
  // Recorded after any slide step, so that the next speed reading covers one frame's movement.
  last_x_ = ContentX();
}

void PageView::OnDisable() {
  dragging_ = false;
  // LateUpdate will not finish the slide while disabled, so the content jumps to its end instead
  // of resting between two pages.
  if (sliding_ && Resolve()) SetContentX(slide_to_);
  sliding_ = false;
}

}  // namespace engine
