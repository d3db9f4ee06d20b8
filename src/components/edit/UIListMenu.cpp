#include "components/edit/UIListMenu.h"

#include <cstdlib>

#include "components/edit/EditManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/FileOps.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelEntry.h"
#include "rules/share/ListSource.h"
#include "rules/share/ListWorld.h"
#include "rules/share/PlaceListFile.h"
#include "rules/share/PlaceListLink.h"
#include "rules/share/PlaceListMerge.h"

namespace {
constexpr size_t kLeftOutShown = 3;

void SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

std::string Shortened(const std::string& link, size_t characters) {
  if (link.size() <= characters) return link;
  const size_t tail = characters / 4;
  return link.substr(0, characters - tail) + "…" + link.substr(link.size() - tail);
}

// Where a list was written, its folder and its name each on a line of their own: a path breaks
// nowhere else, and would run off a narrow panel.
std::string PathLines(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "De lijst staat in " + path;
  return "De lijst staat in\n" + path.substr(0, slash + 1) + "\n" + path.substr(slash + 1);
}

// Which places stay out of a list, as lines: the first few, then how many more.
std::string LeftOutLines(const std::vector<std::string>& leftOut) {
  std::string out;
  for (size_t i = 0; i < leftOut.size() && i < kLeftOutShown; ++i) out += "\n" + leftOut[i];
  if (leftOut.size() > kLeftOutShown) {
    const size_t more = leftOut.size() - kLeftOutShown;
    out += "\nEn nog " + std::to_string(more) + (more == 1 ? " plaats" : " plaatsen") + " niet gedeeld.";
  }
  return out;
}
}  // namespace

HostExchange* UIListMenu::Exchange() const { return engine().GetSystem<HostExchange>(); }

QuestionName UIListMenu::World() const {
  const LevelEntry* level = editManager ? editManager->level() : nullptr;
  return level ? level->questionName : QuestionName::WAAR_FRIESLAND;
}

void UIListMenu::Start() {
  const HostExchange* exchange = Exchange();
  picker_ = exchange && exchange->abilities.filePicker;
  if (openField) {
    if (UI::Text* hint = openField->placeholder.get())
      hint->text = picker_ ? "Plak hier een link" : "Plak een link of typ een bestand";
  }
  ShowButtons();
}

void UIListMenu::ShowButtons() {
  // The answers to a list read take the row of the link's and the picker's buttons.
  const bool waiting = pending_.has_value();
  SetActive(confirmButtons, waiting);
  SetActive(copyButton, !waiting && !link_.empty());
  SetActive(pickButton, !waiting && picker_);
}

void UIListMenu::Update() {
  const HostExchange* exchange = Exchange();
  if (!copyAsked_ || !exchange || exchange->copyState() == HostExchange::CopyState::Waiting) return;
  copyAsked_ = false;
  Show(shared_ + CopyLine(exchange->copyState()));
}

std::string UIListMenu::CopyLine(HostExchange::CopyState state) const {
  switch (state) {
    case HostExchange::CopyState::Copied:
      return "\nDe link staat op het klembord.";
    case HostExchange::CopyState::Refused:
      return "\nDe link kon niet op het klembord.";
    default:
      return "";
  }
}

void UIListMenu::Show(const std::string& text) {
  if (message) message->text = text;
}

void UIListMenu::Share() {
  CancelPending();
  // What is shared is what is saved: a place changed but not yet confirmed is saved first,
  // as leaving edit mode does.
  if (editManager && editManager->HasUnsavedSelection()) editManager->OnEditManagerEnded();
  const QuestionName world = World();
  const std::string title = TrimmedName(titleField ? titleField->text() : std::string());
  if (const std::optional<std::string> fault = TitleFault(title)) {
    Show("De naam van de lijst " + *fault + ".");
    return;
  }
  const ListMaking making = MakePlaceList(world, title, bounds);
  if (making.list.places.empty()) {
    Show(ListWorld::DisplayName(world) +
         " heeft nog geen eigen plaatsen om te delen. Maak ze eerst: tik op Zoek en typ een nieuwe naam." +
         LeftOutLines(making.leftOut));
    return;
  }
  HostExchange* exchange = Exchange();
  std::string said;
  if (exchange && exchange->abilities.downloads) {
    const std::string name = PlaceListFile::FileName(making.list);
    exchange->OfferFile(name, PlaceListText(making.list, true));
    said = "De lijst is gedownload als " + name + ".";
  } else {
    const PlaceListFile::Written written =
        PlaceListFile::Write(FileOps::System(), DataFolder::Path(), making.list);
    said = written.ok ? PathLines(written.path) : written.message;
  }
  const std::string address = exchange ? exchange->pageAddress : std::string();
  link_ = address.empty() ? PlaceListLink::Fragment(making.list) : PlaceListLink::Link(address, making.list);
  Log::Info("The link of the list: " + link_);
  if (linkText) linkText->text = Shortened(link_, kShownLinkCharacters);
  ShowButtons();
  shared_ = PlaceListSummary(making.list) + ". " + said + LeftOutLines(making.leftOut);
  if (address.empty()) shared_ += "\nDe link hoort achter het adres van het spel.";
  Show(shared_);
  CopyLink();
}

void UIListMenu::CopyLink() {
  HostExchange* exchange = Exchange();
  if (link_.empty() || !exchange) return;
  if (!exchange->abilities.clipboard) {
    Show(shared_ + CopyLine(HostExchange::CopyState::Refused));
    return;
  }
  exchange->CopyText(link_);
  copyAsked_ = true;
}

void UIListMenu::OpenTyped() {
  const std::string typed = openField ? openField->text() : std::string();
  const char* home = std::getenv("HOME");
  const ListSource source = ListSource::Of(typed, home ? home : "", DataFolder::Path());
  switch (source.kind) {
    case ListSource::Kind::Nothing:
      Show("Plak een link met een lijst, of typ waar het bestand staat.");
      return;
    case ListSource::Kind::Link:
      Offer(PlaceListLink::Read(source.text, bounds, World()));
      return;
    case ListSource::Kind::File:
      // A page reads no path: its files come through the picker.
      if (const HostExchange* exchange = Exchange(); exchange && exchange->abilities.filePicker) {
        Show("Dit is geen link met een lijst. Een bestand open je met Kies bestand.");
        return;
      }
      Offer(PlaceListFile::Open(FileOps::System(), source.text, bounds, World()));
      return;
  }
}

void UIListMenu::PickFile() {
  if (HostExchange* exchange = Exchange(); exchange && exchange->abilities.filePicker)
    exchange->PickFile(".json,application/json");
}

void UIListMenu::Receive(const HostExchange::Arrival& arrival) {
  using Kind = HostExchange::Arrival::Kind;
  switch (arrival.kind) {
    case Kind::DroppedFile:
      Offer(PlaceListFile::Open(FileOps::System(), arrival.name, bounds, World()));
      return;
    case Kind::PickedFile:
      Offer(ReadPlaceList(arrival.text, bounds, World()));
      return;
    case Kind::Link:
      Offer(PlaceListLink::Read(arrival.text, bounds, World()));
      return;
  }
}

void UIListMenu::Offer(const ListReading& reading) {
  pending_.reset();
  ShowButtons();
  if (!reading) {
    Show(reading.reason);
    return;
  }
  const PlaceListMerge::Plan plan = PlaceListMerge::MakePlan(*reading.list);
  std::string text = PlaceListMerge::PreviewText(*reading.list, plan);
  if (plan.Adds()) {
    pending_ = *reading.list;
    text += "\nToevoegen? Het is een wijziging: bij Klaar kies je of je hem bewaart.";
  }
  Show(text);
  ShowButtons();
}

void UIListMenu::AddPending() {
  if (!pending_) return;
  const PlaceList list = std::move(*pending_);
  pending_.reset();
  ShowButtons();
  const PlaceListMerge::Plan plan = PlaceListMerge::MakePlan(list);
  const PlaceListMerge::Result result = PlaceListMerge::AddToWorld(list);
  if (result.added > 0 && editManager) editManager->ShowAddedPlaces(plan.toAdd);
  Show(result.message);
}

void UIListMenu::CancelPending() {
  if (!pending_) return;
  pending_.reset();
  ShowButtons();
  Show("Niets toegevoegd.");
}
