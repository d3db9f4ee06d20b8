#include "scenes/ProbeLine.h"

#include <cstdio>
#include <ostream>

// stdout through stdio: the stream library's standard streams would weigh on the browser's
// download.
void WriteProbeLine(std::ostream* out, const std::string& line) {
  if (out) {
    *out << line << std::endl;
    return;
  }
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
