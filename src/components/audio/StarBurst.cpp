#include "components/audio/StarBurst.h"

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"

Prefab MakeStarBurstTemplate() {
  return [](Scene& scene, Transform* parent) -> GameObject& {
    GameObject& object = scene.CreateGameObject("StarBurst", parent);
    auto& particles = object.AddComponent<ParticleSystem>();
    if (const SpriteAtlas* atlas = Atlases::Load("uiAtlas"))
      particles.sprite = atlas->GetSprite("particle_star");
    particles.burstCount = 14;
    particles.lifetime = 0.9f;
    particles.speedMin = 5;
    particles.speedMax = 12;
    particles.startSize = 1.6f;
    particles.endSize = 0.3f;
    particles.startColor = Color::FromRgb(0xFFD84A);
    particles.gravity = 3;
    return object;
  };
}
