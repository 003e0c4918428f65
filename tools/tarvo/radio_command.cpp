#include <chrono>
#include <iostream>
#include <map>
#include <memory>

#include "tarvo/platform/format.h"
#include "tarvo/radio/fenno_port.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/radio.h"

namespace tarvo::tool {
namespace {

const std::map<std::string, void (CFennoPort::*)()> kSequences = {
    {"write", &CFennoPort::vBuildWriteCmd},
    {"write-f", &CFennoPort::vBuildWriteFCmd},
    {"end", &CFennoPort::vBuildEndWrite},
    {"gps", &CFennoPort::vBuildWriteGPSCmd},
};

// The radio answers each step; what it answers is the radio's own business, so any bytes
// within the time count as taken. A receiver that shares the line may send a sentence or two
// before it falls silent: whole sentences are not an answer. Returns the answer, empty when
// none came.
std::string AwaitAnswer(CFennoPort& port, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  std::string received;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    unsigned char buffer[256];
    const unsigned long count =
        port.dwReadFromPort(buffer, sizeof buffer, static_cast<unsigned long>(left.count()));
    received.append(reinterpret_cast<const char*>(buffer), count);
    // Drop whole sentences; keep a sentence still arriving until its line end.
    std::size_t start;
    while ((start = received.find('$')) != std::string::npos) {
      const std::size_t end = received.find("\r\n", start);
      if (end == std::string::npos) break;
      received.erase(start, end + 2 - start);
    }
    const std::size_t partial = received.find('$');
    const std::string answer = received.substr(0, partial);
    if (!answer.empty()) return answer;
  }
}

std::string AsHex(const std::string& bytes) {
  std::string text;
  for (unsigned char byte : bytes) text += platform::Format("%02X ", byte);
  if (!text.empty()) text.pop_back();
  return text;
}

class ProgressBar {
 public:
  ProgressBar(std::ostream& err, bool enabled, std::string what)
      : err_(err), enabled_(enabled), what_(std::move(what)) {}
  void Show(unsigned long done, unsigned long total) {
    if (!enabled_ || total == 0) return;
    const int width = 30;
    const int filled = static_cast<int>(std::min(done, total) * width / total);
    err_ << "\r" << what_ << " [" << std::string(filled, '#') << std::string(width - filled, ' ')
         << "] " << std::min(done, total) * 100 / total << "%" << std::flush;
  }
  void Finish() {
    if (enabled_) err_ << "\n";
  }

 private:
  std::ostream& err_;
  bool enabled_;
  std::string what_;
};

int RunSequence(CFennoPort& port, const RadioSettings& settings, std::ostream& out,
                std::ostream& err) {
  (port.*kSequences.at(settings.program))();
  const int total = port.m_nTotalCmd;
  ProgressBar bar(err, settings.progress, "programming (" + settings.program + ")");
  int left = 0;
  while ((left = port.nSendCommandArray()) != 0) {
    bar.Show(static_cast<unsigned long>(total - left + 1), static_cast<unsigned long>(total));
    if (AwaitAnswer(port, settings.reply_timeout_ms).empty()) {
      bar.Finish();
      err << "tarvo radio: the radio did not answer step " << total - left + 1 << " of " << total
          << "\n";
      return 1;
    }
  }
  bar.Finish();
  out << "programming sequence \"" << settings.program << "\": " << total << " steps sent\n";
  return 0;
}

int RunFirmware(CFennoPort& port, const RadioSettings& settings, std::ostream& out,
                std::ostream& err) {
  ProgressBar bar(err, settings.progress,
                  "firmware type " + std::to_string(settings.firmware_type));
  unsigned long sent = port.dwUpdateFileCmd(settings.firmware_type, 1);
  if (sent == 0) {
    err << "tarvo radio: no firmware image for type " << settings.firmware_type
        << (settings.firmware_type == 14 ? " (RadioFirm.bin beside the program)" : "") << "\n";
    return 1;
  }
  unsigned long last = sent;
  // A 64 KiB image is 512 blocks; the bar's total is a guess until the upload ends.
  const unsigned long expected = settings.firmware_type == 5 ? 16384 : 65536;
  while (sent != 0) {
    bar.Show(sent, std::max(expected, sent));
    if (AwaitAnswer(port, settings.reply_timeout_ms).empty()) {
      bar.Finish();
      err << "tarvo radio: the radio did not take the block at offset " << sent - 128 << "\n";
      return 1;
    }
    last = sent;
    sent = port.dwUpdateFileCmd(settings.firmware_type, 0);
  }
  bar.Show(last, last);
  bar.Finish();
  out << "firmware type " << settings.firmware_type << ": " << last
      << " bytes uploaded, upload complete\n";
  return 0;
}

}  // namespace

int RunRadio(const RadioSettings& settings, std::ostream& out, std::ostream& err) {
  if (!settings.program.empty() && kSequences.count(settings.program) == 0) {
    err << "tarvo radio: unknown programming sequence \"" << settings.program
        << "\" (write, write-f, end or gps)\n";
    return 2;
  }
  CFennoPort port;
  if (!port.bOpenPort(settings.device, settings.baud)) {
    err << "tarvo radio: cannot open " << settings.device << "\n";
    return 1;
  }
  port.m_bViaOEM = settings.via_receiver ? 1 : 0;
  int status = 0;
  for (const std::string& text : settings.texts) {
    port.vSendOrmunString(text, 0, 0);
    const std::string answer = AwaitAnswer(port, settings.reply_timeout_ms);
    out << text << ": " << (answer.empty() ? "no answer" : "answered " + AsHex(answer)) << "\n";
    if (answer.empty()) status = 1;
  }
  if (settings.query) {
    port.vSendQueryCmd();
    const std::string answer = AwaitAnswer(port, settings.reply_timeout_ms);
    out << "query: " << (answer.empty() ? "no answer" : "answered " + AsHex(answer)) << "\n";
    if (answer.empty()) status = 1;
  }
  if (status == 0 && !settings.program.empty()) status = RunSequence(port, settings, out, err);
  if (status == 0 && settings.firmware_type >= 0) status = RunFirmware(port, settings, out, err);
  port.vClosePort();
  return status;
}

void AddRadioCommand(CLI::App& app, int& exit_status) {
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
  command
      ->add_option("--firmware", settings->firmware_type,
                   "Upload the firmware image of this radio type (14: RadioFirm.bin beside "
                   "the program)")
      ->check(CLI::Range(0, 255));
  command
      ->add_option("--timeout", settings->reply_timeout_ms,
                   "Milliseconds to wait for the radio to take each step")
      ->capture_default_str();
  command->add_flag("!--no-progress", settings->progress, "Draw no progress bar");
  command->callback(
      [settings, &exit_status] { exit_status = RunRadio(*settings, std::cout, std::cerr); });
}

}  // namespace tarvo::tool
