#include "scenes/SaveNoticeOverlay.h"

#include "components/menu/SaveFailureNotice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"

namespace SaveNoticeOverlay {

using namespace SceneKit;

void Add(Scene& persistent, bool tellFailures) {
  GameObject& root = persistent.CreateUIObject(kName);
  AddCanvas(root, kSortingOrder);
  UI::Image& panel = Panel(persistent, &root.transform(), "SaveNoticePanel", TopStrip(190, 16, 40), nullptr,
                           Color(0, 0, 0, 0.8f));
  panel.raycastTarget = false;  // the game under it stays playable
  auto& fade = panel.gameObject().AddComponent<UI::CanvasGroup>();
  fade.blocksRaycasts = false;
  UI::Text& line = Label(persistent, &panel.transform(), "SaveNoticeLine", "", Fill(20),
                         {40, Color::white(), TextAnchor::MiddleCenter, true});
  line.richText = false;
  auto& notice = root.AddComponent<SaveFailureNotice>();
  notice.panel = &panel.gameObject();
  notice.line = &line;
  notice.fade = &fade;
  notice.tellFailures = tellFailures;
  panel.gameObject().SetActive(false);
}

}  // namespace SaveNoticeOverlay
