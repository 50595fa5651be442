#pragma once
// A row of dots under a PageView, one a page, the current one lit. It
// follows the view by itself: pages added or removed add or hide dots.
// The view is found by name among the nodes around the dots (the nearest
// ancestor's descendants first). Element <dots pages="NAME"/>, with the
// theme's ui/dot_on and ui/dot_off unless on="..." and off="..." say
// otherwise; the element's row spaces the dots.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {

class PageView;

class PageDots : public Component {
 public:
  QC_COMPONENT(PageDots)

  const std::string& PagesName() const { return pages_name_; }
  void SetPagesName(std::string name);
  // For dots built in code.
  void SetPageView(PageView& view);
  // Pictures by asset path.
  void SetPictures(std::string on, std::string off);
  void SetDotSize(Vec2 size) { dot_size_ = size; }
  // Brings the dots up to date now; they also follow every frame.
  void Follow();

  // Fields "pages", "on", "off", "dot".
  void Bind(Binder& binder) override;

 protected:
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  PageView* FindView();

  // Links to the followed view; a copy finds its own.
  struct Links {
    Links() = default;
    Links(const Links&) {}
    Links& operator=(const Links&) { return *this; }
    Handle<PageView> view;
    int shown_page = -1, shown_count = -1;
    bool reported_missing = false;
  };
  Links links_;
  std::string pages_name_;
  std::string on_picture_ = "ui/dot_on";
  std::string off_picture_ = "ui/dot_off";
  Vec2 dot_size_{24, 24};
};

}  // namespace engine
