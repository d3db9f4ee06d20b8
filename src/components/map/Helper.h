#pragma once

class Engine;

enum class MouseAxis { x = 0, y = 1 };

class Helper {
 public:
  // "Mouse X" for x, "Mouse Y" for y, 0 for anything else (and without input).
  static float GetMouseAxis(const Engine& engine, MouseAxis axis);
};
