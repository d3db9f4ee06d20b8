#include "rules/level/CountedText.h"

namespace CountedText {

std::string Count(int64_t count, std::string_view singular, std::string_view plural) {
  return Text::Format("{0} {1}", count, std::string(count == 1 ? singular : plural));
}

std::string Stars(int64_t count) { return Count(count, "ster", "sterren"); }

std::string LockedNotification(int64_t starsNeeded) {
  return Format(starsNeeded, "Helaas, op slot.\nNog 1 ster nodig om te openen!",
                "Helaas, op slot.\nNog {0} sterren nodig om te openen!", starsNeeded);
}

}  // namespace CountedText
