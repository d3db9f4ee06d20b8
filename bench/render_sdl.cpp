// One frame drawn offscreen by the software renderer at 1080x1920: 5,000 map triangles,
// 100 vector sprites of the atlases and 50 Dutch texts. Reports the median frame time, the
// frames per second and C++ heap allocations per steady frame (which must be zero).
#include <benchmark/benchmark.h>

#ifdef WL_DESKTOP_BACKEND
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/SpriteAtlas.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kTriangles = 5000, kSprites = 100, kTexts = 50;

struct Scene {
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;
  struct SpriteDraw {
    const Sprite* sprite;
    Vector2 centre, size;
    float rotation;
  };
  std::vector<SpriteDraw> sprites;
  std::vector<std::string> texts;
};

// A grid of small areas over the screen, each in one colour, as the map's provinces,
// waters and land are.
Scene MakeScene() {
  Scene s;
  Random::InitState(11);
  const int columns = 50, rows = kTriangles / 2 / columns;
  const float cw = static_cast<float>(kWidth) / columns,
              ch = static_cast<float>(kHeight) / static_cast<float>(rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const Color colour(0.3f + 0.4f * Random::value(), 0.6f, 0.3f, 1);
      const float x = static_cast<float>(c) * cw, y = static_cast<float>(r) * ch;
      const uint32_t i = static_cast<uint32_t>(s.vertices.size());
      for (Vector2 p : {Vector2{x, y}, Vector2{x + cw, y}, Vector2{x + cw, y + ch}, Vector2{x, y + ch}})
        s.vertices.push_back({p, colour});
      s.indices.insert(s.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
  std::vector<const Sprite*> pool;
  for (const char* atlas : {"uiAtlas", "typeAtlas"})
    if (const SpriteAtlas* a = Atlases::Load(atlas))
      for (int i = 0; i < a->spriteCount(); ++i) pool.push_back(&a->sprite(i));
  for (int i = 0; i < kSprites && !pool.empty(); ++i) {
    const Sprite* sprite = pool[static_cast<size_t>(i) % pool.size()];
    const float scale = 0.6f + Random::value();
    s.sprites.push_back(
        {sprite,
         {Random::Range(0.0f, static_cast<float>(kWidth)), Random::Range(0.0f, static_cast<float>(kHeight))},
         sprite->size * scale,
         i % 4 == 0 ? Random::Range(0.0f, 360.0f) : 0.0f});
  }
  const char* words[] = {
      "Waar is de plaats Drachten?", "Fryslân",           "'s-Hertogenbosch", "Goed.", "Nee, dat is Sneek.",
      "Welke plaats is dit?",        "Ga naar Leeuwarden"};
  for (int i = 0; i < kTexts; ++i) s.texts.push_back(std::string(words[i % 7]) + " " + std::to_string(i));
  return s;
}

enum Parts { kMap = 1, kSpriteDraws = 2, kTextDraws = 4, kAll = 7 };

void DrawFrame(SdlPlatform& platform, const Scene& s, int parts) {
  Renderer& r = platform.renderer();
  r.BeginFrame(kWidth, kHeight, 1, Color::FromRgb(0x3A78B5));
  if (parts & kMap) r.DrawTriangles(s.vertices, s.indices);
  if (parts & kSpriteDraws)
    for (const auto& d : s.sprites) r.DrawSprite(*d.sprite, d.centre, d.size, d.rotation, Color::white());
  for (size_t i = 0; (parts & kTextDraws) && i < s.texts.size(); ++i) {
    const TextRun run{s.texts[i], Color::black(), i % 3 == 0};
    TextStyle style;
    style.fontSize = 36;
    style.box = {40, static_cast<float>(i) * 36, 1000, 40};
    r.DrawText(std::span<const TextRun>(&run, 1), style);
  }
  r.EndFrame();
  platform.Present();
}

// Argument: which parts are drawn (7: the whole frame; 1, 2, 4: map, sprites, texts alone).
void BM_RenderSdlFrame(benchmark::State& state) {
  Log::SetVerbose(false);
  const int parts = static_cast<int>(state.range(0));
  state.SetLabel(parts == kAll           ? "whole frame"
                 : parts == kMap         ? "map triangles"
                 : parts == kSpriteDraws ? "sprites"
                                         : "texts");
  SdlPlatform::Options options;
  options.headless = true;
  options.width = kWidth;
  options.height = kHeight;
  auto platform = SdlPlatform::Create(options);
  if (!platform) {
    state.SkipWithError("no offscreen platform");
    return;
  }
  const Scene scene = MakeScene();
  for (int i = 0; i < 3; ++i) DrawFrame(*platform, scene, parts);  // warm the sprite and text caches
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = gAllocations.load();
    DrawFrame(*platform, scene, parts);
    allocations += gAllocations.load() - before;
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_RenderSdlFrame)
    ->Arg(kAll)
    ->Arg(kMap)
    ->Arg(kSpriteDraws)
    ->Arg(kTextDraws)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
#endif
