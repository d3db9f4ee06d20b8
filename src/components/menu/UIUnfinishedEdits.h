#pragma once
#include <string>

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

  // The next custom question document of the game's levels with a session to ask about
  // (sessions without a change are closed on the way), and the world whose name the
  // question gives; false when there is none.
  static bool FindNext(std::string& file, std::string& world);

  // The answers: the edits kept, or put back; then the next question, if any.
  void Keep();
  void Discard();
  // Escape: asked again at the next start.
  void Later();
  bool IsAsking() const { return !asking_.empty(); }
  // The document asked about now; empty when none is.
  const std::string& Asking() const { return asking_; }

 protected:
  // The first frame of the menu: the first question.
  void Start() override;

 private:
  void AskNext();

  std::string asking_;
};
