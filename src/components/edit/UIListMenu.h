#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HostExchange.h"
#include "rules/map/WorldFrame.h"
#include "rules/share/PlaceListReader.h"

class EditManager;
namespace UI {
class Button;
class InputField;
class Text;
}  // namespace UI

// Edit mode's lists of places: "Delen" makes a list of the world's own places as a file
// (written beside the stores on the desktop, downloaded in the browser) and as a link (put
// on the clipboard and shown); "Lijst openen" reads one from a link, a file's path, a
// dropped or a picked file, shows what it would add and adds it when the player confirms.
// A damaged or foreign list is refused with its reason and changes nothing.
class UIListMenu : public Component {
 public:
  EditManager* editManager = nullptr;
  UI::Text* message = nullptr;
  UI::InputField* titleField = nullptr;
  UI::InputField* openField = nullptr;
  UI::Text* linkText = nullptr;
  GameObject* copyButton = nullptr;      // shown once there is a link
  GameObject* pickButton = nullptr;      // shown where the player can choose a file
  GameObject* confirmButtons = nullptr;  // "Toevoegen" and "Annuleren", shown with a list to add,
                                         // in the place of the two above
  UI::Button* addButton = nullptr;
  Box2 bounds;  // where a list's points may lie: the map's canvas

  // The link's shown form: its start and its end around an ellipsis.
  static constexpr size_t kShownLinkCharacters = 36;

  void Share();
  void CopyLink();
  // Reads what the open field holds: a link or a file's path.
  void OpenTyped();
  void PickFile();
  // A list that came from outside: a dropped or picked file, the link the game opened with.
  void Receive(const HostExchange::Arrival& arrival);
  void AddPending();
  void CancelPending();

  const std::string& link() const { return link_; }
  bool HasPending() const { return pending_.has_value(); }

 protected:
  // First frame: the ways this platform offers, nothing pending.
  void Start() override;
  // Every frame: the clipboard's answer reaches the message.
  void Update() override;

 private:
  QuestionName World() const;
  HostExchange* Exchange() const;
  void Show(const std::string& text);
  void ShowButtons();
  // The list read, or why not: the preview and the confirmation, or the reason.
  void Offer(const ListReading& reading);
  std::string CopyLine(HostExchange::CopyState state) const;

  std::optional<PlaceList> pending_;
  std::string link_;
  std::string shared_;      // the message of the last share, before the clipboard's answer
  bool copyAsked_ = false;  // the clipboard's answer is still to be shown
  bool picker_ = false;     // the platform lets the player choose a file
};
