#pragma once
#include <string>

// Finds the game's assets at run time: the folder named by the environment variable
// WL_ASSETS, else an "assets" folder beside the executable's folder (../assets, or
// ../../assets in the build tree where the binary sits one folder deeper).
namespace AssetFolder {

// The first candidate that holds `relativePath`; empty when none does.
std::string Find(const std::string& relativePath);
// The folder the executable runs from, with a trailing '/'; empty when unknown.
std::string ExecutableFolder();

}  // namespace AssetFolder
