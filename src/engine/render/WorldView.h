#pragma once
#include <optional>

#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"

class Camera;

// The main camera's projection for one frame, worked out once so that each drawn object
// costs a few multiplications. Matches Camera::WorldToScreenPoint.
struct WorldView {
  Vector3 cameraPosition;
  float tanHalfHeight = 1;  // tan(field of view / 2)
  float tanHalfWidth = 1;   // the same times the aspect
  float pixelWidth = 0, pixelHeight = 0;
  float nearClip = 0.3f, farClip = 1000;

  static WorldView From(const Camera& camera);

  // Screen point of a world point and the pixels one world unit covers there; false when
  // the point is not between the clip planes.
  bool Project(Vector3 world, Vector2& screen, float& pixelsPerUnit) const;
  // Project for every point of the plane z = planeZ at once: one scale and offset per axis,
  // so a flat mesh can be handed to the backend without a division per vertex. None when
  // the plane is not between the clip planes.
  std::optional<MeshTransform> FlatPlaneProjection(float planeZ) const;
  // Whether a circle around a screen point touches the screen.
  bool OnScreen(Vector2 centre, float radius) const {
    return centre.x + radius >= 0 && centre.x - radius <= pixelWidth && centre.y + radius >= 0 &&
           centre.y - radius <= pixelHeight;
  }
  // Whether a screen box (its lowest and highest corner) touches the screen.
  bool BoxOnScreen(Vector2 lo, Vector2 hi) const {
    return hi.x >= 0 && lo.x <= pixelWidth && hi.y >= 0 && lo.y <= pixelHeight;
  }
  bool operator==(const WorldView&) const = default;
};
