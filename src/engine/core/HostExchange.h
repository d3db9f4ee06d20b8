#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

// What passes between the game and the system around it, besides drawing and input: text put
// on the clipboard, a file handed to the player (a download in the browser), a file the
// player picks or drops on the window, and a link the game was opened with. The game asks
// during a frame; the application hands the asks to the platform after it, and puts what
// comes from outside here before the next frame.
class HostExchange : public EngineSystem {
 public:
  // What the platform around the game offers; the application sets it at start.
  struct Abilities {
    bool clipboard = false;   // CopyText reaches a clipboard
    bool downloads = false;   // OfferFile hands a file to the player
    bool filePicker = false;  // PickFile lets the player choose a file
  };
  Abilities abilities;
  // The address of the page the game runs in (or the one links are to start with), without
  // a fragment; empty when there is none.
  std::string pageAddress;

  // Something that came from outside. A dropped file comes as its path; a picked file and a
  // link come with their text.
  struct Arrival {
    enum class Kind { DroppedFile, PickedFile, Link };
    Kind kind = Kind::Link;
    std::string name;  // the file's path or name; empty for a link
    std::string text;  // the picked file's text or the link
  };

  enum class CopyState { None, Waiting, Copied, Refused };

  // The game's asks, done after the frame.
  void CopyText(std::string text);
  void OfferFile(std::string name, std::string text);
  void PickFile(std::string accept);
  // The last copy's fate: Waiting until the platform answers (the browser asks the page).
  CopyState copyState() const { return copyState_; }

  // What came, oldest first; taken once. An arrival nobody takes in the frame after it came
  // is let go (a file dropped where nothing opens it), unless it is to wait for its taker (the
  // link the game was opened with, taken once its scene is up).
  bool HasArrival() const { return !arrivals_.empty(); }
  std::optional<Arrival> TakeArrival();

  // For the application.
  struct Asks {
    std::optional<std::string> copy;
    std::vector<std::pair<std::string, std::string>> offers;  // name, text
    std::optional<std::string> pick;                          // the kinds of file to offer
    bool Empty() const { return !copy && offers.empty() && !pick; }
  };
  Asks TakeAsks();
  void Arrive(Arrival arrival, bool waitForTaker = false);
  void CopyAnswered(bool copied);

  void EndOfFrame() override;

 private:
  struct Waiting {
    Arrival arrival;
    bool keep;
    int frames = 0;
  };
  std::vector<Waiting> arrivals_;
  Asks asks_;
  CopyState copyState_ = CopyState::None;
};
