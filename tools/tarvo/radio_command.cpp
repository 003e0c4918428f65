/*
 * Works a radio modem over one serial connection: text commands first, then the query, a
 * programming sequence and a firmware upload. After each text, query or sequence step that is
 * sent, the code waits for the radio's answer before going on, and the verdict decides the exit
 * status. Results go to the output stream, failures and the progress bar to the error stream.
 * Status 2 means the request itself was unusable, 1 that the port, the radio or the output failed.
 */
#include <chrono>
#include <iostream>
#include <map>
#include <memory>

#include "tarvo/platform/format.h"
#include "tarvo/radio/fenno_port.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/option_checks.h"
#include "tools/tarvo/output_file.h"
#include "tools/tarvo/radio.h"

namespace tarvo::tool {
namespace {

using tarvo::RadioAnswer;
using tarvo::RadioStepResult;
using tarvo::RadioVerdict;
using tarvo::UploadOutcome;

// The keys are the names --program accepts. RunRadio looks a name up here before it opens the
// port, so a new sequence needs an entry here and a mention in the messages that list the names.
const std::map<std::string, void (CFennoPort::*)()> kSequences = {
    {"write", &CFennoPort::vBuildWriteCmd},
    {"write-f", &CFennoPort::vBuildWriteFCmd},
    {"end", &CFennoPort::vBuildEndWrite},
    {"gps", &CFennoPort::vBuildWriteGPSCmd},
};

// Each byte is written with a space after it and the last space is removed, so the bytes 0x06 0x15
// give "06 15" and no bytes give an empty string.
std::string AsHex(const std::string& bytes) {
  std::string text;
  for (unsigned char byte : bytes) text += platform::Format("%02X ", byte);
  if (!text.empty()) text.pop_back();
  return text;
}

// Redraws a single line in place by starting it with a carriage return and writing no newline.
// Finish() must therefore run before any other message on the same stream, or that text would land
// on the bar's line.
class ProgressBar {
 public:
  ProgressBar(std::ostream& err, bool enabled, std::string what)
      : err_(err), enabled_(enabled), what_(std::move(what)) {}
  void Show(unsigned long done, unsigned long total) {
    // A total of zero would divide by zero below.
    if (!enabled_ || total == 0) return;
    const int width = 30;
    // Multiplying before dividing keeps the fraction: 32768 of 65536 gives 32768 * 30 / 65536 = 15
    // of 30 cells. Capping `done` at `total` keeps the count of blanks from going negative.
    const int filled = static_cast<int>(std::min(done, total) * width / total);
    shown_ = true;
    err_ << "\r" << what_ << " [" << std::string(filled, '#') << std::string(width - filled, ' ')
         << "] " << std::min(done, total) * 100 / total << "%" << std::flush;
  }
  // Ends the bar's line, if one was drawn.
  void Finish() {
    if (shown_) err_ << "\n";
    // Makes a second Finish() harmless, and lets the bar be drawn again.
    shown_ = false;
  }

 private:
  std::ostream& err_;
  bool enabled_;
  std::string what_;
  bool shown_ = false;
};

// The verdict on a step in words, with the bytes the radio answered: "refused (15)".
std::string VerdictWords(const RadioStepResult& result) {
  std::string words = tarvo::RadioVerdictText(result.verdict);
  if (!result.bytes.empty()) words += " (" + AsHex(result.bytes) + ")";
  return words;
}

// Tells a lost device from a refusal or a silence: after those the next text can still be tried,
// after this nothing can.
bool IsDeviceGone(const RadioStepResult& result) {
  return result.verdict == RadioVerdict::kDeviceGone;
}

// A query's answer is data and goes to the output; a query left unanswered is a failure, said
// on the error stream. False for one.
bool ReportAnswer(const std::string& request, const RadioAnswer& answer, std::ostream& out,
                  std::ostream& err) {
  if (answer.outcome == RadioAnswer::kAnswered) {
    out << request << ": answered " << AsHex(answer.bytes) << "\n";
    return true;
  }
  err << "tarvo radio: " << request << ": "
      << tarvo::RadioVerdictText(tarvo::JudgeRadioAnswer(answer, {}).verdict) << "\n";
  return false;
}

// A step the radio accepted goes to the output; any other verdict is a failure, said on the
// error stream with the bytes that came. False for one.
bool ReportStep(const std::string& request, const RadioStepResult& result, std::ostream& out,
                std::ostream& err) {
  if (result.verdict == RadioVerdict::kAccepted) {
    out << request << ": " << VerdictWords(result) << "\n";
    return true;
  }
  err << "tarvo radio: " << request << ": " << VerdictWords(result) << "\n";
  return false;
}

bool HasSomethingToDo(const RadioSettings& settings) {
  return !settings.texts.empty() || settings.query || !settings.program.empty() ||
         settings.firmware_type >= 0;
}

// Sends the chosen sequence one command at a time and stops at the first step that is not
// accepted, leaving the rest unsent. The name must be a key of kSequences, since at() throws for
// any other.
int RunSequence(CFennoPort& port, const RadioSettings& settings, std::ostream& out,
                std::ostream& err) {
  (port.*kSequences.at(settings.program))();
  // Read after the sequence is built and before its first step goes out, as the fixed total the
  // step numbers are worked out from.
  const int total = port.m_nTotalCmd;
  ProgressBar bar(err, settings.progress, "programming (" + settings.program + ")");
  int left = 0;
  // The returned count still includes the step just sent, and 0 means none was left to send. With
  // 5 steps the first call gives 5, so the step number is 5 - 5 + 1 = 1.
  while ((left = port.nSendCommandArray()) != 0) {
    bar.Show(static_cast<unsigned long>(total - left + 1), static_cast<unsigned long>(total));
    const RadioStepResult result = port.AwaitAcknowledgement(settings.reply_timeout_ms);
    if (result.verdict != RadioVerdict::kAccepted) {
      bar.Finish();
      err << "tarvo radio: step " << total - left + 1 << " of " << total << ": "
          << VerdictWords(result) << "\n";
      return 1;
    }
  }
  bar.Finish();
  out << "programming sequence \"" << settings.program << "\": " << total << " steps accepted\n";
  return 0;
}

// Leaves the block-by-block exchange to UploadFirmware and follows it through the progress
// callback, then turns the report into one message and a status.
int RunFirmware(CFennoPort& port, const RadioSettings& settings, std::ostream& out,
                std::ostream& err) {
  ProgressBar bar(err, settings.progress,
                  "firmware type " + std::to_string(settings.firmware_type));
  // A 64 KiB image is 512 blocks; the bar's total is a guess until the upload ends.
  const unsigned long expected = settings.firmware_type == 5 ? 16384 : 65536;
  tarvo::UploadSettings upload;
  upload.answer_timeout_ms = settings.reply_timeout_ms;
  upload.attempts_per_block = settings.attempts_per_block;
  // The total grows with the accepted bytes once they pass the guess, so a larger image holds the
  // bar at 100% and not beyond. The lambda refers to locals here, which outlive the upload call.
  upload.progress = [&](unsigned long accepted) {
    bar.Show(accepted, std::max(expected, accepted));
  };
  const tarvo::UploadReport report = port.UploadFirmware(settings.firmware_type, upload);
  // The true size is known now. An image of half the guessed size would have left the bar at 50%;
  // passing the count as its own total fills it.
  if (report.outcome == UploadOutcome::kComplete)
    bar.Show(report.accepted_bytes, report.accepted_bytes);
  bar.Finish();
  if (report.outcome == UploadOutcome::kNoImage) {
    err << "tarvo radio: no firmware image for type " << settings.firmware_type
        << (settings.firmware_type == 14 ? " (RadioFirm.bin beside the program)" : "") << "\n";
    return 1;
  }
  if (report.outcome != UploadOutcome::kComplete) {
    std::string reason = UploadOutcomeText(report.outcome);
    // The last answer says more than the general outcome text, so it is shown with the number of
    // attempts. A lost device is named only for the other outcomes.
    if (report.outcome == UploadOutcome::kNotAccepted) {
      reason = VerdictWords(report.last_answer) + " after " +
               std::to_string(upload.attempts_per_block) +
               (upload.attempts_per_block == 1 ? " attempt" : " attempts");
    } else if (port.m_bDeviceLost) {
      reason = "device gone";
    }
    // Blocks hold 128 bytes, so block 3 is reported at offset 384.
    err << "tarvo radio: firmware type " << settings.firmware_type << ": upload failed at block "
        << report.failed_block << " (offset " << report.failed_block * 128 << "): " << reason
        << "\n";
    return 1;
  }
  out << "firmware type " << settings.firmware_type << ": " << report.accepted_bytes
      << " bytes uploaded, every block accepted, upload complete\n";
  return 0;
}

}  // namespace

int RunRadio(const RadioSettings& settings, std::ostream& out, std::ostream& err) {
  // Both request checks come before the port is opened, so a mistaken command line never touches
  // the device.
  if (!HasSomethingToDo(settings)) {
    err << "tarvo radio: nothing to do: give --text, --query, --program or --firmware\n";
    return 2;
  }
  if (!settings.program.empty() && kSequences.count(settings.program) == 0) {
    err << "tarvo radio: unknown programming sequence \"" << settings.program
        << "\" (write, write-f, end or gps)\n";
    return 2;
  }
  CFennoPort port;
  if (!port.bOpenPort(settings.device, settings.baud)) {
    err << "tarvo radio: " << port.OpenFailure() << "\n";
    return 1;
  }
  // Set before anything is sent, so that it holds for all the traffic that follows.
  port.m_bViaOEM = settings.via_receiver ? 1 : 0;
  OutputWatch output(out, err, "tarvo radio");
  int status = 0;
  for (const std::string& text : settings.texts) {
    port.vSendOrmunString(text, 0, 0);
    // A lost device ends the run at once, while a text that was not sent or not accepted only sets
    // the status and the next one is tried.
    if (port.m_bDeviceLost) {
      err << "tarvo radio: " << text << ": device gone\n";
      return 1;
    }
    // Nothing went out, so there is no answer to wait for; waiting would only use up the timeout.
    if (!port.LastTextRefusal().empty()) {
      err << "tarvo radio: " << text << ": not sent: " << port.LastTextRefusal() << "\n";
      status = 1;
      continue;
    }
    const RadioStepResult result = port.AwaitAcknowledgement(settings.reply_timeout_ms);
    if (!ReportStep(text, result, out, err)) status = 1;
    // Checked after ReportStep, so the loss is said before the run ends.
    if (IsDeviceGone(result)) return 1;
  }
  // Sent even when a text has failed, unlike the two steps below, which change the radio and need
  // everything before them to have succeeded.
  if (settings.query) {
    port.vSendQueryCmd();
    const RadioAnswer answer = port.AwaitAnswer(settings.reply_timeout_ms);
    if (!ReportAnswer("query", answer, out, err)) status = 1;
    if (answer.outcome == RadioAnswer::kDeviceGone) return 1;
  }
  if (status == 0 && !settings.program.empty()) status = RunSequence(port, settings, out, err);
  if (status == 0 && settings.firmware_type >= 0) status = RunFirmware(port, settings, out, err);
  port.vClosePort();
  // Results that could not be written make the run a failure even when the radio accepted
  // everything.
  return output.Finish() ? status : 1;
}

void AddRadioCommand(CLI::App& app, int& exit_status) {
  // Shared with the callback, which runs during parsing, after this function has returned.
  auto settings = std::make_shared<RadioSettings>();
  CLI::App* command = app.add_subcommand(
      "radio", "Work the radio modem: text commands, programming sequences, firmware upload");
  command->add_option("--port", settings->device, "Serial device of the radio (or receiver)")
      ->required();
  command->add_option("--baud", settings->baud, "Bit rate")->capture_default_str();
  command->add_flag("--via-receiver", settings->via_receiver,
                    "Reach the radio through the receiver's pass-through command");
  command->add_option("--text", settings->texts, "A \"$$\" text command, e.g. SI or ST,B2");
  command->add_flag("--query", settings->query, "Send the radio's query frame");
  command->add_option("--program", settings->program,
                      "Run a programming sequence step by step: write, write-f, end or gps");
  // The range keeps -1, which stands for no upload, from being given by hand.
  command
      ->add_option("--firmware", settings->firmware_type,
                   "Upload the firmware image of this radio type (14: RadioFirm.bin beside "
                   "the program)")
      ->check(CLI::Range(0, 255));
  command
      ->add_option("--timeout", settings->reply_timeout_ms,
                   "Milliseconds to wait for the radio to take each step")
      ->capture_default_str()
      ->check(NotNegative());
  command
      ->add_option("--attempts", settings->attempts_per_block,
                   "Sends of a firmware block the radio refuses or leaves unanswered before the "
                   "upload fails")
      ->capture_default_str()
      ->check(CLI::Range(1, 100));
  // The leading "!" makes the flag store false, so `progress` stays true unless it is given.
  command->add_flag("!--no-progress", settings->progress, "Draw no progress bar");
  command->callback(
      [settings, &exit_status] { exit_status = RunRadio(*settings, std::cout, std::cerr); });
}

}  // namespace tarvo::tool
