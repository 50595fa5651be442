#pragma once
// Pages side by side, one filling the viewport at a time: a swipe past a
// share of the page's width, or a quick flick, moves to the next or previous
// page, anything less springs back; `GoToPage` slides there. The pages are
// the active children of "content" (inside "viewport", which clips); they
// are sized to the viewport again whenever its width or the number of pages
// changes, or on `Relayout`. Element <pages>; its child elements are the pages.
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/view_parts.h"

namespace engine {

class PageView : public Component, public PointerTarget {
 public:
  QC_COMPONENT(PageView)
  using Listener = std::function<void(int page)>;

  int CurrentPage() const { return page_; }
  int PageCount() const;
  // Clamped to the pages there are; slides over `SlideSeconds` unless `animate` is false.
  void GoToPage(int page, bool animate = true);
  // Sizes and places the pages now, and keeps the current one in view.
  void Relayout();

  // Share of the page's width a drag must pass to turn the page (0-1).
  void SetSwipeThreshold(float share) { swipe_threshold_ = share; }
  // Speed, in units a second, at which a flick turns the page however short.
  void SetFlickSpeed(float speed) { flick_speed_ = speed; }
  float SlideSeconds() const { return slide_seconds_; }
  void SetSlideSeconds(float seconds) { slide_seconds_ = seconds; }
  bool Sliding() const { return sliding_; }

  // Called when the current page changes, as the slide begins. Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  // For views built in code; a loaded or cloned view finds its parts itself.
  void SetParts(Node& viewport, Node& content);
  Node* Viewport() const;
  Node* Content() const;

  uint32_t PointerKinds() const override { return kBeginDrag | kDrag | kEndDrag; }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;

  void Bind(Binder& binder) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool Resolve() const;
  std::vector<Node*> Pages() const;
  float PageWidth() const;
  float ContentX() const;
  void SetContentX(float x);

  mutable ViewParts parts_;
  ListenerList<int> listeners_;
  float laid_width_ = -1;  // what the pages were last sized for
  int laid_count_ = -1;
  int page_ = 0;
  float swipe_threshold_ = 0.25f;
  float flick_speed_ = 600;
  float slide_seconds_ = 0.3f;
  bool dragging_ = false;
  int drag_pointer_ = -1;
  float drag_start_pointer_ = 0, drag_start_x_ = 0;
  float velocity_ = 0, last_x_ = 0;
  bool sliding_ = false;
  float slide_from_ = 0, slide_to_ = 0, slide_elapsed_ = 0;
};

}  // namespace engine
