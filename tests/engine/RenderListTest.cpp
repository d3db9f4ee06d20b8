#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer2D.h"
#include "engine/render/MeshRenderer2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RenderFrame.h"
#include "engine/ui/Text.h"

namespace {
using Call = RecordingRenderer::CallType;

struct RenderFixture : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;
  RecordingRenderer rec;
  Camera* camera = nullptr;
  Sprite square;  // 64 px at 32 px per unit: 2 x 2 world units

  void SetUp() override {
    engine.screen() = {1080, 1920, 1};
    engine.sceneManager().Register("Empty", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Empty");
    scene = engine.sceneManager().activeScene();
    auto& cam = scene->CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -100};
    camera = &cam.AddComponent<Camera>();
    square.name = "square";
  }
  SpriteRenderer& AddSprite(const char* name, Vector3 at, int order = 0) {
    auto& o = scene->CreateGameObject(name);
    o.transform().localPosition = at;
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = &square;
    r.sortingOrder = order;
    return r;
  }
  void Frame() {
    engine.Step(1.0f / 60);
    RenderFrame(engine, rec);
  }
  float PixelsPerUnit() const { return 1920.0f / (2 * 100 * std::tan(30 * 0.017453292f)); }
};

std::shared_ptr<Mesh2D> SquareMesh(Color c) {
  auto mesh = std::make_shared<Mesh2D>();
  mesh->AddConvexPolygon({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, c);
  return mesh;
}
}  // namespace

TEST_F(RenderFixture, SmallSceneDrawsMeshSpritesThenTextAndSkipsHiddenObjects) {
  auto& land = scene->CreateGameObject("land");
  land.AddComponent<MeshRenderer2D>().mesh = SquareMesh(Color::green());
  auto& a = AddSprite("a", {0, 0, 0}, 1);
  auto& b = AddSprite("b", {10, 5, 0}, 0);
  AddSprite("hidden", {0, 0, 0}).gameObject().SetActive(false);
  AddSprite("disabled", {0, 0, 0}).setEnabled(false);
  auto& canvas = scene->CreateUIObject("Canvas");
  canvas.AddComponent<UI::Canvas>();
  auto& label = scene->CreateUIObject("label", &canvas.transform());
  label.AddComponent<UI::Text>().text = "Waar is Drachten?";

  Frame();
  const auto calls = rec.calls();
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].type, Call::BeginFrame);
  EXPECT_EQ(calls[1].type, Call::Triangles) << "the mesh was made first and has order 0";
  EXPECT_EQ(calls[2].type, Call::Sprite);
  EXPECT_EQ(calls[3].type, Call::Sprite);
  EXPECT_EQ(calls[4].type, Call::Text) << "the canvas lies over the world";
  EXPECT_EQ(calls[5].type, Call::EndFrame);
  EXPECT_EQ(rec.misuseCount(), 0);
  EXPECT_EQ(rec.width(), 1080);

  // Sprite b (order 0) comes before a (order 1) and sits where the camera shows its position.
  const Vector3 bScreen = camera->WorldToScreenPoint(b.transform().position());
  EXPECT_NEAR(calls[2].centre.x, bScreen.x, 0.01f);
  EXPECT_NEAR(calls[2].centre.y, bScreen.y, 0.01f);
  EXPECT_NEAR(calls[3].centre.x, 540, 0.01f);
  EXPECT_NEAR(calls[3].centre.y, 960, 0.01f);
  EXPECT_NEAR(calls[3].size.x, 2 * PixelsPerUnit(), 0.01f);
  EXPECT_EQ(rec.TextOf(calls[4]), "Waar is Drachten?");

  // The mesh's corner (50, 50) lands where the camera projects it.
  const auto verts = rec.VerticesOf(calls[1]);
  const Vector3 corner = camera->WorldToScreenPoint({50, 50, 0});
  EXPECT_NEAR(verts[2].position.x, corner.x, 0.01f);
  EXPECT_NEAR(verts[2].position.y, corner.y, 0.01f);
  EXPECT_EQ(rec.IndicesOf(calls[1]).size(), 6u);
  (void)a;
}

TEST_F(RenderFixture, EqualOrdersDrawInCreationOrderAndOffScreenSpritesAreSkipped) {
  AddSprite("first", {-3, 0, 0});
  AddSprite("second", {3, 0, 0});
  AddSprite("far away", {5000, 0, 0});
  Frame();
  const auto sprites = rec.CallsOf(Call::Sprite);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_LT(sprites[0].centre.x, sprites[1].centre.x);
}

TEST_F(RenderFixture, WithoutMainCameraOnlyTheCanvasIsDrawn) {
  AddSprite("a", {0, 0, 0});
  camera->gameObject().tag = "Untagged";
  auto& canvas = scene->CreateUIObject("Canvas");
  canvas.AddComponent<UI::Canvas>();
  scene->CreateUIObject("label", &canvas.transform()).AddComponent<UI::Text>().text = "x";
  Frame();
  EXPECT_EQ(rec.Count(Call::Sprite), 0);
  EXPECT_EQ(rec.Count(Call::Text), 1);
}

TEST_F(RenderFixture, SpriteSizeFollowsScaleFlipsAndPivot) {
  Sprite pin;
  pin.name = "pin";
  pin.size = {64, 64};
  pin.pivot = {0.5f, 0.0f};  // the tip at the bottom marks the place
  auto& r = AddSprite("pin", {0, 0, 0});
  r.sprite = &pin;
  r.transform().localScale = {2.5f, 2.5f, 2.5f};
  EXPECT_FLOAT_EQ(r.size().x, 5);
  EXPECT_FLOAT_EQ(r.centre().y, 2.5f) << "the picture stands above its position";
  r.flipX = true;
  Frame();
  const auto* call = rec.FindSprite("pin");
  ASSERT_NE(call, nullptr);
  EXPECT_NEAR(call->size.x, -5 * PixelsPerUnit(), 0.01f) << "a mirrored picture has a negative width";
  EXPECT_NEAR(call->size.y, 5 * PixelsPerUnit(), 0.01f);
  EXPECT_NEAR(call->centre.y, 960 + 2.5f * PixelsPerUnit(), 0.01f);
}

// The flat map's vertices are worked out once per tint and placement; a moving camera only
// changes the transform handed to the backend, with the same content number.
TEST_F(RenderFixture, StillMeshIsNotRebuiltButFollowsCameraAndTint) {
  auto& r = scene->CreateGameObject("land").AddComponent<MeshRenderer2D>();
  r.mesh = SquareMesh(Color::white());
  Frame();
  Frame();
  EXPECT_EQ(r.rebuildCount(), 1);
  const RecordingRenderer::Call still = rec.CallsOf(Call::Triangles).front();
  EXPECT_NE(still.meshContent, 0u);
  camera->transform().localPosition.x = 5;
  Frame();
  EXPECT_EQ(r.rebuildCount(), 1);
  const RecordingRenderer::Call moved = rec.CallsOf(Call::Triangles).front();
  EXPECT_EQ(moved.meshContent, still.meshContent);
  EXPECT_LT(moved.meshTransform.offset.x, still.meshTransform.offset.x);
  r.color = Color::red();
  Frame();
  EXPECT_EQ(r.rebuildCount(), 2);
  EXPECT_NE(rec.CallsOf(Call::Triangles).front().meshContent, still.meshContent);
  EXPECT_EQ(rec.VerticesOf(rec.CallsOf(Call::Triangles).front())[0].color, Color::red());
}

TEST_F(RenderFixture, MeshWithBrokenIndicesOrBehindTheCameraDrawsOnlyWholeTriangles) {
  // The square's four vertices: one past the last, far past, past the signed range; the
  // broken triangle after the square's two or before them.
  struct Case {
    uint32_t broken;
    bool first;
  };
  const Case cases[] = {{99, false}, {4, false}, {4, true}, {0x80000000u, true}, {0xFFFFFFFFu, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.broken << (c.first ? " first" : " last"));
    auto mesh = SquareMesh(Color::white());
    const std::vector<uint32_t> bad = {0, 1, c.broken};
    mesh->indices.insert(c.first ? mesh->indices.begin() : mesh->indices.end(), bad.begin(), bad.end());
    auto& r = scene->CreateGameObject("broken").AddComponent<MeshRenderer2D>();
    r.mesh = mesh;
    Frame();
    ASSERT_EQ(rec.Count(Call::Triangles), 1);
    EXPECT_EQ(rec.IndicesOf(rec.CallsOf(Call::Triangles).front()).size(), 6u);
    EXPECT_EQ(rec.misuseCount(), 0);
    r.gameObject().SetActive(false);
  }

  auto& r = scene->CreateGameObject("land").AddComponent<MeshRenderer2D>();
  r.mesh = SquareMesh(Color::white());
  Frame();
  ASSERT_EQ(rec.Count(Call::Triangles), 1);
  EXPECT_EQ(rec.IndicesOf(rec.CallsOf(Call::Triangles).front()).size(), 6u);

  r.transform().localPosition.z = -200;  // behind the camera
  Frame();
  EXPECT_EQ(rec.Count(Call::Triangles), 0);
}

TEST_F(RenderFixture, LineIsABandOfTrianglesInWorldUnits) {
  auto& line = scene->CreateGameObject("coast").AddComponent<LineRenderer2D>();
  line.SetPositions({{-10, 0}, {10, 0}});
  line.width = 2;
  Frame();
  const auto tris = rec.CallsOf(Call::Triangles);
  ASSERT_EQ(tris.size(), 1u);
  const auto v = rec.VerticesOf(tris[0]);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(std::fabs(v[0].position.y - v[1].position.y), 2 * PixelsPerUnit(), 0.01f);
  Frame();
  EXPECT_EQ(line.rebuildCount(), 1);
}

// A river reads on a phone: far away it keeps its share of the screen, close by its real width;
// panning only moves the band (the backend's transform: nothing is laid out again), zooming
// makes it again.
TEST_F(RenderFixture, LineKeepsAMinimumWidthOnTheScreen) {
  auto& line = scene->CreateGameObject("river").AddComponent<LineRenderer2D>();
  line.SetPositions({{-10, 0}, {10, 0}});
  line.width = 0.01f;
  line.minScreenShare = 4.0f / 1080;  // 4 pixels on this 1080 x 1920 screen
  auto bandPixels = [&] {
    const auto v = rec.VerticesOf(rec.CallsOf(Call::Triangles).front());
    return std::fabs(v[0].position.y - v[1].position.y);
  };
  Frame();
  EXPECT_NEAR(bandPixels(), 4, 0.01f);
  EXPECT_NEAR(line.drawnWidth(), 4 / PixelsPerUnit(), 1e-4f);

  camera->transform().localPosition.x = 3;  // a pan
  Frame();
  EXPECT_NEAR(bandPixels(), 4, 0.01f);
  EXPECT_EQ(line.rebuildCount(), 1);
  EXPECT_EQ(line.projectCount(), 1);

  camera->transform().localPosition.z = -50;  // twice as close: still 4 pixels
  Frame();
  EXPECT_NEAR(bandPixels(), 4, 0.01f);
  EXPECT_EQ(line.rebuildCount(), 2);

  line.width = 1;  // wider than 4 pixels at this distance: the real width holds
  Frame();
  EXPECT_NEAR(bandPixels(), 2 * PixelsPerUnit(), 0.05f);
}

TEST_F(RenderFixture, ParticleBurstPlaysFadesAndEnds) {
  auto& o = scene->CreateGameObject("stars");
  o.transform().localPosition = {4, 2, 0};
  auto& ps = o.AddComponent<ParticleSystem>();
  ps.burstCount = 10;
  ps.lifetime = 0.5f;
  ps.lifetimeRandom = 0;
  ps.sprite = Atlases::Load("uiAtlas")->GetSprite("particle_star");
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();
  ASSERT_TRUE(ps.isPlaying());
  ASSERT_EQ(ps.particles().size(), 10u);
  EXPECT_EQ(ps.particles()[0].position, (Vector3{4, 2, 0}));

  Frame();
  EXPECT_EQ(rec.Count(Call::Sprite), 10);
  const float firstAlpha = rec.CallsOf(Call::Sprite)[0].color.a;
  // The burst spreads out in more than one direction.
  int right = 0;
  for (const auto& p : ps.particles()) right += p.position.x > 4 ? 1 : 0;
  EXPECT_GT(right, 0);
  EXPECT_LT(right, 10);

  for (int i = 0; i < 19; ++i) Frame();  // a third of a second: in the second half of life
  ASSERT_TRUE(ps.isPlaying());
  EXPECT_NEAR(rec.CallsOf(Call::Sprite)[0].color.a, 2 * (1 - 20.0f / 60 / 0.5f), 0.01f);
  EXPECT_EQ(firstAlpha, 1);
  for (int i = 0; i < 11; ++i) Frame();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(rec.Count(Call::Sprite), 0);
}

TEST_F(RenderFixture, ParticleDirectionsRepeatForASeedAndStopClears) {
  auto& a = scene->CreateGameObject("a").AddComponent<ParticleSystem>();
  auto& b = scene->CreateGameObject("b").AddComponent<ParticleSystem>();
  a.randomSeed = b.randomSeed = 7;
  a.Play();
  b.Play();
  ASSERT_EQ(a.particles().size(), b.particles().size());
  for (size_t i = 0; i < a.particles().size(); ++i)
    EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
  a.Play();
  EXPECT_NE(a.particles()[0].velocity, a.particles()[a.particles().size() / 2].velocity)
      << "a second burst takes new directions";
  a.Stop();
  EXPECT_FALSE(a.isPlaying());
  b.gameObject().SetActive(false);
  EXPECT_FALSE(b.isPlaying()) << "a hidden system forgets its particles";
}

TEST_F(RenderFixture, FlatMeshFollowsAMovingCameraExactlyAsTheProjection) {
  auto& land = scene->CreateGameObject("land");
  land.transform().localPosition = {3, -2, 0};
  land.transform().localEulerAngles = {0, 0, 30};
  auto& r = land.AddComponent<MeshRenderer2D>();
  r.mesh = SquareMesh(Color::white());
  for (const Vector3 cam : {Vector3{0, 0, -100}, Vector3{12.5f, -7, -100}, Vector3{-40, 25, -60}}) {
    camera->transform().localPosition = cam;
    Frame();
    const auto tris = rec.CallsOf(Call::Triangles);
    ASSERT_EQ(tris.size(), 1u);
    const auto v = rec.VerticesOf(tris[0]);
    ASSERT_EQ(v.size(), r.mesh->vertices.size());
    for (size_t i = 0; i < v.size(); ++i) {
      const Vector3 expected =
          camera->WorldToScreenPoint(land.transform().TransformPoint(Vector3(r.mesh->vertices[i])));
      EXPECT_NEAR(v[i].position.x, expected.x, 0.01f);
      EXPECT_NEAR(v[i].position.y, expected.y, 0.01f);
    }
  }
}

TEST_F(RenderFixture, RecorderWithoutGeometryKeepsTheCallsAndCounts) {
  rec.keepGeometry = false;
  scene->CreateGameObject("land").AddComponent<MeshRenderer2D>().mesh = SquareMesh(Color::white());
  Frame();
  const auto tris = rec.CallsOf(Call::Triangles);
  ASSERT_EQ(tris.size(), 1u);
  EXPECT_EQ(tris[0].count, 4u);
  EXPECT_EQ(tris[0].indexCount, 6u);
  EXPECT_TRUE(rec.VerticesOf(tris[0]).empty());
}
