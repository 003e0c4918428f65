// Fuzz target: any bytes, line by line, through the `tarvo decode --json --write` report (the
// tool's JSON writer, AIS objects and sky views included), and a line in every few reported as
// a framing error as `tarvo monitor` does; and through `--fixes --json`, the epochs merged.
// Every line it prints must parse as JSON.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/input_lines.h"
#include "tools/tarvo/sentence_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ostringstream out;
  tarvo::tool::SentenceReporter reporter(out, {.json = true, .write = true, .stats = false});
  tarvo::tool::SentenceReporter fixes(out, {.json = true, .fixes = true});
  int line_number = 0;
  tarvo::fuzz::ForEachLine(tarvo::fuzz::AsText(data, size), [&](std::string_view line) {
    if (++line_number % 5 == 0) {
      reporter.FramingError(std::string(line));
    } else {
      reporter.Line(std::string(line));
      std::string fitted = tarvo::fuzz::WithFittingChecksum(line);
      fitted.resize(fitted.size() - 2);  // the reporter takes lines without their CR LF
      reporter.Line(fitted);
      fixes.Line(fitted);
    }
  });
  fixes.EndOfInput();

  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);) {
    tarvo::fuzz::Check(nlohmann::json::accept(line), "a printed line is not JSON", line);
  }
  return 0;
}
