#include "engine/ui/Announcer.h"

#include <utility>

void Announcer::Say(const std::string& text) {
  if (text.empty()) return;
  for (std::string* to : {&pending_, &said_}) {
    if (!to->empty()) *to += ' ';
    *to += text;
  }
}

void Announcer::Say(Engine& engine, const std::string& text) {
  if (auto* announcer = engine.GetSystem<Announcer>()) announcer->Say(text);
}

std::string Announcer::Take() { return std::exchange(pending_, {}); }
