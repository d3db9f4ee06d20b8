#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace UI {
class Text;
}

// Asks, when the menu opens, about the edits of each world that an earlier run left without
// a decision (the program killed or closed in edit mode): keep them, or put the places back
// as they were before that session. The confirmed edits are in force until then. Sessions
// without a change are closed without a question.
class UIUnfinishedEdits : public Component {
 public:
  static constexpr const char* kQuestion =
      "Je vorige wijzigingen aan {0} zijn niet afgesloten: bewaren of niet bewaren?";

  GameObject* panel = nullptr;  // the dialog: shown while it asks
  UI::Text* question = nullptr;

  // One document to ask about, and the world whose name the question gives.
  struct Unfinished {
    std::string file;
    std::string world;
  };
  // The custom question documents of the game's levels with a session to ask about, each
  // once, in the order of the level table.
  static std::vector<Unfinished> Find();

  // The answers: the edits kept, or put back; then the next question, if any.
  void Keep();
  void Discard();
  // Escape: asked again at the next start.
  void Later();
  bool IsAsking() const;
  // The document asked about now; empty when none is.
  std::string Asking() const;

 protected:
  // The first frame of the menu: the first question.
  void Start() override;

 private:
  void AskNext();

  std::vector<Unfinished> pending_;
};
