/*
 * Parses the arguments after the program name: help wins over a parse error and exits 0, an error
 * exits 2, and otherwise RunGame gives the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/frontend/launch_options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  tuvari::LaunchParse parse = tuvari::ParseLaunchOptions(args);
  if (parse.options.help) {
    std::fputs(tuvari::LaunchUsage().c_str(), stdout);
    return 0;
  }
  if (!parse.error.empty()) {
    std::fprintf(stderr, "tuvari: %s\n%s", parse.error.c_str(), tuvari::LaunchUsage().c_str());
    return 2;
  }
  return tuvari::RunGame(parse.options);
}
