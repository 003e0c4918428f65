/*
 * Lists a caster's source table, or streams one mount point's corrections into a receiver's port,
 * a file or standard output. A streaming run first fetches the table, to choose the mount point
 * and learn whether it wants a position, then starts a correction stream that hands its frames to
 * the output object. Meanwhile the main loop polls that object, which passes the receiver's
 * sentences back to the stream, and writes a status line. The stream is stopped before the output
 * is closed, since its frames go there. A streaming run returns 0 only when some corrections were
 * delivered.
 */
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

#include "tarvo/ntrip/client.h"
#include "tarvo/ntrip/correction_stream.h"
#include "tarvo/ntrip/password.h"
#include "tarvo/ntrip/position_sentence.h"
#include "tarvo/platform/terminal_text.h"
#include "tarvo/receiver/receiving_port.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/ntrip.h"
#include "tools/tarvo/option_checks.h"
#include "tools/tarvo/output_file.h"
#include "tools/tarvo/stop_signal.h"

namespace tarvo::tool {
namespace {

using Clock = std::chrono::steady_clock;
using tarvo::ntrip::ClientStatus;

// Used both for fetching the source table and for the client's own wait.
constexpr auto kAnswerTime = std::chrono::seconds(10);
constexpr char kWho[] = "tarvo ntrip";

std::chrono::milliseconds Milliseconds(double seconds) {
  // The cast cuts fractions of a millisecond: 1.5 s gives 1500 ms, 0.0004 s gives 0.
  return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

// The wait for a caster's answer: kAnswerTime, or what is left of --duration when less.
std::chrono::milliseconds AnswerTime(const NtripSettings& settings, Clock::time_point start) {
  if (settings.duration_seconds <= 0) return kAnswerTime;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      start + Milliseconds(settings.duration_seconds) - Clock::now());
  // With a duration of 4 s and 1 s gone, 3 s are left; with 60 s the ten-second limit holds. Once
  // the duration is used up the difference is negative and becomes 0.
  return std::clamp(left, std::chrono::milliseconds(0), std::chrono::milliseconds(kAnswerTime));
}

// Text that came from the caster (or holds some of it), as it may be shown on a terminal.
std::string Quoted(const std::string& text) {
  return platform::TerminalSafe(text);
}

// Said when the source table went on past the most bytes taken.
std::string TableCut(const NtripSettings& settings) {
  return "the source table was cut after " + std::to_string(settings.source_table_limit) +
         " bytes, the most --sourcetable-limit takes: the rows after the cut are not known";
}

// HOST, HOST:PORT or [ADDRESS]:PORT; empty host when the text is none of them.
tarvo::ntrip::Endpoint ReadCaster(const NtripSettings& settings) {
  // Until a port is read from the text, the endpoint keeps its default one. An empty host is the
  // sign of failure that RunNtrip looks for.
  tarvo::ntrip::Endpoint endpoint;
  std::string text = settings.caster;
  std::string port;
  // The brackets keep the colons inside an IPv6 address from being taken for the one before the
  // port. "[ADDRESS]:2102" gives the host "ADDRESS" and the port 2102.
  if (!text.empty() && text[0] == '[') {
    const std::size_t close = text.find(']');
    // No closing bracket: the host is still empty, so the text is refused.
    if (close == std::string::npos) return endpoint;
    endpoint.host = text.substr(1, close - 1);
    if (close + 1 < text.size() && text[close + 1] == ':') port = text.substr(close + 2);
  } else {
    const std::size_t colon = text.rfind(':');
    // Without a colon `colon` is npos, and substr takes the whole text as the host.
    endpoint.host = text.substr(0, colon);
    if (colon != std::string::npos) port = text.substr(colon + 1);
  }
  if (!port.empty()) {
    char* end = nullptr;
    const long number = std::strtol(port.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "21x" is caught by `end` not being at
    // the end of the text. A number too large for a long comes back as the largest or smallest
    // long and fails the range.
    if (*end != '\0' || number < 1 || number > 65535) {
      endpoint.host.clear();
      return endpoint;
    }
    endpoint.port = static_cast<int>(number);
  }
  // Decided after the port is read, because port 443 turns TLS on by itself.
  endpoint.tls = settings.tls || endpoint.port == 443;
  endpoint.trusted_certificates = settings.trusted_certificates;
  return endpoint;
}

tarvo::ntrip::NtripRevision Revision(const NtripSettings& settings) {
  // Whatever is not 1 counts as revision 2; the option's check admits just these two.
  return settings.revision == 1 ? tarvo::ntrip::NtripRevision::k1 : tarvo::ntrip::NtripRevision::k2;
}

std::string Degrees(double value) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(2) << value;
  return text.str();
}

// A table cut at the most bytes taken lacks its end through no fault of the caster. Every row
// is the caster's text, shown with its control characters escaped.
void PrintSourceTable(const tarvo::ntrip::SourceTable& table, bool cut, std::ostream& out) {
  // A row is built whole and escaped in one go. The line end is added afterwards, so that it is
  // not escaped with the rest.
  const auto print = [&out](const std::ostringstream& row) {
    out << platform::TerminalSafe(row.str()) << "\n";
  };
  for (const auto& row : table.mount_points) {
    std::ostringstream line;
    line << "STR " << row.name << "  " << row.format << "  " << row.format_details << "  "
         << row.navigation_system << "  " << row.country << "  " << Degrees(row.latitude) << " "
         << Degrees(row.longitude) << (row.wants_position ? "  wants position" : "")
         << (row.authentication == "N" ? "  open" : "  login");
    print(line);
  }
  for (const auto& row : table.casters) {
    std::ostringstream line;
    line << "CAS " << row.host << ":" << row.port << "  " << row.identifier << "  "
         << row.operator_name << "  " << row.country << "  " << Degrees(row.latitude) << " "
         << Degrees(row.longitude);
    print(line);
  }
  for (const auto& row : table.networks) {
    std::ostringstream line;
    line << "NET " << row.identifier << "  " << row.operator_name << "  " << row.web_address;
    print(line);
  }
  if (!table.complete && !cut) out << "(the table ended without ENDSOURCETABLE)\n";
}

// "1005:3 1077:12"
std::string Counts(const ClientStatus& status) {
  std::string text;
  // The separator goes before each entry but the first, which finds `text` still empty.
  for (const auto& [type, count] : status.frames_per_type)
    text += (text.empty() ? "" : " ") + std::to_string(type) + ":" + std::to_string(count);
  return text.empty() ? "no frames" : text;
}

std::string StatusLine(const ClientStatus& status, double bytes_per_second) {
  // Indexed by `status.state`, so the words must stay in the order of the enumerators of
  // ClientStatus, with one for each; a state without a word would read past the array.
  static constexpr const char* kStates[] = {"connecting", "streaming", "waiting", "refused",
                                            "stopped"};
  std::ostringstream line;
  line << std::fixed << std::setprecision(1) << kStates[status.state] << "  " << bytes_per_second
       << " B/s  age ";
  if (const std::optional<double> age = status.CorrectionAge(Clock::now()))
    line << *age << " s";
  else
    line << "-";
  line << "  " << Counts(status);
  // Both counts appear as soon as either is nonzero, which keeps the line short otherwise.
  if (status.bad_frames != 0 || status.noise_bytes != 0)
    line << "  bad " << status.bad_frames << " noise " << status.noise_bytes;
  return line.str();
}

// Where the corrections go: the receiver's port, or a file (standard output for "-" or none).
class CorrectionOutput {
 public:
  // Must succeed before Taker is called, which chooses by what was opened here. A device takes
  // precedence over --output. With a port `written_` stays empty, and WriteFailed then answers
  // false.
  bool Open(const NtripSettings& settings, std::ostream& err) {
    if (!settings.port.device.empty()) {
      if (!port_.Open(settings.port.Connection())) {
        err << kWho << ": " << port_.OpenFailure() << "\n";
        return false;
      }
      to_port_ = true;
      return true;
    }
    if (settings.output.empty() || settings.output == "-") {
      written_.emplace(std::cout, err, kWho);
      return true;
    }
    // Binary mode keeps the frames' bytes from any line end conversion; an existing file is
    // emptied.
    file_.open(settings.output, std::ios::binary | std::ios::trunc);
    if (!file_) {
      err << kWho << ": cannot create " << settings.output << "\n";
      return false;
    }
    written_.emplace(file_, err, kWho, settings.output);
    return true;
  }
  // The returned function refers to this object or its port, so the object must stay in place and
  // outlive the stream that uses it.
  tarvo::ntrip::CorrectionStream::FrameTaker Taker() {
    if (to_port_) return tarvo::ntrip::CorrectionStream::IntoPort(port_);
    return [this](const std::vector<std::uint8_t>& frame) {
      // The cast gives both arms the type std::ostream; a file stream and std::cout have no other
      // common type here.
      std::ostream& out = file_.is_open() ? static_cast<std::ostream&>(file_) : std::cout;
      out.write(reinterpret_cast<const char*>(frame.data()),
                static_cast<std::streamsize>(frame.size()));
      // Each frame is flushed at once, because corrections lose their worth with age and because a
      // failed write then shows in the answer for this very frame.
      out.flush();
      return written_->Good();
    };
  }
  // Whether the corrections could not be written to standard output or the file.
  bool WriteFailed() const { return written_ && written_->Failed(); }
  // Passes the receiver's sentences on to the stream for its position; false once the device
  // went away. Without a port it only waits.
  bool Watch(std::chrono::milliseconds wait, tarvo::ntrip::CorrectionStream& stream) {
    if (!to_port_) {
      // Sleeping for the same time keeps the caller's loop at its pace when there is no port to
      // wait on.
      std::this_thread::sleep_for(wait);
      return true;
    }
    // Only the first Take waits; after it the wait is 0, so the loop empties what has already
    // arrived and returns without a further pause.
    while (const std::optional<ReceivedPiece> piece = port_.Take(wait)) {
      wait = std::chrono::milliseconds(0);
      if (piece->kind == ReceivedPiece::kDeviceLost) return false;
      // Replies and other pieces are passed over; just sentences can carry a position, and just
      // they are counted.
      if (piece->kind != ReceivedPiece::kSentence) continue;
      stream.NoteSentence(piece->bytes);
      ++sentences_;
    }
    return true;
  }
  void Close() {
    if (to_port_) port_.Close();
  }
  bool ToPort() const { return to_port_; }
  std::size_t Sentences() const { return sentences_; }

 private:
  ReceivingPort port_;
  bool to_port_ = false;
  std::ofstream file_;
  std::optional<OutputWatch> written_;
  std::size_t sentences_ = 0;
};

tarvo::ntrip::SourceTableAnswer FetchTable(const tarvo::ntrip::Endpoint& endpoint,
                                           const NtripSettings& settings,
                                           std::chrono::milliseconds time) {
  return tarvo::ntrip::FetchSourceTable(endpoint, Revision(settings), time,
                                        settings.source_table_limit);
}

int ListTable(const tarvo::ntrip::Endpoint& endpoint, const NtripSettings& settings,
              Clock::time_point start, std::ostream& out, std::ostream& err) {
  const tarvo::ntrip::SourceTableAnswer answer =
      FetchTable(endpoint, settings, AnswerTime(settings, start));
  // Without a table, `problem` holds the reason. It may quote the caster, hence the escaping.
  if (!answer.table) {
    err << kWho << ": " << Quoted(answer.problem) << "\n";
    return 1;
  }
  PrintSourceTable(*answer.table, answer.cut, out);
  // The rows before a cut are listed, but they are no whole table.
  if (answer.cut) {
    err << kWho << ": " << TableCut(settings) << "\n";
    return 1;
  }
  // One check after the whole table is enough, as a failed stream stays failed. A table that could
  // not be written out thus gives 1.
  return OutputWatch(out, err, kWho).Finish() ? 0 : 1;
}

}  // namespace

int RunNtrip(const NtripSettings& settings, std::ostream& out, std::ostream& err,
             const std::atomic<bool>& stop) {
  // --duration counts from here: fetching the source table and connecting are in it.
  const Clock::time_point start = Clock::now();
  const tarvo::ntrip::Endpoint endpoint = ReadCaster(settings);
  // Status 2 stands for a command line that cannot be carried out, 1 for a run that failed. The
  // caster, mount point and position are checked before anything connects.
  if (endpoint.host.empty()) {
    err << kWho << ": --caster wants HOST or HOST:PORT, not \"" << settings.caster << "\"\n";
    return 2;
  }
  // Leaves before the checks for a mount point and a password, as a listing needs neither.
  if (settings.source_table) return ListTable(endpoint, settings, start, out, err);
  if (settings.mount.empty() && !settings.nearest) {
    err << kWho << ": give --mount NAME, --nearest, or --sourcetable\n";
    return 2;
  }
  if (settings.nearest && (!settings.latitude || !settings.longitude)) {
    err << kWho << ": --nearest needs --latitude and --longitude\n";
    return 2;
  }
  // Read before the first connection, so a password that cannot be had ends the run without
  // troubling the caster.
  const tarvo::ntrip::PasswordSource password = tarvo::ntrip::ReadPassword(settings.password_file);
  if (!password.password) {
    err << kWho << ": " << password.refusal << "\n";
    return 1;
  }

  // The source table says whether the mount point wants the receiver's position, and which
  // mount point is nearest.
  tarvo::ntrip::ClientSettings client;
  client.endpoint = endpoint;
  client.mount = settings.mount;
  client.user = settings.user;
  client.password = *password.password;
  client.revision = Revision(settings);
  // Within --duration, at most half of it: a caster that never ends its table (or sends a
  // stream in its place) leaves the client time for a try of its own.
  const tarvo::ntrip::SourceTableAnswer table =
      FetchTable(endpoint, settings,
                 settings.duration_seconds > 0 ? AnswerTime(settings, start) / 2 : kAnswerTime);
  // A cut table is only a warning here: the rows before the cut still serve to choose a mount
  // point and to look up whether it wants a position.
  if (table.cut) err << kWho << ": " << TableCut(settings) << "\n";
  if (settings.nearest) {
    const tarvo::ntrip::MountPoint* nearest =
        table.table
            ? tarvo::ntrip::NearestMountPoint(*table.table, *settings.latitude, *settings.longitude)
            : nullptr;
    // Null both when no table came and when the table offers no mount point to choose. --nearest
    // cannot go on without one, whereas a mount point given by name is tried even without a table.
    if (nearest == nullptr) {
      err << kWho << ": no mount point to choose from"
          << (table.table ? "" : ": " + Quoted(table.problem)) << "\n";
      return 1;
    }
    client.mount = nearest->name;
    err << kWho << ": nearest mount point " << client.mount << " ("
        << std::lround(tarvo::ntrip::GreatCircleMetres(*settings.latitude, *settings.longitude,
                                                       nearest->latitude, nearest->longitude) /
                       1000)
        << " km)\n";
  }
  // Looks up the final name, whether given or nearest. If the table is not there or lacks the
  // name, `chosen` is null and a position is sent only when --send-position asks for it.
  const tarvo::ntrip::MountPoint* chosen =
      table.table ? tarvo::ntrip::FindMountPoint(*table.table, client.mount) : nullptr;
  client.send_position = settings.send_position || (chosen != nullptr && chosen->wants_position);
  client.position_interval = Milliseconds(settings.position_interval_seconds);
  client.first_backoff = Milliseconds(settings.first_backoff_seconds);
  client.answer_time = kAnswerTime;
  // Names where the password came from, never the password itself.
  if (settings.verbose) {
    if (!table.table) err << kWho << ": no source table: " << Quoted(table.problem) << "\n";
    err << kWho << ": " << (endpoint.tls ? "TLS to " : "") << endpoint.host << ":" << endpoint.port
        << "/" << client.mount << " as " << settings.user << " (password "
        << (settings.password_file.empty() ? std::string("from ") + tarvo::ntrip::kPasswordVariable
                                           : "from " + settings.password_file)
        << "), NTRIP " << settings.revision << ", position "
        << (client.send_position ? "sent" : "not sent") << "\n";
  }

  // Declared before the stream, so it is destroyed after it: the stream's frame taker refers to
  // this object.
  CorrectionOutput output;
  if (!output.Open(settings, err)) return 1;
  // Until the receiver gives a GGA with a usable position, the one given on the command line.
  if (settings.latitude && settings.longitude) {
    // Runs whenever the client asks, so each sentence carries the time of that moment. It holds a
    // reference to the settings, which must outlive the stream.
    client.position = [&settings] {
      return tarvo::ntrip::PositionSentence(*settings.latitude, *settings.longitude,
                                            std::time(nullptr));
    };
  }
  tarvo::ntrip::CorrectionStream corrections(client, output.Taker());
  corrections.Start();

  // The live line: rewritten in place on a terminal, one line a second elsewhere.
  const bool live = &err == &std::cerr && isatty(STDERR_FILENO);
  Clock::time_point last_line = Clock::now();
  std::size_t bytes_at_last_line = 0;
  std::string last_problem;
  bool device_lost = false;
  // Besides these three, the loop ends when the duration has passed or the device goes away.
  while (!corrections.Ended() && !stop.load() && !output.WriteFailed()) {
    if (settings.duration_seconds > 0 &&
        Clock::now() - start >= Milliseconds(settings.duration_seconds))
      break;
    // The 100 ms wait sets the pace of the loop and so bounds how late a stop or the end of the
    // duration is noticed.
    if (!output.Watch(std::chrono::milliseconds(100), corrections)) {
      err << kWho << ": " << settings.port.device << " went away\n";
      device_lost = true;
      break;
    }
    const ClientStatus status = corrections.Status();
    // A problem is said once, when it changes. An emptied one is remembered too, so the same
    // problem is said again if it returns. A refusal has its own message after the loop.
    if (status.last_problem != last_problem && status.state != ClientStatus::kRefused) {
      last_problem = status.last_problem;
      if (!last_problem.empty())
        err << (live ? "\n" : "") << kWho << ": " << Quoted(last_problem) << "; trying again\n";
    }
    const Clock::time_point now = Clock::now();
    if (now - last_line >= std::chrono::seconds(1)) {
      // Divides by the time really passed, not by a nominal second: 2100 bytes in 1.05 s give
      // 2000.0 B/s. The condition above keeps the divisor at 1 or more.
      const double seconds = std::chrono::duration<double>(now - last_line).count();
      // "\r" goes back to the start of the line, and "\033[K" clears what a longer earlier line
      // left behind the new text.
      err << (live ? "\r" : "")
          << StatusLine(status, static_cast<double>(status.bytes - bytes_at_last_line) / seconds)
          << (live ? "\033[K" : "\n") << std::flush;
      last_line = now;
      bytes_at_last_line = status.bytes;
    }
  }
  // The stream stops first, as its frames go into the output closed next. The status read below
  // then holds the final counts.
  corrections.Stop();
  output.Close();
  // Ends the rewritten line, so the messages that follow start on one of their own.
  if (live) err << "\n";

  const ClientStatus status = corrections.Status();
  // A refusal ends the run here, without the summary.
  if (corrections.Outcome() == tarvo::ntrip::NtripClient::kRefused) {
    err << kWho << ": the caster refused: " << Quoted(status.caster_answer) << "\n";
    return 1;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  err << kWho << ": " << status.frames << " frames in " << std::fixed << std::setprecision(1)
      << seconds << " s (" << Counts(status) << "), " << status.bad_frames << " bad frames, "
      << status.noise_bytes << " noise bytes, " << status.connections << " connections, "
      << status.positions_sent << " positions sent";
  if (output.ToPort())
    err << "; " << output.Sentences() << " sentences from the receiver, "
        << corrections.FramesNotTaken() << " frames the port did not take";
  err << "\n";
  // Checked after the summary, so the counts are printed for a run that broke off as well.
  if (device_lost || output.WriteFailed()) return 1;
  // A run is a success only when corrections reached where they go.
  std::string why = status.WhyNoFrames();
  // With 12 frames and 12 not taken the run fails; with 11 not taken one got through and it counts
  // as a success. With no frames at all, 0 equals 0 and the run fails too.
  if (why.empty() && corrections.FramesNotTaken() == status.frames)
    why = "the output took none of the " + std::to_string(status.frames) + " frames";
  if (!why.empty()) {
    err << kWho << ": no corrections delivered: " << Quoted(why) << "\n";
    return 1;
  }
  return 0;
}

void AddNtripCommand(CLI::App& app, int& exit_status) {
  // Shared with the callback, which runs after this function has returned; the options write into
  // the same object. `exit_status` is only referred to and must outlive the parse.
  auto settings = std::make_shared<NtripSettings>();
  CLI::App* command = app.add_subcommand(
      "ntrip",
      "Fetch a caster's source table, or stream a mount point's RTCM corrections into "
      "the receiver's port or a file");
  command->add_option("--caster", settings->caster, "Caster, HOST or HOST:PORT (port 2101)")
      ->required();
  command->add_flag("--sourcetable", settings->source_table, "List the caster's source table");
  command->add_option("--mount", settings->mount, "Mount point");
  command->add_flag("--nearest", settings->nearest,
                    "Use the mount point nearest to --latitude and --longitude");
  command->add_option("--user", settings->user, "User name for the caster");
  command->add_option("--password-file", settings->password_file,
                      "File whose first line is the password, readable by its owner only "
                      "(otherwise the password comes from TARVO_NTRIP_PASSWORD)");
  command->add_option("--ntrip-version", settings->revision, "NTRIP revision, 1 or 2")
      ->capture_default_str()
      ->check(CLI::IsMember({1, 2}));
  command->add_flag("--tls", settings->tls, "Connect over TLS (always on for port 443)");
  command->add_option("--trusted-certificates", settings->trusted_certificates,
                      "PEM file of certificates to trust instead of the system's");
  AddPortOptions(*command, settings->port, false);
  command->add_option("--output", settings->output,
                      "File the corrections are written to when no --port is given (- for "
                      "standard output, the default)");
  // Left out, the optional stays empty, which is how RunNtrip tells a position not given from one
  // at 0 degrees.
  command->add_option("--latitude", settings->latitude, "Position, decimal degrees")
      ->check(CLI::Range(-90.0, 90.0));
  command->add_option("--longitude", settings->longitude, "Position, decimal degrees")
      ->check(CLI::Range(-180.0, 180.0));
  command->add_flag("--send-position", settings->send_position,
                    "Send the position (GGA) even when the mount point does not ask for it");
  command
      ->add_option("--position-interval", settings->position_interval_seconds,
                   "Seconds between positions sent to the caster")
      ->capture_default_str()
      ->check(CLI::Range(0.1, 3600.0));
  command
      ->add_option("--duration", settings->duration_seconds,
                   "Stop after this many seconds (0: until Ctrl-C)")
      ->check(NotNegative());
  command
      ->add_option("--retry-wait", settings->first_backoff_seconds,
                   "Seconds before the first reconnection; each next wait doubles, to a minute")
      ->capture_default_str()
      ->check(CLI::Range(0.1, 60.0));
  command
      ->add_option("--sourcetable-limit", settings->source_table_limit,
                   "Most bytes of the source table taken; a longer one is cut there")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  command->add_flag("--verbose", settings->verbose, "Say where it connects and how");
  command->callback([settings, &exit_status] {
    exit_status = RunNtrip(*settings, std::cout, std::cerr, StopOnInterrupt());
  });
}

}  // namespace tarvo::tool
