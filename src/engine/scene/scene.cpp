#include "engine/scene/scene.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Node>(name_)) {
  root_->scene_ = this;
  root_->Layout();  // a scene's root has a rectangle, so that layouts may anchor to it
}

Scene::~Scene() { Unload(); }

void Scene::Activate() {
  live_ = true;
  root_->UpdateActiveInHierarchy(true);
}

void Scene::Unload() {
  if (!root_) return;
  live_ = false;
  for (size_t i = root_->ChildCount(); i-- > 0;)
    if (i < root_->ChildCount()) root_->Child(i).DestroyNow();
  root_->UpdateActiveInHierarchy(false);
}

}  // namespace engine
