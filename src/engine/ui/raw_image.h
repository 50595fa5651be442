#pragma once
// A picture shown whole and stretched to its rectangle, never nine-sliced:
// downloaded banners and photos. Otherwise an Image. In a layout:
//   <raw-image name="banner" sprite="ui/banner_placeholder"/>
#include "engine/ui/image.h"

namespace engine {

class RawImage : public Image {
 public:
  QC_COMPONENT(RawImage)
  RawImage() { SetMode(Mode::Simple); }
};

}  // namespace engine
