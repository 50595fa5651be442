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
  links_.viewport = &viewport;
  links_.content = &content;
  links_.laid_count = -1;
}

bool PageView::Resolve() const {
  if (links_.viewport && links_.content) return true;
  if (!HasNode()) return false;
  Node& node = GetNode();
  Node* viewport = node.Find("viewport");
  if (!viewport) viewport = &node;
  Node* content = viewport->Find("content");
  if (!content) return false;
  links_.viewport = viewport;
  links_.content = content;
  links_.laid_count = -1;
  return true;
}

Node* PageView::Viewport() const { return Resolve() ? links_.viewport.Get() : nullptr; }
Node* PageView::Content() const { return Resolve() ? links_.content.Get() : nullptr; }

void PageView::Bind(Binder&) {
  links_ = Links();
  Resolve();
}

std::vector<Node*> PageView::Pages() const {
  std::vector<Node*> pages;
  if (!Resolve()) return pages;
  for (const auto& child : links_.content->Children())
    if (child->ActiveSelf() && !child->DestroyPending()) pages.push_back(child.get());
  return pages;
}

int PageView::PageCount() const { return static_cast<int>(Pages().size()); }

float PageView::PageWidth() const { return Resolve() ? links_.viewport->Size().x : 0; }

float PageView::ContentX() const { return links_.content->AnchoredPosition().x; }

void PageView::SetContentX(float x) {
  // Sliding moves the content only; the pages keep their sizes.
  links_.content->Layout().anchored_position.x = x;
}

void PageView::Relayout() {
  if (!Resolve()) return;
  auto pages = Pages();
  Vec2 view = links_.viewport->Size();
  Node& content = *links_.content;
  RectLayout& layout = content.Layout();
  layout.anchor_min = layout.anchor_max = layout.pivot = {0, 1};
  layout.size_delta = {view.x * static_cast<float>(pages.size()), view.y};
  layout.anchored_position.y = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    LayoutPass::Place(*pages[i], Axis::kHorizontal, view.x * static_cast<float>(i), view.x);
    LayoutPass::Place(*pages[i], Axis::kVertical, 0, view.y);
  }
  page_ = std::clamp(page_, 0, std::max(0, static_cast<int>(pages.size()) - 1));
  sliding_ = false;
  SetContentX(-view.x * static_cast<float>(page_));
  last_x_ = ContentX();
  links_.laid_width = view.x;
  links_.laid_count = static_cast<int>(pages.size());
  // What is inside the pages lays out again at their new size.
  LayoutPass::MarkDirty();
}

void PageView::GoToPage(int page, bool animate) {
  int count = PageCount();
  if (count == 0) return;
  if (links_.laid_count != count || links_.laid_width != PageWidth()) Relayout();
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
  if (!changed) return;
  auto listeners = links_.listeners;  // a listener may add or remove listeners
  for (auto& entry : listeners) entry.call(page_);
}

int PageView::AddListener(Listener listener) {
  int id = links_.next_id++;
  links_.listeners.push_back({id, std::move(listener)});
  return id;
}

void PageView::RemoveListener(int id) {
  std::erase_if(links_.listeners, [id](const Links::Entry& entry) { return entry.id == id; });
}

void PageView::OnBeginDrag(const PointerEvent& event) {
  if (!Resolve()) return;
  Affine matrix = links_.viewport->WorldMatrix();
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
  Affine matrix = links_.viewport->WorldMatrix();
  if (matrix.Determinant() == 0) return;
  float x = drag_start_x_ + matrix.Inverse().Apply(event.world).x - drag_start_pointer_;
  // Past the first or last page the content follows less and less.
  float width = PageWidth();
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
  if (links_.laid_count != PageCount() || links_.laid_width != PageWidth()) Relayout();
  float dt = Clock::Current().UnscaledDeltaTime();
  if (dragging_ && dt > 0) {
    velocity_ = Lerp(velocity_, (ContentX() - last_x_) / dt, std::min(1.0f, dt * kVelocityBlend));
  } else if (sliding_) {
    slide_elapsed_ += dt;
    float t = std::min(1.0f, slide_elapsed_ / slide_seconds_);
    float eased = 1 - (1 - t) * (1 - t);  // out-quad
    SetContentX(Lerp(slide_from_, slide_to_, eased));
    if (t >= 1) sliding_ = false;
  }
  last_x_ = ContentX();
}

void PageView::OnDisable() {
  dragging_ = false;
  if (sliding_ && Resolve()) SetContentX(slide_to_);
  sliding_ = false;
}

}  // namespace engine
