#include "engine/render/SpriteMeshCache.h"

#include <algorithm>
#include <cmath>

const SpriteMeshCache::Mesh* SpriteMeshCache::Get(const Sprite& sprite, Vector2 size) {
  const Vector2 s{std::fabs(size.x), std::fabs(size.y)};
  if (!(s.x > 0 && s.y > 0) || sprite.size.x <= 0 || sprite.size.y <= 0) return nullptr;
  const float k = std::min(s.x / sprite.size.x, s.y / sprite.size.y);
  const float detail = std::exp2(std::ceil(std::log2(std::max(k, 1.0f / 64))));
  const Vector2 canonical = s * (detail / k);
  const Key key{&sprite, static_cast<int>(std::lround(canonical.x)),
                static_cast<int>(std::lround(canonical.y))};
  auto it = meshes_.find(key);
  if (it == meshes_.end() || !it->second.fingerprint.Matches(sprite)) {
    if (it == meshes_.end()) it = meshes_.emplace(key, Entry{}).first;
    tessellator_.Tessellate(sprite, {0, 0}, canonical, 0, Color::white());
    Entry& entry = it->second;
    entry.fingerprint = SpriteFingerprint::Of(sprite);
    Mesh& mesh = entry.mesh;
    mesh.size = canonical;
    mesh.vertices.assign(tessellator_.vertices().begin(), tessellator_.vertices().end());
    mesh.indices.assign(tessellator_.indices().begin(), tessellator_.indices().end());
    mesh.labels.clear();
    for (const SpriteLabel& l : tessellator_.labels())
      mesh.labels.push_back({std::string(l.text), l.centre, l.fontSize, l.rotation, l.color, l.bold});
  }
  it->second.mesh.lastUsed = frame_;
  return &it->second.mesh;
}

void SpriteMeshCache::EndFrame() {
  ++frame_;
  if (frame_ % 120 != 0) return;
  std::erase_if(meshes_, [&](const auto& kv) { return frame_ - kv.second.mesh.lastUsed > kKeepFrames; });
}
