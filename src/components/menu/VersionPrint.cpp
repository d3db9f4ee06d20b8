#include "components/menu/VersionPrint.h"

#include "engine/core/AppVersion.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"

void VersionPrint::Start() {
  const std::string version = ApplicationVersion();
  Log::Info("Application Version : " + version);
  auto* widget = GetComponent<UI::Text>();
  if (!widget) return;
  if (pretext.empty()) pretext = widget->text;
  widget->text = Text::Format(pretext, version);
}
