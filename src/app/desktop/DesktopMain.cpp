#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/AssetFolder.h"
#include "engine/platform/sdl/SdlPlatform.h"

int main(int argc, char** argv) {
  const CommandLineResult parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.outcome == CommandLineResult::Outcome::Help) {
    std::cout << CommandLine::HelpText();
    return parsed.exitCode();
  }
  if (parsed.outcome == CommandLineResult::Outcome::Error) {
    std::cerr << "waarligt: " << parsed.message << "\nZie 'waarligt --help' voor de opties.\n";
    return parsed.exitCode();
  }
  const AppOptions& options = parsed.options;
  // Before the platform: its first lines say which renderer draws and why.
  Log::SetVerbose(options.verbose);

  SdlPlatform::Options platformOptions;
  // --renderer, else WL_RENDERER, else the choice of the platform.
  std::string renderer = options.renderer;
  const char* fromEnvironment = std::getenv("WL_RENDERER");
  if (renderer.empty() && fromEnvironment && *fromEnvironment) renderer = fromEnvironment;
  if (!renderer.empty() && !SdlPlatform::ParseRendererChoice(renderer, platformOptions.renderer))
    std::cerr << "waarligt: WL_RENDERER=" << renderer
              << " is niet auto, gpu of software; auto wordt gebruikt\n";
  platformOptions.headless = options.headless;
  platformOptions.width = options.width;
  platformOptions.height = options.height;
  auto platform = SdlPlatform::Create(platformOptions);
  if (!platform) {
    std::cerr << "waarligt: geen venster of beeld beschikbaar (zie de regels hierboven)\n";
    return 1;
  }
  Application app(options, &AssetFolder::Find);
  const int exitCode = app.Run(*platform);
  if (exitCode == Application::kExitNotSaved) std::cerr << "waarligt: " << Application::SaveProblem() << "\n";
  for (const std::string& notice : Application::TakeUntoldNotices())
    std::cerr << "waarligt: " << notice << "\n";
  return exitCode;
}
