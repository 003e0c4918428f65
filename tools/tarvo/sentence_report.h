#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tarvo/nmea/dispatcher/fix_epoch.h"
#include "tarvo/nmea/dispatcher/nmea0183.h"
#include "tarvo/receiver/stream_splitter.h"

namespace tarvo::tool {

// How each decoded sentence is printed.
struct ReportOptions {
  bool json = false;   // one JSON object per line
  bool write = false;  // the sentence as its decoder writes it back
  bool stats = false;  // counts per mnemonic and status at the end
  bool fixes = false;  // one report per epoch (FixEpoch) instead of one per sentence
};

// Decodes lines of NMEA text through one dispatcher and prints a report of each.
class SentenceReporter {
 public:
  SentenceReporter(std::ostream& out, ReportOptions options) : out_(out), options_(options) {}

  // One line of input, without its line end. Blank lines, comments ("# ...") and other
  // non-NMEA lines are counted only.
  void Line(std::string line);
  // A line the reader had to cut short or that held bytes no sentence carries.
  void FramingError(const std::string& line);
  // A piece from the stream splitter: a sentence is decoded, noise goes to Noise, a reply frame
  // is counted.
  void Piece(const ReceivedPiece& piece);
  // Noise from the splitter. A line the splitter cut at its limit comes in several pieces:
  // they make one line, reported once it ends, by its whole length, as a framing error when it
  // began like a sentence, counted as a comment when it began with "#" and as not NMEA
  // otherwise (binary bytes).
  void Noise(const std::string& bytes);
  // Reports a noise line the input left open; call before printing anything else, and at the
  // end.
  void EndNoiseLine();
  // Reports the epoch under way with --fixes; call at the end of the input.
  void EndOfInput();
  // The counts per mnemonic and per status: with --json one last object on the output,
  // {"class":"stats","sentences":{...},"lines":{...}}, so that the output stays one JSON object
  // per line; as text on `text_out` (the error stream), apart from the report. With a count of
  // dropped pieces noted, it is in the statistics too ("dropped").
  void PrintStatistics(std::ostream& text_out);
  // Pieces the input dropped before they could be reported (a live port that was not kept up
  // with), for the statistics.
  void NoteDropped(std::size_t count) { dropped_ = count; }

  int Count(const std::string& status) const;

 private:
  void ReportFramingError(std::size_t length);
  // Counts a line that is no sentence: blank, a comment, or other text.
  void CountNonSentence(const std::string& line);
  void ReportFix(const std::optional<tarvo::nmea::Fix>& fix);
  void Report(const std::string& status, const std::string& reason, RESPONSE* decoder,
              const std::string& address);

  std::ostream& out_;
  ReportOptions options_;
  CNMEA0183 nmea_;
  tarvo::nmea::FixEpoch epoch_;
  std::map<std::string, int> per_status_;
  std::map<std::string, int> per_mnemonic_;
  std::optional<std::size_t> dropped_;
  // The noise line being read: its length so far, its first bytes (whether it began like a
  // sentence or a comment), and whether its last piece ended it.
  std::size_t noise_length_ = 0;
  std::string noise_start_;
  bool noise_line_ended_ = true;
};

}  // namespace tarvo::tool
