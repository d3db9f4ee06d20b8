#include "components/map/UIMoveOutAndDisable.h"

#include "engine/anim/TweenSystem.h"
#include "engine/core/RectTransform.h"

void UIMoveOutAndDisable::DoMoveOut() {
  GameObject* t = target.get();
  TweenSystem* tweens = TweenSystem::Of(engine());
  if (!t || !tweens) return;
  wasPosition = t->transform().position();
  if (const RectTransform* rect = t->rectTransform()) wasAnchored_ = rect->anchoredPosition;
  tweens->MoveTo(*t, {{type, displacement},
                      {"easeType", easeType},
                      {"time", time},
                      {"onCompleteTarget", TweenObject(gameObject())},
                      {"oncomplete", std::string("tweenOnCompleteCallBack")}});
}

void UIMoveOutAndDisable::tweenOnCompleteCallBack() {
  gameObject().SetActive(false);
  if (GameObject* t = target.get()) {
    if (RectTransform* rect = t->rectTransform()) {
      rect->anchoredPosition = wasAnchored_;
    } else {
      t->transform().setPosition(wasPosition);
    }
  }
  InvokeOnMovedOutFinished();
}

bool UIMoveOutAndDisable::OnMessage(std::string_view name, const TweenValue&) {
  if (name != "tweenOnCompleteCallBack") return false;
  tweenOnCompleteCallBack();
  return true;
}
