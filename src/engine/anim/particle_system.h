#pragma once
// Sparks, puffs and flashes: a small emitter drawn in the node's space.
// Particles are emitted at the node's origin in a cone around `direction`,
// fall by `gravity`, and grow and fade from their start to their end size
// and colour over their lifetime. One play lasts `duration` seconds (and
// starts again when looped); particles already out live on after it.
// Randomness is seeded per system, so a restart repeats exactly.
//
// Units are the node's (world units for an effect in the world); times in
// seconds; angles in degrees counter-clockwise, but the start rotation in
// radians clockwise, so atan2(-y, x) of a direction turns a picture drawn
// pointing right to face along it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class ParticleSystem : public Graphic {
 public:
  QC_COMPONENT(ParticleSystem)
  struct Settings {
    float duration = 1;
    bool loop = false;
    bool play_on_activation = true;
    float rate = 10;  // particles a second while playing
    int burst = 0;    // particles at the start of every play
    int max_particles = 200;
    float lifetime = 1;
    float speed = 1;
    float direction = 90;  // degrees
    float spread = 30;     // degrees either side of the direction
    float gravity = 0;     // units a second a second, downwards
    float start_size = 0.2f, end_size = 0.2f;
    Color start_color, end_color = Color::Clear();
    float start_rotation = 0;  // radians, clockwise
    std::string picture;       // asset path; none draws flat squares
    uint32_t seed = 1;
  };
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    float rotation = 0;  // radians, clockwise
  };

  ParticleSystem() { raycast_target_ = false; }
  // An effect's system: the node's own, or else its first child's (an
  // effect may keep its system one level down); null when neither has one.
  static ParticleSystem* Find(Node& node);
  Settings& GetSettings() { return settings_; }
  float Duration() const { return settings_.duration; }
  void SetStartRotation(float radians) { settings_.start_rotation = radians; }

  void Play();
  // Stops emitting; what is out lives on.
  void Stop();
  // Clears and plays from 0 again, on this node and every system below it.
  void Restart();
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_; }
  // Playing, or particles still out.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  float Time() const { return time_; }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Plays `seconds` on; the frame's update calls it with the frame time.
  void Simulate(float seconds);

  void Draw(DrawList& list, const Affine& world, Color tint) override;
  void Bind(Binder& binder) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Emit(int count);
  float Random();  // 0..1

  Settings settings_;
  std::vector<Particle> particles_;
  float time_ = 0;
  int emitted_ = 0;  // by the rate in this play
  bool playing_ = false;
  bool burst_done_ = false;
  uint32_t random_state_ = 1;
};

}  // namespace engine
