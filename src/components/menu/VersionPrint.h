#pragma once
#include <string>

#include "engine/core/Component.h"

// The version line: the text of its own object becomes `pretext` with {0} replaced by the
// application's version (the widget's own text serves as pretext when none is set).
class VersionPrint : public Component {
 public:
  std::string pretext;

 protected:
  void Start() override;
};
