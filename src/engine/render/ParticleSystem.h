#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

// A short burst of small pictures (stars) flying out from the object's position and fading.
// Directions, speeds and lifetimes come from the system's own random sequence (seeded by
// randomSeed), so bursts are the same on every run and do not disturb the game's random
// numbers. Particles stay where they were emitted when the object moves afterwards.
class ParticleSystem : public RendererComponent {
 public:
  struct Particle {
    Vector3 position;
    Vector2 velocity;  // world units per second
    float age = 0, lifetime = 1;
    float size = 1;                // world units at birth
    float rotation = 0, spin = 0;  // degrees, degrees per second
  };

  const Sprite* sprite = nullptr;  // drawn for every particle; a small square without one
  int burstCount = 12;
  float lifetime = 0.9f;        // seconds
  float lifetimeRandom = 0.3f;  // each lifetime varies by up to this fraction
  float speedMin = 4, speedMax = 10;
  float startSize = 1.2f;
  float endSize = 0.4f;  // fraction of the start size at the end of a life
  Color startColor = Color::white();
  float damping = 1.5f;  // per second: how fast particles slow down
  float gravity = 0;     // world units per second squared, pulling towards -y
  float spinMax = 180;   // degrees per second, either way
  uint32_t randomSeed = 1;
  bool playOnAwake = false;

  // Emits a new burst at the object's position (earlier particles keep flying).
  void Play();
  // Removes every particle at once.
  void Stop();
  // From Play until the last particle of the burst has faded.
  bool isPlaying() const { return !particles_.empty(); }
  std::span<const Particle> particles() const { return particles_; }
  // 1 at birth to 0 at the end of its life.
  static float Remaining(const Particle& p) { return p.lifetime > 0 ? 1 - p.age / p.lifetime : 0; }

  void Render(const WorldView& view, Renderer& renderer) override;

 protected:
  // Reserves the particle storage, plays when playOnAwake.
  void Awake() override;
  // Moves and ages the particles by the frame's game time.
  void Update() override;
  // A hidden system forgets its particles.
  void OnDisable() override;

 private:
  float NextRandom();  // uniform in [0, 1)

  std::vector<Particle> particles_;
  uint32_t state_ = 0;
  bool seeded_ = false;
};
