#pragma once
// Registers skeletons, particles, lines, sticks and key bindings: their
// components (for layouts and clones) and their layout elements.
//
//   <skeleton rig="rigs/heroes/zido" skin="zido" animation="idle" loop="true"
//             time="0" time-scale="1" units="0.01" mirror="false" color="#FFFFFF"/>
//   <skeleton-graphic .../>   the same inside a layout; units default to 1
//   <stick keys="wasd" base="ui/stick_base" knob="ui/stick_knob" knob-size="150" radius="0"/>
//   <button key="Space"/>     (read by the button element itself)
// Particles and lines are components: <component type="ParticleSystem" .../>,
// <component type="LineRenderer" width="0.1"/>.
namespace engine {

class LayoutLoader;
class ComponentRegistry;

void RegisterAnimationRuntime(LayoutLoader& loader, ComponentRegistry& registry);

}  // namespace engine
