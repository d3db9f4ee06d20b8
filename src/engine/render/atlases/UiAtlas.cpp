#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/atlases/AuthoredAtlases.h"
#include "engine/render/atlases/ShapeKit.h"

// Interface pictures: stars, locks, helicopter, number badges, question-type icons, panels,
// buttons, switches and list lines. Thick shapes and strong outlines so that they read on a
// phone at thumb size.
namespace {
using namespace ShapeKit;

constexpr Color kInk = Color::FromRgb(0x1A1A1A);
constexpr Color kGold = Color::FromRgb(0xF5C400);
constexpr Color kGoldEdge = Color::FromRgb(0xB07A00);
constexpr Color kGreyEdge = Color::FromRgb(0x8A8A8A);
constexpr Color kGreyFill = Color::FromRgb(0xD9D9D9, 0.6f);
constexpr Color kBlue = Color::FromRgb(0x0072B2);
constexpr Color kBlueDark = Color::FromRgb(0x004C78);
constexpr Color kBlueLight = Color::FromRgb(0x56B4E9);
constexpr Color kGreen = Color::FromRgb(0x009E73);
constexpr Color kOrange = Color::FromRgb(0xE69F00);
constexpr Color kVermillion = Color::FromRgb(0xD55E00);
constexpr Color kPaper = Color::FromRgb(0xFFFFFF, 0.94f);
constexpr Color kSteel = Color::FromRgb(0x4D4D4D);

Sprite StarFilled() {
  return MakeSprite("star_filled", {128, 128}, 32,
                    {Poly(StarPoints({0, -4}, 62, 27), kGoldEdge), Poly(StarPoints({0, -4}, 52, 22), kGold),
                     Poly(StarPoints({-8, 6}, 14, 6), Color::FromRgb(0xFFF2B0))});
}

Sprite StarEmpty() {
  return MakeSprite(
      "star_empty", {128, 128}, 32,
      {Poly(StarPoints({0, -4}, 58, 25), kGreyFill), PolyOutline(StarPoints({0, -4}, 56, 24), 8, kGreyEdge)});
}

Sprite ParticleStar() {
  return MakeSprite("particle_star", {32, 32}, 32,
                    {Poly(StarPoints({0, -1}, 16, 7), Color::FromRgb(0xFFE97A))});
}

Sprite Lock() {
  return MakeSprite("lock", {96, 128}, 32,
                    {Line(ArcPoints({0, 16}, 26, 0, 180, 16), 12, kSteel),
                     Line({{26, 16}, {26, 0}}, 12, kSteel), Line({{-26, 16}, {-26, 0}}, 12, kSteel),
                     Box({0, -28}, {88, 68}, 12, kInk), Box({0, -28}, {78, 58}, 9, kOrange),
                     Disc({0, -22}, 18, kInk), Poly({{-5, -24}, {5, -24}, {7, -46}, {-7, -46}}, kInk)});
}

Sprite SelectionRing() {
  // Behind the place being edited: a broad white ring between two dark edges, seen on land
  // and on water alike.
  return MakeSprite(
      "selection_ring", {128, 128}, 32,
      {Ring({0, 0}, 124, 8, kInk), Ring({0, 0}, 110, 16, Color::white()), Ring({0, 0}, 92, 6, kInk)});
}

Sprite AskedRing() {
  // Around the place a multiple-choice question asks about, in that place's own yellow.
  return MakeSprite("asked_ring", {128, 128}, 32,
                    {Ring({0, 0}, 124, 8, kInk), Ring({0, 0}, 110, 16, Color::FromRgb(0xF0E442)),
                     Ring({0, 0}, 92, 6, kInk)});
}

Sprite LockOpen() {
  // The shackle swung up and open on the right: edit mode's padlock when it lets go.
  return MakeSprite(
      "lock_open", {96, 128}, 32,
      {Line(ArcPoints({0, 30}, 26, 0, 180, 16), 12, kSteel), Line({{-26, 30}, {-26, 0}}, 12, kSteel),
       Box({0, -28}, {88, 68}, 12, kInk), Box({0, -28}, {78, 58}, 9, kOrange), Disc({0, -22}, 18, kInk),
       Poly({{-5, -24}, {5, -24}, {7, -46}, {-7, -46}}, kInk)});
}

// Seen from above, nose up: a round cabin with its cockpit glass and a tail boom with its
// small rotor. The main rotor is a picture of its own, so that it can turn over the cabin.
std::vector<SpriteShape> HelicopterBodyShapes() {
  return {Box({0, -46}, {14, 70}, 7, kInk),      Box({0, -46}, {8, 64}, 4, kVermillion),
          Box({0, -78}, {40, 10}, 5, kInk),  // tail rotor
          Ellipse({0, 12}, {70, 100}, kInk),     Ellipse({0, 12}, {60, 90}, kVermillion),
          Ellipse({0, 36}, {42, 34}, kBlueLight)};  // cockpit glass at the nose
}

// Two translucent blades turned off the axes (so it reads as a rotor, not a crosshair or a
// cross) around a hub, centred on the picture.
std::vector<SpriteShape> HelicopterRotorShapes(Vector2 hub) {
  const Color blade = Color::FromRgb(0x262626, 0.7f);
  return {TurnedBox(hub, {156, 14}, 25, blade), TurnedBox(hub, {156, 14}, 115, blade), Disc(hub, 20, kInk)};
}

Sprite Helicopter() {
  Sprite s = MakeSprite("helicopter", {160, 160}, 32, {});
  s.shapes = HelicopterBodyShapes();
  for (SpriteShape& shape : HelicopterRotorShapes({0, 10})) s.shapes.push_back(std::move(shape));
  return s;
}

// The flying helicopter: the body, and the rotor on a turning child over the cabin's hub
// (10 pixels above the body's centre).
Sprite HelicopterBody() {
  Sprite s = MakeSprite("helicopter_body", {160, 160}, 32, {});
  s.shapes = HelicopterBodyShapes();
  return s;
}

Sprite HelicopterRotor() {
  Sprite s = MakeSprite("helicopter_rotor", {160, 160}, 32, {});
  s.shapes = HelicopterRotorShapes({0, 0});
  return s;
}

Sprite Badge(int number) {
  const Color fills[4] = {Color::FromRgb(0x8A8A8A), kBlue, kGreen, kVermillion};
  return MakeSprite("badge_" + std::to_string(number), {64, 64}, 32,
                    {Disc({0, 0}, 62, Color::white()), Disc({0, 0}, 54, fills[number]),
                     Label(std::to_string(number), {0, 0}, 40, Color::white())});
}

Sprite IconPoint() {
  // A target: point at the place.
  return MakeSprite(
      "icon_point", {96, 96}, 32,
      {Ring({0, 0}, 80, 10, kInk), Ring({0, 0}, 40, 8, kVermillion), Disc({0, 0}, 14, kVermillion),
       Line({{0, 46}, {0, 26}}, 8, kInk), Line({{0, -46}, {0, -26}}, 8, kInk),
       Line({{46, 0}, {26, 0}}, 8, kInk), Line({{-46, 0}, {-26, 0}}, 8, kInk)});
}

Sprite IconChoice() {
  // Four answer buttons, one of them ticked.
  return MakeSprite(
      "icon_choice", {96, 96}, 32,
      {Box({6, 33}, {72, 16}, 6, kInk), Box({6, 11}, {72, 16}, 6, kGreen), Box({6, -11}, {72, 16}, 6, kInk),
       Box({6, -33}, {72, 16}, 6, kInk), Line({{-44, 12}, {-38, 4}, {-28, 20}}, 6, kGreen)});
}

Sprite IconFly() {
  return MakeSprite(
      "icon_fly", {96, 96}, 32,
      {Box({0, -24}, {10, 40}, 5, kInk), Box({0, -42}, {26, 7}, 3, kInk), Ellipse({0, 8}, {44, 60}, kInk),
       Ellipse({0, 8}, {36, 52}, kVermillion), Ellipse({0, 22}, {24, 18}, kBlueLight),
       TurnedBox({0, 6}, {92, 9}, 25, kInk), TurnedBox({0, 6}, {92, 9}, 115, kInk)});
}

Sprite IconType() {
  // A keyboard.
  Sprite s = MakeSprite("icon_type", {96, 96}, 32,
                        {Box({0, 0}, {90, 60}, 10, kInk), Box({0, 0}, {80, 50}, 7, kSteel)});
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 5; ++col) {
      s.shapes.push_back(
          Box({-28.0f + 14.0f * static_cast<float>(col), 12.0f - 13.0f * static_cast<float>(row)}, {10, 9}, 2,
              Color::white()));
    }
  }
  s.shapes.push_back(Box({0, -16}, {50, 9}, 2, Color::white()));  // space bar
  return s;
}

// Panels, buttons and list lines are stretched to any size: made of rounded boxes only, their
// middle looks the same along both axes (sliced).
Sprite Sliced(Sprite sprite) {
  sprite.sliced = true;
  return sprite;
}

Sprite Panel(const char* name, Color fill, Color edge) {
  return Sliced(MakeSprite(name, {256, 256}, 32,
                           {Box({0, 0}, {256, 256}, 36, edge), Box({0, 0}, {244, 244}, 30, fill)}));
}

Sprite Button(const char* name, Color fill, Color edge, Color shine) {
  return Sliced(MakeSprite(name, {256, 96}, 32,
                           {Box({0, 0}, {256, 96}, 30, edge), Box({0, 3}, {244, 84}, 25, fill),
                            Box({0, 24}, {220, 28}, 14, shine)}));
}

Sprite Switch(bool on) {
  const Color track = on ? kGreen : Color::FromRgb(0x9A9A9A);
  const float knob = on ? 28 : -28;
  Sprite s = MakeSprite(on ? "switch_on" : "switch_off", {128, 72}, 32,
                        {Box({0, 0}, {124, 68}, 34, kInk), Box({0, 0}, {116, 60}, 30, track),
                         Disc({knob, 0}, 52, Color::white())});
  // A tick on the "on" side, so the state does not hang on the colour alone.
  if (on) s.shapes.push_back(Line({{-42, 0}, {-33, -9}, {-18, 10}}, 6, Color::white()));
  return s;
}

Sprite LineBackground(int index) {
  const Color fill = index == 0 ? Color::FromRgb(0xFFFFFF, 0.85f) : Color::FromRgb(0xE8F1F8, 0.85f);
  return Sliced(
      MakeSprite("line_bg_" + std::to_string(index), {512, 64}, 32, {Box({0, 0}, {512, 60}, 10, fill)}));
}

Sprite Windmill() {
  // A polder mill on the horizon: a tapering tower, a cap and four sails turned off the axes.
  const Color body = Color::FromRgb(0x3B3B3B), sail = Color::FromRgb(0xF2F2F2, 0.92f);
  const Vector2 hub{0, 40};
  Sprite s =
      MakeSprite("deco_windmill", {240, 280}, 32,
                 {Poly({{-36, -140}, {36, -140}, {18, 36}, {-18, 36}}, body), Ellipse(hub, {46, 32}, body),
                  Box({0, -122}, {24, 34}, 8, Color::FromRgb(0x6E4B2A))});
  for (float degrees : {30.0f, 120.0f}) s.shapes.push_back(TurnedBox(hub, {220, 8}, degrees, body));
  for (float degrees : {30.0f, 120.0f, 210.0f, 300.0f}) {
    const float rad = degrees * 3.14159265f / 180;
    s.shapes.push_back(
        TurnedBox({hub.x + std::cos(rad) * 62, hub.y + std::sin(rad) * 62}, {96, 26}, degrees, sail));
  }
  s.shapes.push_back(Disc(hub, 14, kInk));
  return s;
}

Sprite Cloud() {
  const Color white = Color::FromRgb(0xFFFFFF, 0.9f);
  return MakeSprite("deco_cloud", {256, 112}, 32,
                    {Ellipse({-52, -16}, {120, 72}, white), Ellipse({10, 8}, {140, 96}, white),
                     Ellipse({70, -14}, {110, 70}, white), Box({4, -34}, {220, 40}, 20, white)});
}

Sprite FlyArrow() {
  // At the screen's edge in a fly level, pointing the way to the place asked (to the right
  // as drawn): the asked places' yellow on a dark edge, seen on land and water alike. Drawn
  // of convex parts, the dark ones a little larger first.
  const Color yellow = Color::FromRgb(0xF0E442);
  return MakeSprite(
      "fly_arrow", {96, 96}, 32,
      {Poly({{46, 0}, {-2, 40}, {-2, -40}}, kInk), Poly({{2, 19}, {-45, 19}, {-45, -19}, {2, -19}}, kInk),
       Poly({{37, 0}, {3, 29}, {3, -29}}, yellow), Poly({{6, 12}, {-38, 12}, {-38, -12}, {6, -12}}, yellow)});
}

Sprite ArrowBack() {
  return MakeSprite("arrow_back", {96, 96}, 32,
                    {Disc({0, 0}, 92, kInk), Disc({0, 0}, 84, Color::white()),
                     Line({{18, 0}, {-20, 0}}, 12, kInk), Line({{-2, 20}, {-22, 0}, {-2, -20}}, 12, kInk)});
}
}  // namespace

std::unique_ptr<SpriteAtlas> BuildUiAtlas() {
  auto atlas = std::make_unique<SpriteAtlas>("uiAtlas");
  atlas->Add(StarFilled());
  atlas->Add(StarEmpty());
  atlas->Add(ParticleStar());
  atlas->Add(Lock());
  atlas->Add(LockOpen());
  atlas->Add(SelectionRing());
  atlas->Add(AskedRing());
  atlas->Add(FlyArrow());
  atlas->Add(Helicopter());
  atlas->Add(HelicopterBody());
  atlas->Add(HelicopterRotor());
  for (int i = 0; i <= 3; ++i) atlas->Add(Badge(i));
  atlas->Add(IconPoint());
  atlas->Add(IconChoice());
  atlas->Add(IconFly());
  atlas->Add(IconType());
  atlas->Add(Panel("panel", kPaper, Color::FromRgb(0x1A1A1A, 0.35f)));
  atlas->Add(Panel("panel_dark", Color::FromRgb(0x14202B, 0.88f), Color::FromRgb(0xFFFFFF, 0.25f)));
  atlas->Add(Button("button", kBlue, kBlueDark, Color::FromRgb(0xFFFFFF, 0.18f)));
  atlas->Add(Button("button_pressed", kBlueDark, kInk, Color::FromRgb(0xFFFFFF, 0.06f)));
  atlas->Add(Button("button_accent", kOrange, Color::FromRgb(0x9A6A00), Color::FromRgb(0xFFFFFF, 0.22f)));
  // Answer buttons after the answer: the right one, the wrong one chosen.
  atlas->Add(Button("button_right", kGreen, Color::FromRgb(0x006B4E), Color::FromRgb(0xFFFFFF, 0.2f)));
  atlas->Add(Button("button_wrong", Color::FromRgb(0xCC3311), Color::FromRgb(0x7A1E0A),
                    Color::FromRgb(0xFFFFFF, 0.2f)));
  atlas->Add(Switch(true));
  atlas->Add(Switch(false));
  atlas->Add(LineBackground(0));
  atlas->Add(LineBackground(1));
  atlas->Add(ArrowBack());
  atlas->Add(Windmill());
  atlas->Add(Cloud());
  return atlas;
}
