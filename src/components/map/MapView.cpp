#include "components/map/MapView.h"

#include <string>

#include "engine/core/EnumText.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/render/LineRenderer2D.h"
#include "engine/render/MeshRenderer2D.h"

namespace {
// Calm, light colours; the sea and the coast stand out most. What a world is about stands
// out by lightness as well as by hue (orange against grey, deep blue against pale), so that
// it still shows with a colour vision deficiency.
constexpr Color kNeighbour = Color::FromRgb(0xE2DFD8);
constexpr Color kLand = Color::FromRgb(0xEDE9DC);
constexpr Color kProvinceMuted = Color::FromRgb(0xE6E3DA);
constexpr Color kProvinceCountry = Color::FromRgb(0xF1E9D2);
constexpr Color kProvinceOwn = Color::FromRgb(0xF6D18A);
constexpr Color kWaterMuted = Color::FromRgb(0xC4DAE8);
constexpr Color kWaterOwn = Color::FromRgb(0x74B7E4);
constexpr Color kBorderMuted = Color::FromRgb(0xBDB6A3);
constexpr Color kBorderOwn = Color::FromRgb(0xB87400);
constexpr Color kCoast = Color::FromRgb(0x5F7F93);
constexpr Color kShore = Color::FromRgb(0x87AAC0);
constexpr Color kRiver = Color::FromRgb(0x5E98C9);
constexpr Color kRiverOwn = Color::FromRgb(0x0A5FA0);
constexpr Color kDam = Color::FromRgb(0xA89A78);
constexpr Color kNeighbourEdge = Color::FromRgb(0xC9C4B8);

// Soft, non-blue colours for telling the provinces apart on the provinces world; no two
// neighbours share one.
struct ProvinceColour {
  const char* province;
  Color color;
};
constexpr Color kPink = Color::FromRgb(0xEAD1DC);
constexpr Color kPeach = Color::FromRgb(0xF2D9B3);
constexpr Color kGreen = Color::FromRgb(0xD9E7B8);
constexpr Color kLilac = Color::FromRgb(0xD5D0E8);
constexpr Color kYellow = Color::FromRgb(0xF1E3B5);
constexpr Color kTan = Color::FromRgb(0xEBD5C4);
constexpr ProvinceColour kProvinceColours[] = {
    {"GRONINGEN", kPink},    {"FRIESLAND", kPeach},  {"DRENTHE", kGreen},       {"OVERIJSSEL", kLilac},
    {"FLEVOLAND", kYellow},  {"GELDERLAND", kGreen}, {"UTRECHT", kPink},        {"NOORDHOLLAND", kTan},
    {"ZUIDHOLLAND", kLilac}, {"ZEELAND", kPeach},    {"NOORDBRABANT", kYellow}, {"LIMBURG", kPink},
};

Color ProvinceColourOf(const std::string& province) {
  for (const ProvinceColour& p : kProvinceColours) {
    if (province == p.province) return p.color;
  }
  return kProvinceOwn;
}

// Drawing order, back to front; markers come later (above 0).
constexpr int kOrderNeighbour = -60;
constexpr int kOrderNeighbourEdge = -55;
constexpr int kOrderLand = -50;
constexpr int kOrderProvince = -40;
constexpr int kOrderWater = -30;
constexpr int kOrderShore = -25;
constexpr int kOrderRiver = -23;
constexpr int kOrderDam = -22;
constexpr int kOrderBorder = -20;
constexpr int kOrderBorderOwn = -15;
constexpr int kOrderCoast = -10;

// The narrowest a course is drawn, as a share of the screen's shorter side: about 3 pixels
// on a small phone held upright.
constexpr float kRiverScreenShare = 0.0055f;
constexpr float kCanalScreenShare = 0.004f;
constexpr float kDamScreenShare = 0.006f;
// On the waters world the courses are what is asked: wider and darker.
constexpr float kOwnCourseScale = 1.4f;

// The province a world map is about ("FRIESLAND" for FRIESLAND_MAP), empty for the others.
std::string OwnProvince(MapName world) {
  const std::string name = ToString(world);
  if (world == MapName::PROVINCIES_MAP || world == MapName::NEDERLAND_MAP || world == MapName::WATEREN_MAP)
    return {};
  if (!Text::EndsWith(name, "_MAP")) return {};
  return name.substr(0, name.size() - 4);
}
}  // namespace

bool MapView::IsEmphasised(const MapPicture::Part& part) const {
  switch (part.kind) {
    case MapPicture::Kind::Province:
      if (world_ == MapName::PROVINCIES_MAP || world_ == MapName::NEDERLAND_MAP) return true;
      return part.name == OwnProvince(world_);
    case MapPicture::Kind::Water:
      return world_ == MapName::WATEREN_MAP;
    default:
      return false;
  }
}

void MapView::AddRenderer(const char* prefix, const MapPicture::Part& part,
                          const std::shared_ptr<const Mesh2D>& mesh, Color color, int sortingOrder) {
  if (!mesh) return;
  GameObject& child =
      scene().CreateGameObject(std::string(prefix) + " " + Text::ToLower(part.name), &transform());
  auto& renderer = child.AddComponent<MeshRenderer2D>();
  renderer.mesh = mesh;
  renderer.color = color;
  renderer.sortingOrder = sortingOrder;
}

void MapView::Show(std::shared_ptr<const MapPicture> picture, MapName world) {
  picture_ = std::move(picture);
  world_ = world;
  made_ = false;
  if (isActiveAndEnabled()) MakeRenderers();
}

void MapView::OnEnable() {
  if (!made_) MakeRenderers();
}

void MapView::MakeRenderers() {
  if (!picture_) return;
  made_ = true;
  for (const MapPicture::Part& part : picture_->parts) {
    const bool own = IsEmphasised(part);
    switch (part.kind) {
      case MapPicture::Kind::Neighbour:
        AddRenderer("fill", part, part.fill, kNeighbour, kOrderNeighbour);
        AddRenderer("edge", part, part.outline, kNeighbourEdge, kOrderNeighbourEdge);
        break;
      case MapPicture::Kind::Land:
        AddRenderer("fill", part, part.fill, kLand, kOrderLand);
        AddRenderer("coast", part, part.outline, kCoast, kOrderCoast);
        break;
      case MapPicture::Kind::Province: {
        Color fill = own ? kProvinceOwn : kProvinceMuted;
        if (world_ == MapName::NEDERLAND_MAP) fill = kProvinceCountry;
        if (world_ == MapName::PROVINCIES_MAP) fill = ProvinceColourOf(part.name);
        AddRenderer("fill", part, part.fill, fill, kOrderProvince);
        const bool strongBorder =
            own && world_ != MapName::PROVINCIES_MAP && world_ != MapName::NEDERLAND_MAP;
        AddRenderer("border", part, part.outline, strongBorder ? kBorderOwn : kBorderMuted,
                    strongBorder ? kOrderBorderOwn : kOrderBorder);
        break;
      }
      case MapPicture::Kind::Water:
        AddRenderer("fill", part, part.fill, own ? kWaterOwn : kWaterMuted, kOrderWater);
        AddRenderer("shore", part, part.outline, kShore, kOrderShore);
        break;
      default:
        break;
    }
  }
  for (const MapPicture::Course& course : picture_->courses) AddCourse(course);
}

void MapView::AddCourse(const MapPicture::Course& course) {
  const bool dam = course.kind == MapPicture::Kind::Dam;
  const bool own = !dam && world_ == MapName::WATEREN_MAP;
  GameObject& child =
      scene().CreateGameObject((dam ? "dam " : "river ") + Text::ToLower(course.name), &transform());
  auto& line = child.AddComponent<LineRenderer2D>();
  line.SetPositions(course.points);
  line.width = course.width;
  line.minScreenShare =
      dam ? kDamScreenShare
          : (course.kind == MapPicture::Kind::Canal ? kCanalScreenShare : kRiverScreenShare) *
                (own ? kOwnCourseScale : 1.0f);
  line.color = dam ? kDam : own ? kRiverOwn : kRiver;
  line.sortingOrder = dam ? kOrderDam : kOrderRiver;
}
