#include "engine/platform/sdl/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace AssetFolder {

std::string ExecutableFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string folder(base);
  SDL_free(base);
  return folder;
}

std::string Find(const std::string& relativePath) {
  std::vector<std::filesystem::path> candidates;
  if (const char* env = std::getenv("WL_ASSETS"); env && *env) candidates.emplace_back(env);
  if (const std::string exe = ExecutableFolder(); !exe.empty()) {
    candidates.push_back(std::filesystem::path(exe) / ".." / "assets");
    candidates.push_back(std::filesystem::path(exe) / ".." / ".." / "assets");
  }
  for (const auto& folder : candidates) {
    std::error_code ec;
    const auto file = folder / relativePath;
    if (std::filesystem::is_regular_file(file, ec)) return file.lexically_normal().string();
  }
  return {};
}

}  // namespace AssetFolder
