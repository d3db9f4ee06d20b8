#include "components/map/MarkerControl.h"

#include "components/map/EditHooks.h"
#include "components/map/MarkerButton.h"
#include "components/map/MarkerEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumText.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "rules/edit/MarkerMark.h"

void MarkerControl::Awake() {
  if (!Text::EqualsIgnoreCase(::ToString(mapName), gameObject().name) && mapName != MapName::CUSTOM) {
    TrySetMapName(gameObject().name, MapName::UNDEFINED);
  }
  if (!marker) {
    if (Transform* child = transform().Find("marker")) marker = child->gameObject().ref();
  }
  iconAtlas = Atlases::Load("typeAtlas");
  if (Animator* found = GetComponentInChildren<Animator>(true)) _MarkerAnimator = found->ref<Animator>();
  if (GameObject* root = engine().Find("GameLevel")) chainQuestions = SignalChain(*root);
}

void MarkerControl::OnEnable() {
  if (MarkerBadgeBase* badge = markernumber.get()) badge->gameObject().SetActive(false);
}

void MarkerControl::Start() {
  GameObject* child = marker.get();
  if (!child || button) return;
  if (auto* b = child->GetComponent<MarkerButton>()) button = b->ref<MarkerButton>();
  if (auto* r = child->GetComponent<SpriteRenderer>()) icon = r->ref<SpriteRenderer>();
  SpriteRenderer* renderer = icon.get();
  if (!renderer || !renderer->sprite) {
    SetIconByQuestionType(type);
  } else {
    SetMarkerSize(size);
  }
}

void MarkerControl::Update() {
  if (!marker) return;
  if (inplay != _inplay_was) {
    _inplay_was = inplay;
    ButtonEnable(inplay);
  }
  if (CancelAnimationtAtTimeMark > 0 && time().time > CancelAnimationtAtTimeMark) CancelAnimation();
  // Frames on demand: the frame that passes the mark.
  if (CancelAnimationtAtTimeMark > 0) engine().RequestFrameIn(CancelAnimationtAtTimeMark - time().time);
}

Animator* MarkerControl::animator() const { return _MarkerAnimator.get(); }

void MarkerControl::SetInplay(bool value) {
  inplay = value;
  _inplay_was = value;
  ButtonEnable(value);
}

void MarkerControl::ButtonEnable(bool value) {
  if (Animator* a = animator()) {
    a->SetBool(DisabledAnimationParameterName, !value);
    a->SetBool(IdleAnimationParameterName, value);
  }
}

void MarkerControl::ShowDifficultyNumber(int value) {
  MarkerBadgeBase* badge = markernumber.get();
  if (!badge) return;
  badge->gameObject().SetActive(true);
  badge->SetDifficulty(value);
}

void MarkerControl::TrySetMapName(std::string_view nameValue, MapName /*map*/) {
  MapName parsed = MapName::UNDEFINED;
  mapName = TryParseEnum(nameValue, parsed) ? parsed : MapName::UNDEFINED;
}

void MarkerControl::InitForEdit(EditManagerBase& manager) {
  editManager = manager.ref<EditManagerBase>();
  if (GameObject* child = marker.get()) {
    if (auto* b = child->GetComponent<MarkerButton>()) b->IsEditMode = true;
  }
}

void MarkerControl::SetIconByQuestionType(MarkerType markerType) {
  if (!icon) {
    if (GameObject* child = marker.get()) {
      if (auto* r = child->GetComponent<SpriteRenderer>()) icon = r->ref<SpriteRenderer>();
    }
  }
  if (!iconAtlas) iconAtlas = Atlases::Load("typeAtlas");
  type = markerType;
  if (SpriteRenderer* renderer = icon.get()) {
    const char* spriteName = nullptr;
    switch (markerType) {
      case MarkerType::WATER:
        spriteName = "wave";
        break;
      case MarkerType::REGION:
        spriteName = "regio";
        break;
      case MarkerType::PLACE:
        spriteName = "marker";
        break;
      default:
        break;
    }
    if (spriteName && iconAtlas) renderer->sprite = iconAtlas->GetSprite(spriteName);
    if (markerType == MarkerType::WATER || markerType == MarkerType::REGION) renderer->color = Color::white();
  }
  SetMarkerSize(size);
}

void MarkerControl::SetIconByQuestionType(MarkerType markerType, MarkerSize markerSize) {
  size = markerSize;
  SetIconByQuestionType(markerType);
}

void MarkerControl::SetMarkerSize(MarkerSize markerSize) {
  size = markerSize;
  const Vector3 scale = MarkerMark::GetMarkerScaleBySizeAndType(markerSize, type);
  if (scale.magnitude() > 0) transform().localScale = scale;
}

void MarkerControl::SetStrong(int kind) {
  Animator* a = animator();
  if (!a) return;
  a->SetTrigger(kind == 1 ? StrongAnimationParameterName : Strong2AnimationParameterName);
}

void MarkerControl::SetTimedEnd(float duration) {
  CancelAnimationtAtTimeMark = duration > 0 ? time().time + duration : 0;
}

void MarkerControl::DoHighLight(float duration) {
  Animator* a = animator();
  if (!a) return;
  if (duration < 0) {
    CancelAnimation();
    return;
  }
  a->SetBool(DisabledAnimationParameterName, false);
  a->SetTrigger(HighlightAnimationParameterName);
  SetTimedEnd(duration);
}

void MarkerControl::EnterStateNegativeOrPositive(bool positive, float duration) {
  if (!inplay) return;
  if (Animator* a = animator()) {
    a->SetTrigger(positive ? PositiveStateAnimationParameterName : NegativeStateAnimationParameterName);
  }
  SetTimedEnd(duration);
}

void MarkerControl::CancelAnimation() {
  if (Animator* a = animator(); a && !a->GetCurrentAnimatorStateInfo(0).IsName("Idle")) {
    a->SetBool(DisabledAnimationParameterName, false);
    a->SetTrigger(CanceledAnimationParameterName);
  }
  CancelAnimationtAtTimeMark = 0;
}

void MarkerControl::EnableCollider(bool value) {
  GameObject* child = marker.get();
  if (!child) return;
  if (auto* collider = child->GetComponent<Collider2D>()) collider->setEnabled(value);
}

void MarkerControl::OnMarkerTouched() {
  if (!inplay) return;
  if (Animator* a = animator()) {
    a->SetBool(IdleAnimationParameterName, false);
    a->SetBool(PressedAnimationParameterName, true);
  }
}

void MarkerControl::OnMarkerExit() {
  if (Animator* a = animator()) {
    a->SetBool(IdleAnimationParameterName, true);
    a->SetBool(PressedAnimationParameterName, false);
  }
}

void MarkerControl::OnMarkerClicked() {
  if (!inplay) return;
  if (Animator* a = animator()) {
    a->SetBool(IdleAnimationParameterName, false);
    a->SetBool(PressedAnimationParameterName, false);
  }
  if (chainQuestions.valid()) chainQuestions.Broadcast(MarkerEvent(ref<MarkerControl>(), true));
  if (EditManagerBase* manager = editManager.get()) manager->OnMarkerSelected(*this);
}

Vector2 MarkerControl::GetWorldSize() const {
  GameObject* child = marker.get();
  const Collider2D* collider = child ? child->GetComponent<Collider2D>() : nullptr;
  if (!collider) return {};
  return collider->bounds().extents().xy();
}

std::string MarkerControl::ToString() const { return gameObject().name + " (MarkerControl)"; }
