#pragma once
#include <string>

#include "engine/core/Engine.h"

// What a screen reader is to say (the browser's live region): the question asked, the
// feedback on an answer, the result. Texts said in one frame are read as one.
class Announcer : public EngineSystem {
 public:
  void Say(const std::string& text);
  // The engine's announcer, when it has one.
  static void Say(Engine& engine, const std::string& text);
  // What was said since the last call; empty when nothing.
  std::string Take();
  // Everything said so far in this run, for tests.
  const std::string& said() const { return said_; }

 private:
  std::string pending_;
  std::string said_;
};
