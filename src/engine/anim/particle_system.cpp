/*
 * Simulates and draws a small particle emitter. Play resets the counters and the random state;
 * each Update then passes the frame time to Simulate, which ages, moves and removes the particles
 * that are out before it emits new ones. Draw only reads the particles, working out size and
 * colour from their age. Stopping ends the emission alone, so Simulate keeps moving what is left.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

// The state must never be 0, since xorshift would then return 0 forever; Play therefore replaces a
// zero seed with 1.
float ParticleSystem::Random() {
  // xorshift32: small, and the same on every machine.
  uint32_t x = random_state_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  random_state_ = x;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return (x >> 8) / static_cast<float>(1 << 24);
}

ParticleSystem* ParticleSystem::Find(Node& node) {
  if (auto* own = node.GetComponent<ParticleSystem>()) return own;
  return node.ChildCount() > 0 ? node.Child(0).GetComponent<ParticleSystem>() : nullptr;
}

// Does nothing during a play, which is why Restart and OnEnable clear playing_ first. Particles
// left from an earlier play are kept.
void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  emitted_ = 0;
  burst_done_ = false;
  random_state_ = settings_.seed ? settings_.seed : 1;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Restart() {
  for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>(true)) {
    system->Clear();
    system->playing_ = false;
    system->Play();
  }
}

void ParticleSystem::OnEnable() {
  if (settings_.play_on_activation) {
    Clear();
    playing_ = false;
    Play();
  }
}

void ParticleSystem::Update() { Simulate(Clock::Current().DeltaTime()); }

// Stops silently at max_particles. One random number is drawn per particle, so the sequence
// depends only on how many are emitted.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.max_particles; ++i) {
    // Random() * 2 - 1 lies between -1 and 1, so direction 90 with spread 30 gives angles from 60
    // to 120 degrees.
    float angle = (settings_.direction + (Random() * 2 - 1) * settings_.spread) * kRadians;
    Particle particle;
    particle.velocity = Vec2{std::cos(angle), std::sin(angle)} * settings_.speed;
    particle.lifetime = settings_.lifetime;
    particle.rotation = settings_.start_rotation;
    particles_.push_back(particle);
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Runs before the emission, so a new particle is first drawn at the origin with age 0, and the
  // room freed by expired ones counts towards the maximum.
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity.y -= settings_.gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Comes after the movement so that particles live on when the play is over.
  if (!playing_) return;
  if (!burst_done_) {
    Emit(settings_.burst);
    burst_done_ = true;
  }
  time_ += seconds;
  // Counted from the start of the play, so frame lengths do not add up errors.
  auto due = [&](float time) {
    // The total owed since the start of the pass: with rate 10, a time of 0.25 gives 2. The small
    // addition keeps a product such as 2.9999 from being rounded down to 2.
    return static_cast<int>(std::floor(settings_.rate * std::min(time, settings_.duration) + 1e-3f));
  };
  Emit(due(time_) - emitted_);
  // Set to the total owed even when the maximum cut the emission short, so refused particles are
  // not made up later.
  emitted_ = due(time_);
  if (time_ >= settings_.duration) {
    // The duration check keeps fmod from dividing by zero; a looping system of duration 0 ends
    // after its burst.
    if (settings_.loop && settings_.duration > 0) {
      // Carries the excess into the next pass: time 1.3 with duration 1 becomes 0.3, and at rate
      // 10 three particles follow at once. The burst of the new pass waits for the next Simulate.
      time_ = std::fmod(time_, settings_.duration);
      burst_done_ = false;
      emitted_ = 0;
      Emit(due(time_));
      emitted_ = due(time_);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::Draw(DrawList& list, const Affine& world, Color tint) {
  if (particles_.empty()) return;
  const Sprite* sprite = nullptr;
  if (!settings_.picture.empty() && Renderer::Exists())
    sprite = Renderer::Current().Sprites().Get(settings_.picture);
  Color base = color_ * tint;
  for (const Particle& particle : particles_) {
    // Runs from 0 at birth to just under 1, as Simulate removes a particle once its age reaches
    // its lifetime.
    float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    float half = Lerp(settings_.start_size, settings_.end_size, life) / 2;
    // Clockwise radians to the counter-clockwise degrees of a transform.
    Affine m = world * Affine::Compose(particle.position, -particle.rotation / kRadians, {1, 1});
    const Vec2 corners[4] = {
        list.ToPixels(m.Apply({-half, -half})),
        list.ToPixels(m.Apply({half, -half})),
        list.ToPixels(m.Apply({half, half})),
        list.ToPixels(m.Apply({-half, half})),
    };
    Color color = base * Mix(settings_.start_color, settings_.end_color, life);
    list.Quad(sprite ? sprite->texture : nullptr, corners, sprite ? sprite->uv : Rect{0, 0, 1, 1}, color);
  }
}

void ParticleSystem::Bind(Binder& binder) {
  binder.Field("duration", settings_.duration)
      .Field("loop", settings_.loop)
      .Field("play-on-activation", settings_.play_on_activation)
      .Field("rate", settings_.rate)
      .Field("burst", settings_.burst)
      .Field("max", settings_.max_particles)
      .Field("lifetime", settings_.lifetime)
      .Field("speed", settings_.speed)
      .Field("direction", settings_.direction)
      .Field("spread", settings_.spread)
      .Field("gravity", settings_.gravity)
      .Field("start-size", settings_.start_size)
      .Field("end-size", settings_.end_size)
      .Field("start-color", settings_.start_color)
      .Field("end-color", settings_.end_color)
      .Field("start-rotation", settings_.start_rotation)
      .Field("picture", settings_.picture);
  // Checked while binding, so a wrong path or range is reported with the layout instead of showing
  // up during play.
  if (!settings_.picture.empty() && !SpriteCache::Exists(settings_.picture))
    binder.Fail("picture '" + settings_.picture + "' does not exist");
  if (settings_.duration < 0 || settings_.lifetime <= 0 || settings_.max_particles < 0 ||
      settings_.burst < 0 || settings_.rate < 0)
    binder.Fail("duration, rate, burst and max cannot be negative, and lifetime must be above 0");
}

}  // namespace engine
