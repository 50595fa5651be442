/*
 * Turns layout XML into physics components. RegisterPhysics makes the component types known and
 * ties each tag to a builder, which adds a component to the element's node, gives it a shape and
 * then reads the shared collider attributes. A body element calls the box or circle builder on its
 * own node, so body and collider attributes share one tag.
 */
#include "engine/physics/physics_elements.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/parse.h"

namespace engine {
namespace {

void ReadCollider(ElementContext& context, Collider& collider) {
  collider.SetOffset(context.Pair("offset", {}));
  collider.SetTrigger(context.Flag("trigger", false));
  collider.SetOneWay(context.Flag("one-way", false));
  collider.SetFriction(context.Number("friction", 0));
}

void AddBox(ElementContext& context) {
  // A node without a rect counts as size zero, which leaves the box at its default of 1 by 1.
  Vec2 size = context.GetNode().HasRect() ? context.GetNode().Size() : Vec2{};
  auto& box = context.GetNode().AddComponent<BoxCollider>();
  // Both sides must be positive: a size of 3 by 0 is not taken over, and the box stays 1 by 1.
  if (size.x > 0 && size.y > 0) box.SetSize(size);
  ReadCollider(context, box);
}

void AddCircle(ElementContext& context) {
  auto& circle = context.GetNode().AddComponent<CircleCollider>();
  circle.SetRadius(context.Number("radius", 0.5f));
  if (circle.Radius() <= 0) context.Fail("a circle's radius must be positive");
  ReadCollider(context, circle);
}

void AddPolygon(ElementContext& context) {
  auto parsed = parse::Points(context.Text("points"));
  if (!parsed) context.Fail("points=\"" + context.Text("points") + "\" is not a list of x y pairs");
  std::vector<Vec2> points = std::move(*parsed);
  // Fewer than 3 points enclose no area, and the physics world would cut an outline down to
  // Box2D's vertex limit, so the count is checked before the component is made.
  if (points.size() < 3 || points.size() > 8) context.Fail("a polygon has 3 to 8 points");
  auto& polygon = context.GetNode().AddComponent<PolygonCollider>();
  polygon.SetPoints(std::move(points));
  ReadCollider(context, polygon);
}

}  // namespace

void RegisterPhysics(LayoutLoader& loader, ComponentRegistry& registry) {
  registry.Add<RigidBody>();
  registry.Add<BoxCollider>();
  registry.Add<CircleCollider>();
  registry.Add<PolygonCollider>();

  loader.AddElement("body", [](ElementContext& context) {
    auto& body = context.GetNode().AddComponent<RigidBody>();
    std::string type = context.Text("type", "dynamic");
    if (type == "static")
      body.SetType(RigidBody::Type::Static);
    else if (type == "kinematic")
      body.SetType(RigidBody::Type::Kinematic);
    else if (type != "dynamic")
      context.Fail("type=\"" + type + "\" is not dynamic, kinematic or static");
    body.SetMass(context.Number("mass", 1));
    body.SetGravityScale(context.Number("gravity", 1));
    body.SetFreezeRotation(context.Flag("freeze-rotation", false));
    body.SetNeverSleep(context.Flag("never-sleep", false));
    body.SetInterpolates(context.Flag("interpolate", true));
    // A body without this attribute still gets a box; "none" leaves its shape to colliders on
    // child nodes.
    std::string collider = context.Text("collider", "box");
    if (collider == "box")
      AddBox(context);
    else if (collider == "circle")
      AddCircle(context);
    else if (collider != "none")
      context.Fail("collider=\"" + collider + "\" is not box, circle or none");
  });
  loader.AddElement("box", AddBox);
  loader.AddElement("circle", AddCircle);
  loader.AddElement("polygon", AddPolygon);
}

}  // namespace engine
