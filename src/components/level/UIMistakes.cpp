#include "components/level/UIMistakes.h"

#include "components/map/MarkerControl.h"
#include "components/map/PlaceSpotlight.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Color.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rules/level/PlayResult.h"

namespace {
void SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
}  // namespace

void UIMistakes::OnFinished(const PlayResult& result) {
  mistakes_.clear();
  const bool taught =
      result.questionType == QuestionType::AANWIJZEN || result.questionType == QuestionType::MEERKEUZE;
  if (taught && questionManager && questionManager->GetQuestionnaire()) {
    for (const QuestionPtr& q : questionManager->GetQuestionnaire()->GetMistakes()) {
      // Only what can be shown on the map.
      if (questionManager->MarkerOf(*q)) mistakes_.push_back(q);
    }
  }
  if (openButtonText) {
    openButtonText->text = mistakes_.size() == 1 ? std::string("Bekijk je fout")
                                                 : Text::Format("Bekijk je {0} fouten", mistakes_.size());
  }
  SetActive(openButton, !mistakes_.empty());
  FillLines();
}

void UIMistakes::FillLines() {
  for (const Ref<GameObject>& line : lines_) SetActive(line.get(), false);
  Transform* parent =
      contentHolder ? static_cast<Transform*>(contentHolder) : (page ? &page->transform() : nullptr);
  if (!parent || !lineTemplate) return;
  for (size_t i = 0; i < mistakes_.size(); ++i) {
    if (i >= lines_.size() || !lines_[i]) {
      GameObject& made = Instantiate(lineTemplate, scene(), parent);
      const Ref<UIMistakes> self = ref<UIMistakes>();
      if (auto* button = made.GetComponent<UI::Button>()) {
        button->onClick.AddListener([self, i] {
          if (UIMistakes* m = self.get()) m->ShowPlace(i);
        });
      }
      if (i < lines_.size()) {
        lines_[i] = made.ref();
      } else {
        lines_.push_back(made.ref());
      }
    }
    GameObject* line = lines_[i].get();
    if (auto* text = line->GetComponentInChildren<UI::Text>(true)) text->text = mistakes_[i]->name;
    if (RectTransform* rect = line->rectTransform()) {
      rect->anchorMin = {0, 1};
      rect->anchorMax = {1, 1};
      rect->pivot = {0.5f, 1};
      rect->anchoredPosition = {0, -kLineGap - kLineHeight * static_cast<float>(i)};
      rect->sizeDelta = {-16, kLineHeight - 10};
    }
    line->SetActive(true);
  }
  if (contentHolder) {
    contentHolder->SetSizeWithCurrentAnchors(
        {contentHolder->rect().width, 2 * kLineGap + kLineHeight * static_cast<float>(mistakes_.size())});
  }
}

void UIMistakes::Open() {
  HidePlace();
  SetActive(finishedPanel, false);
  SetActive(page, true);
}

void UIMistakes::Close() {
  HidePlace();
  SetActive(page, false);
  SetActive(finishedPanel, true);
}

void UIMistakes::ShowPlace(size_t index) {
  if (index >= mistakes_.size()) return;
  MarkerControl* marker = questionManager ? questionManager->MarkerOf(*mistakes_[index]) : nullptr;
  if (!marker) return;
  HidePlace();
  SetActive(page, false);
  SetActive(finishedPanel, false);
  if (placeBarText) placeBarText->text = mistakes_[index]->name;
  SetActive(placeBar, true);
  shown_ = marker->ref<MarkerControl>();
  if (spotlight) spotlight->Show(*marker, mistakes_[index]->name, Color::yellow(), 0, true, true);
}

void UIMistakes::BackToList() {
  HidePlace();
  SetActive(page, true);
}

void UIMistakes::HidePlace() {
  SetActive(placeBar, false);
  if (MarkerControl* marker = shown_.get()) {
    if (spotlight) spotlight->Hide(*marker);
    marker->DoHighLight(-1);
  }
  shown_.reset();
}

bool UIMistakes::ShowingPlace() const { return placeBar && placeBar->activeInHierarchy(); }

bool UIMistakes::PageShown() const { return page && page->activeInHierarchy(); }
