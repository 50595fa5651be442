#pragma once
// Registers skeletons, particles, sticks and key bindings: their
// components (for layouts and clones) and their layout elements.
//
//   <skeleton rig="rigs/heroes/zido" skin="classic" animation="idle" loop="true"
//             time="0" time-scale="1" units="0.01" mirror="false" color="#FFFFFF"/>
//   <skeleton-graphic .../>   the same inside a layout; units default to 1
//   <stick keys="wasd" base="ui/stick_base" knob="ui/stick_knob" knob-size="150" radius="0"/>
//   <button key="Space"/>     (read by the button element itself)
// Particles are a component: <component type="ParticleSystem" duration="0.5" .../>.
namespace engine {

class LayoutLoader;
class ComponentRegistry;

void RegisterAnimationRuntime(LayoutLoader& loader, ComponentRegistry& registry);

}  // namespace engine
