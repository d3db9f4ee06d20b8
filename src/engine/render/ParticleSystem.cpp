#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameTime.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
}

float ParticleSystem::NextRandom() {
  if (!seeded_) {
    state_ = randomSeed ? randomSeed : 0x9E3779B9u;
    seeded_ = true;
  }
  // xorshift32: tiny, and the same on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}

void ParticleSystem::Awake() {
  particles_.reserve(static_cast<size_t>(std::max(burstCount, 0)) * 2);
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  engine().RequestFrame();
  const Vector3 origin = transform().position();
  for (int i = 0; i < burstCount; ++i) {
    Particle p;
    p.position = origin;
    const float angle = NextRandom() * kTwoPi;
    const float speed = speedMin + (speedMax - speedMin) * NextRandom();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.lifetime = std::max(0.01f, lifetime * (1 - lifetimeRandom * NextRandom()));
    p.size = startSize * (0.75f + 0.5f * NextRandom());
    p.rotation = NextRandom() * 360;
    p.spin = (NextRandom() * 2 - 1) * spinMax;
    particles_.push_back(p);
  }
}

void ParticleSystem::Stop() { particles_.clear(); }

void ParticleSystem::OnDisable() { particles_.clear(); }

void ParticleSystem::Update() {
  const float dt = time().deltaTime;
  if (dt <= 0 || particles_.empty()) return;
  const float slow = std::exp(-damping * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity * slow;
    p.velocity.y -= gravity * dt;
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!particles_.empty()) engine().RequestFrame();  // frames on demand: still flying
}

void ParticleSystem::Render(const WorldView& view, Renderer& renderer) {
  for (const Particle& p : particles_) {
    const float left = Remaining(p);
    Vector2 screen;
    float ppu;
    if (left <= 0 || !view.Project(p.position, screen, ppu)) continue;
    const float size = p.size * (endSize + (1 - endSize) * left) * ppu;
    if (!view.OnScreen(screen, size)) continue;
    // Fades out over the second half of its life.
    const Color c = startColor.WithAlpha(startColor.a * std::min(1.0f, left * 2));
    if (sprite) {
      renderer.DrawSprite(*sprite, screen, {size, size}, p.rotation, c);
      continue;
    }
    const float h = size * 0.5f;
    const std::array<Vertex2D, 4> quad{{{{screen.x - h, screen.y - h}, c},
                                        {{screen.x + h, screen.y - h}, c},
                                        {{screen.x + h, screen.y + h}, c},
                                        {{screen.x - h, screen.y + h}, c}}};
    static constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(quad, kQuad);
  }
}
