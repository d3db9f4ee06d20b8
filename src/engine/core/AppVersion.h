#pragma once
#include <string>

// The application's version text, as the build names it ("0.9.0").
std::string ApplicationVersion();
