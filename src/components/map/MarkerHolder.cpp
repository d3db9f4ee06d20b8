#include "components/map/MarkerHolder.h"

#include "components/map/MarkerControl.h"
#include "engine/core/GameObject.h"

void MarkerHolder::MakeMarkers() {
  if (made_) return;
  made_ = true;
  if (!markerTemplate) return;
  GameObject& holder = gameObject();
  // Markers made under an inactive holder take their identity from the name given below.
  const bool active = holder.activeSelf();
  holder.SetActive(false);
  for (const Plan& plan : plans) {
    GameObject& marker = Instantiate(markerTemplate, holder.scene(), &holder.transform());
    marker.name = plan.name;
    marker.transform().localPosition = plan.position;
    if (auto* control = marker.GetComponent<MarkerControl>()) {
      control->type = plan.type;
      if (plan.hasSize) control->size = plan.size;
    }
  }
  holder.SetActive(active);
}
