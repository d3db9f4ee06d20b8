#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFingerprint.h"
#include "engine/render/SpriteRasterCache.h"
#include "engine/render/SpriteTessellator.h"

// Vector sprites tessellated once per sprite and detail class, around their centre and
// untinted, for backends that draw sprites from triangles. Meshes scale exactly with a
// uniform factor (radii follow the shorter side), so one mesh per shape of stretch and
// power-of-two detail class serves a whole scale animation.
class SpriteMeshCache {
 public:
  // A text element of the mesh.
  struct Label {
    std::string text;
    Vector2 centre;  // relative to the sprite's centre, in mesh pixels
    float fontSize;
    float rotation;
    Color color;
    bool bold;
  };
  struct Mesh {
    Vector2 size;  // the pixel size the vertices were made at
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<Label> labels;
    int64_t lastUsed = 0;
    SpriteTriangles triangles() const { return {vertices, indices, size}; }
  };

  // The mesh to draw the sprite at `size` pixels (negative components mirror) with: its
  // vertices scale by size / mesh.size. Null for an empty size or sprite.
  const Mesh* Get(const Sprite& sprite, Vector2 size);
  // Once per frame: forgets meshes unused for a while.
  void EndFrame();
  size_t size() const { return meshes_.size(); }

  static constexpr int64_t kKeepFrames = 600;

 private:
  struct Entry {
    Mesh mesh;
    SpriteFingerprint fingerprint;
  };
  using Key = std::tuple<const Sprite*, int, int>;

  SpriteTessellator tessellator_;
  std::map<Key, Entry> meshes_;
  int64_t frame_ = 0;
};
