#include "engine/render/WorldView.h"

#include <cmath>

#include "engine/render/Camera.h"

WorldView WorldView::From(const Camera& camera) {
  WorldView v;
  v.cameraPosition = camera.transform().position();
  v.tanHalfHeight = std::tan(camera.fieldOfView * 0.5f * 0.017453292f);
  v.tanHalfWidth = v.tanHalfHeight * camera.aspect();
  v.pixelWidth = camera.pixelWidth();
  v.pixelHeight = camera.pixelHeight();
  v.nearClip = camera.nearClipPlane;
  v.farClip = camera.farClipPlane;
  return v;
}

bool WorldView::Project(Vector3 world, Vector2& screen, float& pixelsPerUnit) const {
  const Vector3 rel = world - cameraPosition;
  const float d = rel.z;
  if (d < nearClip || d > farClip) return false;
  screen = {(rel.x / (d * tanHalfWidth) + 1) * 0.5f * pixelWidth,
            (rel.y / (d * tanHalfHeight) + 1) * 0.5f * pixelHeight};
  pixelsPerUnit = pixelHeight / (2 * d * tanHalfHeight);
  return true;
}

std::optional<MeshTransform> WorldView::FlatPlaneProjection(float planeZ) const {
  const float d = planeZ - cameraPosition.z;
  if (d < nearClip || d > farClip) return std::nullopt;
  // Project's arithmetic with the per-point division taken out.
  const float halfW = 0.5f * pixelWidth, halfH = 0.5f * pixelHeight;
  MeshTransform t;
  t.scale = {halfW / (d * tanHalfWidth), halfH / (d * tanHalfHeight)};
  t.offset = {halfW - cameraPosition.x * t.scale.x, halfH - cameraPosition.y * t.scale.y};
  return t;
}
