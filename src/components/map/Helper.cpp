#include "components/map/Helper.h"

#include "engine/input/Input.h"

float Helper::GetMouseAxis(const Engine& engine, MouseAxis axis) {
  const Input* input = engine.GetSystem<Input>();
  if (!input) return 0;
  switch (axis) {
    case MouseAxis::x:
      return input->GetAxis("Mouse X");
    case MouseAxis::y:
      return input->GetAxis("Mouse Y");
  }
  return 0;
}
