#pragma once
#include <iosfwd>
#include <string>

// The probes' output: one line to `out` when a test gives one, else to stdout, flushed at
// once because the end-to-end scripts read it while the game runs.
void WriteProbeLine(std::ostream* out, const std::string& line);
