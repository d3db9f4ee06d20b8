#include "components/menu/UIWorldCard.h"

#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"

void UIWorldCard::Refresh() {
  if (!Levels::GetWorldDef(world) || !starsText) return;
  starsText->text =
      Text::Format("{0} / {1}", LevelProgress().StarsOfWorld(world), 3 * Levels::GetNumLevelsOfWorld(world));
}
