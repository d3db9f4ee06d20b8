#pragma once
#include <string>
#include <vector>

class Engine;
class Renderer;

// What a player sees cut off or too small to tap, over every canvas of the scenes open now:
// every shown button inside the screen's safe area and inside the panel it stands on, at
// least `minTapPoints` points wide and high (switches are buttons too); every shown text
// inside its box at the size it is drawn with (measured with `measure`), and inside the
// safe area and its panel; no two buttons or texts of one panel on each other. Lines of a
// scrolled list are held to the list's width only, and only while they show in it. One line
// per fault, naming the object and the sizes.
std::vector<std::string> LayoutFaults(Engine& engine, Renderer& measure, float minTapPoints = 44);
