#include "components/map/MarkerControl.h"

#include "components/map/EditHooks.h"
#include "components/map/MarkerButton.h"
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
  if (Animator* found = GetComponentInChildren<Animator>(true)) markerAnimator = found->ref<Animator>();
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
  if (timedLookEnd_ > 0 && time().time > timedLookEnd_) CancelAnimation();
  // Frames on demand: the frame that passes the mark.
  if (timedLookEnd_ > 0) engine().RequestFrameIn(timedLookEnd_ - time().time);
}

Animator* MarkerControl::animator() const { return markerAnimator.get(); }

void MarkerControl::SetInplay(bool value) {
  inplay_ = value;
  ButtonEnable(value);
}

void MarkerControl::ButtonEnable(bool value) {
  if (Animator* a = animator()) {
    a->SetBool(disabledAnimationParameterName, !value);
    a->SetBool(idleAnimationParameterName, value);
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
    if (auto* b = child->GetComponent<MarkerButton>()) b->setEditMode(true);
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
  a->SetTrigger(kind == 1 ? strongAnimationParameterName : strong2AnimationParameterName);
}

void MarkerControl::SetTimedEnd(float duration) { timedLookEnd_ = duration > 0 ? time().time + duration : 0; }

void MarkerControl::DoHighLight(float duration) {
  Animator* a = animator();
  if (!a) return;
  if (duration < 0) {
    CancelAnimation();
    return;
  }
  a->SetBool(disabledAnimationParameterName, false);
  a->SetTrigger(highlightAnimationParameterName);
  SetTimedEnd(duration);
}

void MarkerControl::EnterStateNegativeOrPositive(bool positive, float duration) {
  if (!inplay_) return;
  if (Animator* a = animator()) {
    a->SetTrigger(positive ? positiveStateAnimationParameterName : negativeStateAnimationParameterName);
  }
  SetTimedEnd(duration);
}

void MarkerControl::CancelAnimation() {
  if (Animator* a = animator(); a && !a->GetCurrentAnimatorStateInfo(0).IsName("Idle")) {
    a->SetBool(disabledAnimationParameterName, false);
    a->SetTrigger(canceledAnimationParameterName);
  }
  timedLookEnd_ = 0;
}

void MarkerControl::EnableCollider(bool value) {
  GameObject* child = marker.get();
  if (!child) return;
  if (auto* collider = child->GetComponent<Collider2D>()) collider->setEnabled(value);
}

void MarkerControl::OnMarkerTouched() {
  if (!inplay_) return;
  if (Animator* a = animator()) {
    a->SetBool(idleAnimationParameterName, false);
    a->SetBool(pressedAnimationParameterName, true);
  }
}

void MarkerControl::OnMarkerExit() {
  if (Animator* a = animator()) {
    a->SetBool(idleAnimationParameterName, true);
    a->SetBool(pressedAnimationParameterName, false);
  }
}

void MarkerControl::OnChosen(MarkerChoice how) {
  if (!inplay_) return;
  if (Animator* a = animator()) {
    a->SetBool(idleAnimationParameterName, false);
    a->SetBool(pressedAnimationParameterName, false);
  }
  Report(how);
  if (EditManagerBase* manager = editManager.get()) manager->OnMarkerSelected(*this);
}

Vector2 MarkerControl::GetWorldSize() const {
  GameObject* child = marker.get();
  const Collider2D* collider = child ? child->GetComponent<Collider2D>() : nullptr;
  if (!collider) return {};
  return collider->bounds().extents().xy();
}

std::string MarkerControl::ToString() const { return gameObject().name + " (MarkerControl)"; }
