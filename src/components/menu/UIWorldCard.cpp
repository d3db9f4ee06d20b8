#include "components/menu/UIWorldCard.h"

#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "rules/level/Levels.h"
#include "rules/level/WorldStars.h"

void UIWorldCard::Refresh() {
  const WorldDef* def = Levels::GetWorldDef(world);
  if (!def || !starsText) return;
  def->SyncFromPrefsLevelsOfThisWorld();
  starsText->text =
      Text::Format("{0} / {1}", WorldStars::StarCollected(world), 3 * Levels::GetNumLevelsOfWorld(world));
}
