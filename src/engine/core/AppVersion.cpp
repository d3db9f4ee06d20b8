#include "engine/core/AppVersion.h"

#ifndef WL_VERSION
#define WL_VERSION "0.0.0"
#endif

std::string ApplicationVersion() { return WL_VERSION; }
