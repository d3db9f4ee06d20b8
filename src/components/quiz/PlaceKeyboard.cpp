#include "components/quiz/PlaceKeyboard.h"

#include <cmath>

#include "components/map/CameraHandler.h"
#include "components/map/MarkerControl.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/FocusSystem.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelEntry.h"
#include "rules/quiz/QuestionPhrase.h"

namespace {
CameraHandler* CameraOf(Engine& engine) {
  if (Camera* camera = Camera::main(engine)) {
    if (auto* handler = camera->GetComponent<CameraHandler>()) return handler;
  }
  return engine.FindObjectOfType<CameraHandler>();
}

bool Answerable(const MarkerControl* m) { return m && m->inplay() && m->gameObject().activeInHierarchy(); }
}  // namespace

bool PlaceKeyboard::Active() const {
  if (!quiz || !quiz->level() || quiz->level()->questionType != QuestionType::AANWIJZEN) return false;
  const QuestionStatus s = quiz->status();
  return s == QuestionStatus::WAIT_FOR_ANSWER || s == QuestionStatus::PROCESS_ANSWER ||
         s == QuestionStatus::IN_FEEDBACK;
}

MarkerControl* PlaceKeyboard::Nearest(MarkerControl* from, float dx, float dy) const {
  Vector2 origin;
  if (from) {
    origin = from->transform().position().xy();
  } else if (const CameraHandler* camera = CameraOf(engine())) {
    origin = camera->aim();
  }
  // Ahead within 45 degrees of the arrow first, then within a broad cone; off the line
  // counts double.
  for (const float cone : {1.0f, 2.5f}) {
    MarkerControl* best = nullptr;
    float bestScore = 0;
    for (const Ref<MarkerControl>& ref : quiz->mapMarkers()) {
      MarkerControl* m = ref.get();
      if (!Answerable(m) || m == from) continue;
      const Vector2 d = m->transform().position().xy() - origin;
      float score = d.magnitude();
      if (from) {
        const float along = d.x * dx + d.y * dy;
        const float across = std::fabs(d.x * dy - d.y * dx);
        if (along <= 0 || across > along * cone) continue;
        score = along + 2 * across;
      }
      if (!best || score < bestScore) {
        best = m;
        bestScore = score;
      }
    }
    if (best || !from) return best;
  }
  return nullptr;
}

void PlaceKeyboard::FocusPlace(MarkerControl& marker) {
  focused_ = marker.ref<MarkerControl>();
  std::string kind = QuestionPhrase::GetKindByType(PhraseType::PLAATS);
  if (const Question* q = quiz->QuestionOf(marker)) kind = QuestionPhrase::GetKindByType(q->phraseType);
  if (kindLabel) kindLabel->text = kind;
  Announcer::Say(engine(), kind);
  // The camera follows a place that leaves the middle of the view.
  if (CameraHandler* camera = CameraOf(engine())) {
    const Vector2 at = marker.transform().position().xy();
    const Vector2 off = at - camera->aim();
    const Vector2 view = camera->viewSize();
    if (std::fabs(off.x) > view.x * 0.35f || std::fabs(off.y) > view.y * 0.3f)
      camera->MoveCameraTo(at, cameraSeconds);
  }
  engine().RequestFrame();
}

void PlaceKeyboard::Show(bool shown) {
  if (ring && ring->activeSelf() != shown) ring->SetActive(shown);
  if (kindPanel && kindPanel->activeSelf() != shown) kindPanel->SetActive(shown);
}

void PlaceKeyboard::Update() {
  Input* input = engine().GetSystem<Input>();
  // Between questions the ring waits where it was, for the next one.
  if (!input || !Active()) {
    Show(false);
    return;
  }
  if (!Answerable(focused_.get())) focused_.reset();
  struct Arrow {
    Key key;
    float dx, dy;
  };
  for (const Arrow& a :
       {Arrow{Key::Left, -1, 0}, Arrow{Key::Right, 1, 0}, Arrow{Key::Up, 0, 1}, Arrow{Key::Down, 0, -1}}) {
    if (!input->ConsumeKeyPress(a.key)) continue;
    // The map has the keys again: Enter answers with the place, not a button.
    if (auto* focus = engine().GetSystem<FocusSystem>()) focus->HideRing();
    if (MarkerControl* next = Nearest(focused_.get(), a.dx, a.dy)) FocusPlace(*next);
  }
  MarkerControl* place = focused_.get();
  Show(place != nullptr);
  if (!place) return;
  if (quiz->status() == QuestionStatus::WAIT_FOR_ANSWER &&
      (input->ConsumeKeyUp(Key::Enter) || input->ConsumeKeyUp(Key::Space)))
    place->OnMarkerClicked();
  if (ring) {
    const GameObject* picture = place->marker.get();
    const auto* area = picture ? picture->GetComponent<Collider2D>() : nullptr;
    const Vector3 at = place->transform().position();
    // The ring picture is 4 units across: about twice the place's touch area.
    const float radius = area ? area->worldShape().radius : 1.5f;
    ring->transform().setPosition({at.x, at.y, at.z});
    const float scale = radius * 4.4f / 4.0f;
    ring->transform().localScale = {scale, scale, 1};
  }
}
