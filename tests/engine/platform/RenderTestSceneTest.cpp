#ifdef WL_DESKTOP_BACKEND
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "OffscreenPixels.h"
#include "app/Application.h"
#include "app/RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTessellator.h"
#include "engine/ui/Text.h"
#include "support/TempDataFolder.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// The render test scene drawn offscreen at a known size.
class RenderTestSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppOptions options;
    options.headless = true;
    options.fixedDt = 1.0f / 60;
    options.width = kWidth;
    options.height = kHeight;
    app_ = std::make_unique<Application>(options);
    app_->startScene = RenderTestScene::kName;
    app_->Start(px_.platform());
    for (int i = 0; i < 2; ++i) app_->Frame(px_.platform());
    int w = 0, h = 0;
    ASSERT_TRUE(px_.platform().ReadPixels(pixels_, w, h));
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
  }

  Engine& engine() { return app_->engine(); }
  Vector2 ScreenOf(Vector3 world) { return Camera::main(engine())->WorldToScreenPoint(world).xy(); }

  OffscreenPixels::Rgba At(Vector2 p) const {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const size_t row = static_cast<size_t>(kHeight - 1 - y);
    const uint8_t* q = &pixels_[(row * kWidth + static_cast<size_t>(x)) * 4];
    return {q[0], q[1], q[2], q[3]};
  }
  static int Brightness(OffscreenPixels::Rgba p) { return p.r + p.g + p.b; }
  bool Is(Vector2 p, Color c, int tolerance = 3) const {
    const auto q = At(p);
    auto ch = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return std::abs(q.r - ch(c.r)) <= tolerance && std::abs(q.g - ch(c.g)) <= tolerance &&
           std::abs(q.b - ch(c.b)) <= tolerance;
  }

  // The colour the sprite's own shapes give its centre: the last triangle covering it.
  static Color CentreColour(const Sprite& sprite) {
    SpriteTessellator t;
    t.Tessellate(sprite, {0, 0}, sprite.size, 0, Color::white());
    const Vector2 centre{0, 0};
    Color found = Color::clear();
    auto v = t.vertices();
    auto idx = t.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vector2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
      auto side = [&](Vector2 p, Vector2 q) {
        return (q.x - p.x) * (centre.y - p.y) - (q.y - p.y) * (centre.x - p.x);
      };
      const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
      if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) found = v[idx[i]].color;
    }
    return found;
  }

  TempDataFolder data_;
  OffscreenPixels px_{kWidth, kHeight};
  std::unique_ptr<Application> app_;
  std::vector<uint8_t> pixels_;
};

TEST_F(RenderTestSceneTest, TheProvinceIsFilledAndTheSeaAroundIt) {
  ASSERT_NE(Camera::main(engine()), nullptr);
  for (Vector3 inside :
       {Vector3{0, -15, 0}, Vector3{-20, -15, 0}, Vector3{20, -20, 0}, Vector3{-25, 10, 0}}) {
    const Vector2 p = ScreenOf(inside);
    EXPECT_TRUE(Is(p, RenderTestScene::kProvinceColor))
        << ToString(inside) << " " << OffscreenPixels::Describe(At(p));
  }
  // Outside the outline, also in the notch of its south-west coast.
  for (Vector3 outside : {Vector3{-45, 0, 0}, Vector3{45, -45, 0}, Vector3{-20, -32, 0}, Vector3{0, 45, 0}}) {
    const Vector2 p = ScreenOf(outside);
    EXPECT_TRUE(Is(p, RenderTestScene::kSeaColor))
        << ToString(outside) << " " << OffscreenPixels::Describe(At(p));
  }
}

TEST_F(RenderTestSceneTest, SpritesShowTheirColourAtTheirCentre) {
  int checked = 0;
  for (const char* name : {"star_filled", "marker"}) {
    GameObject* object = engine().Find(name);
    ASSERT_NE(object, nullptr) << name;
    auto* renderer = object->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sprite, nullptr) << name << " is missing from its atlas";
    const Color expected = CentreColour(*renderer->sprite);
    ASSERT_GT(expected.a, 0) << name << " has no shape at its centre";
    const Vector2 p = ScreenOf(renderer->centre());
    EXPECT_TRUE(Is(p, expected, 4)) << name << " " << OffscreenPixels::Describe(At(p));
    EXPECT_FALSE(Is(p, RenderTestScene::kProvinceColor, 10)) << name;
    ++checked;
  }
  EXPECT_EQ(checked, 2);
}

TEST_F(RenderTestSceneTest, TextsStandOutFromTheSeaInsideTheirBoxes) {
  struct Case {
    const char* object;
    const char* text;
    bool lighter;
  };
  for (const Case& c : {Case{"Question", RenderTestScene::kQuestion, true},
                        Case{"ProvinceName", RenderTestScene::kProvinceName, false},
                        Case{"CityName", RenderTestScene::kCityName, true}}) {
    GameObject* object = engine().Find(c.object);
    ASSERT_NE(object, nullptr) << c.object;
    auto* text = object->GetComponent<UI::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, c.text);
    const Rect box = text->screenStyle().box;
    ASSERT_GT(box.width, 10) << c.object;
    ASSERT_GE(box.x, 0);
    ASSERT_LE(box.xMax(), kWidth);
    const int sea = Brightness({58, 120, 181, 255});
    int standOut = 0, total = 0;
    for (int y = static_cast<int>(box.y) + 1; y < static_cast<int>(box.yMax()); ++y) {
      for (int x = static_cast<int>(box.x) + 1; x < static_cast<int>(box.xMax()); ++x) {
        const int b = Brightness(At({static_cast<float>(x), static_cast<float>(y)}));
        if (c.lighter ? b > sea + 150 : b < sea - 150) ++standOut;
        ++total;
      }
    }
    EXPECT_GT(standOut, 300) << c.object;
    EXPECT_LT(standOut, total / 2) << c.object << ": glyphs, not a filled box";
    // Just above the box: sea again.
    const Vector2 above{box.x + box.width / 2, box.yMax() + 2};
    EXPECT_TRUE(Is(above, RenderTestScene::kSeaColor))
        << c.object << " " << OffscreenPixels::Describe(At(above));
  }
}

}  // namespace
#endif
