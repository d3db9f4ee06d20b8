#pragma once

class GameObject;
class Scene;
class Transform;

// The menu's wide backdrop, a polder under a big sky: wider than the canvas, so that the
// main menu can slide it sideways as the player goes deeper. Built of bands that may
// stretch and pictures that keep their shape, so it suits every screen shape.
GameObject& BuildMenuBackground(Scene& scene, Transform& canvas);
