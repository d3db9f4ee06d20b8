#include "rules/share/PlaceListMerge.h"

#include <cmath>

#include "engine/core/EnumText.h"
#include "engine/core/Text.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"
#include "rules/level/CountedText.h"
#include "rules/quiz/Questionnaire.h"
#include "rules/share/ListWorld.h"

namespace PlaceListMerge {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return Text::EqualsIgnoreCase(TrimmedName(a), TrimmedName(b));
}

bool Near(const Vector3& at, MapPosition point) {
  return std::hypot(at.x - point.x, at.y - point.y) <= kNearby;
}

bool InCatalogue(std::string_view name, const std::vector<std::string>& catalogueNames) {
  for (const std::string& c : catalogueNames) {
    if (SameName(c, name)) return true;
  }
  return false;
}

// A record as edit mode writes a new place: a name that is a map name keeps it, any other
// is the player's own ("custom").
QuestionMark RecordOf(const SharedPlace& place) {
  MapName mapName = MapName::CUSTOM;
  if (!TryParseEnum(place.name, mapName) || mapName == MapName::UNDEFINED) mapName = MapName::CUSTOM;
  QuestionMark record(place.name, mapName);
  record.level = place.level;
  record.pos = {place.point.x, place.point.y, 0};
  record.size = place.size;
  record.type = place.kind;
  return record;
}

}  // namespace

Plan MakePlan(const PlaceList& list, const std::vector<QuestionMark>& records,
              const std::vector<std::string>& catalogueNames) {
  Plan plan;
  size_t own = 0;
  for (const QuestionMark& r : records) own += InCatalogue(r.name, catalogueNames) ? 0 : 1;
  for (const SharedPlace& place : list.places) {
    if (InCatalogue(place.name, catalogueNames)) {
      ++plan.alreadyThere;
      continue;
    }
    const QuestionMark* same = nullptr;
    for (const QuestionMark& r : records) {
      if (SameName(r.name, place.name)) {
        same = &r;
        break;
      }
    }
    if (!same) {
      plan.toAdd.push_back(RecordOf(place));
    } else if (same->type == place.kind && Near(same->pos, place.point)) {
      ++plan.alreadyThere;
    } else {
      plan.nameTaken.push_back(place.name);
    }
  }
  plan.ownPlacesAfter = own + plan.toAdd.size();
  plan.tooMany = plan.ownPlacesAfter > PlaceList::kMaxPlaces;
  return plan;
}

Plan MakePlan(const PlaceList& list) {
  Questionnaire::MoveRenamedQuestions(list.world);
  return MakePlan(list, JsonFile::ReadList<QuestionMark>(Questionnaire::GetQuestionsFileName(list.world)),
                  CatalogueNames(list.world));
}

std::string PreviewText(const PlaceList& list, const Plan& plan) {
  std::string text = PlaceListSummary(list) + ".";
  if (plan.alreadyThere == 0 && plan.nameTaken.empty()) {
    // Every place is new: the summary says it all.
  } else if (plan.toAdd.empty() && plan.nameTaken.empty()) {
    text += plan.alreadyThere == 1 ? " Die staat er al." : " Die staan er allemaal al.";
  } else {
    text += Text::Format(" {0} nieuw", plan.toAdd.size());
    if (plan.alreadyThere > 0)
      text += CountedText::Format(static_cast<int64_t>(plan.alreadyThere), ", 1 staat er al",
                                  ", {0} staan er al", plan.alreadyThere);
    text += ".";
  }
  if (!plan.nameTaken.empty()) {
    std::string names;
    for (size_t i = 0; i < plan.nameTaken.size() && i < 3; ++i) {
      if (i > 0) names.append(", ");
      names.append(plan.nameTaken[i]);
    }
    if (plan.nameTaken.size() > 3) names += Text::Format(" en nog {0}", plan.nameTaken.size() - 3);
    text += CountedText::Format(static_cast<int64_t>(plan.nameTaken.size()),
                                " {0} heeft al een andere plek en blijft zoals hij is.",
                                " {0} hebben al een andere plek en blijven zoals ze zijn.", names);
  }
  if (plan.tooMany) {
    text += Text::Format(" Dan heeft {0} meer dan {1} eigen plaatsen: de lijst kan er niet bij.",
                         ListWorld::DisplayName(list.world), PlaceList::kMaxPlaces);
  }
  return text;
}

std::vector<QuestionMark> Apply(const Plan& plan, std::vector<QuestionMark> records) {
  if (plan.tooMany) return records;
  records.insert(records.end(), plan.toAdd.begin(), plan.toAdd.end());
  return records;
}

Result AddToWorld(const PlaceList& list) {
  Result result;
  // Records of a renamed place under its old name would count as the player's own.
  Questionnaire::MoveRenamedQuestions(list.world);
  const std::string file = Questionnaire::GetQuestionsFileName(list.world);
  const std::vector<QuestionMark> records = JsonFile::ReadList<QuestionMark>(file);
  const Plan plan = MakePlan(list, records, CatalogueNames(list.world));
  const std::string world = ListWorld::DisplayName(list.world);
  if (!plan.Adds()) {
    result.message =
        plan.tooMany ? Text::Format("Er is niets toegevoegd: {0} zou meer dan {1} eigen plaatsen krijgen.",
                                    world, PlaceList::kMaxPlaces)
        : plan.nameTaken.empty() ? "Er is niets toegevoegd: alle plaatsen van de lijst staan er al."
                                 : "Er is niets toegevoegd: de plaatsen staan er al of hun namen zijn al "
                                   "in gebruik.";
    return result;
  }
  JsonFile::WriteList<QuestionMark>(Apply(plan, records), file);
  result.added = plan.toAdd.size();
  result.saved = FilePrefs::Instance().Flush();
  result.message = CountedText::Format(static_cast<int64_t>(result.added), "1 plaats toegevoegd aan {1}.",
                                       "{0} plaatsen toegevoegd aan {1}.", result.added, world);
  if (!result.saved) result.message += " Ze konden nog niet worden bewaard.";
  return result;
}

}  // namespace PlaceListMerge
