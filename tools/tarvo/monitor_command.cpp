#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "tarvo/platform/main_window.h"
#include "tarvo/receiver/tarvo_port.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/line_assembler.h"
#include "tools/tarvo/monitor.h"
#include "tools/tarvo/port_options.h"
#include "tools/tarvo/sentence_report.h"

namespace tarvo::tool {
namespace {

std::atomic<bool> g_interrupted{false};

void StopOnSignal(int) {
  g_interrupted.store(true);
}

// A reply is whole when its sum checks out.
bool ReplySumIsGood(const std::string& reply) {
  if (reply.size() < 6) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(reply.data());
  return CTarvoPort::CheckSum(bytes, bytes + 4, static_cast<int>(reply.size() - 4)) == 1;
}

// The receiver port as the monitor uses it: the reader thread cuts what arrives into sentences
// and replies, and hands them to the application's thread.
class MonitorPort : public CTarvoPort {
 public:
  ~MonitorPort() override { CloseConnection(); }

  void ReadProc(char* data, int length) override {
    std::vector<LineAssembler::Piece> pieces;
    assembler_.Feed(reinterpret_cast<const unsigned char*>(data), static_cast<std::size_t>(length),
                    pieces);
    if (pieces.empty()) return;
    {
      std::lock_guard lock(mutex_);
      for (auto& piece : pieces) received_.push_back(std::move(piece));
    }
    arrived_.notify_one();
  }

  // Waits up to the given time for pieces and takes them all.
  std::deque<LineAssembler::Piece> Take(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, wait, [this] { return !received_.empty(); });
    return std::exchange(received_, {});
  }

 private:
  LineAssembler assembler_{ReplySumIsGood};
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<LineAssembler::Piece> received_;
};

// The command sent last is settled (answered or given up): send the next one, if any. The
// library counts commands; lowering the count is the application's part.
void SendNextCommand(MonitorPort& port) {
  port.m_nPending = 0;
  if (!port.m_byCmdQueue.empty()) port.SendCommandArray();
}

// Receives the reply timer: a command that got no answer in time is reported and the next one
// is sent.
class MonitorWindow : public platform::MainWindow {
 public:
  MonitorWindow(MonitorPort& port, std::ostream& err) : port_(port), err_(err) {}
  void OnTimer(unsigned id) override {
    if (id != 3) return;
    KillTimer(3);
    err_ << "no reply from the receiver within 1.5 s\n";
    SendNextCommand(port_);
  }

 private:
  MonitorPort& port_;
  std::ostream& err_;
};

bool QueueCommand(MonitorPort& port, const std::string& send) {
  std::istringstream words(send);
  int code = -1;
  words >> code;
  if (!words && !words.eof()) return false;
  if (code < 0 || code > 255) return false;
  std::string arguments;
  std::getline(words >> std::ws, arguments);
  port.m_byCmdQueue.push_back(static_cast<unsigned char>(code));
  port.m_strArgQueue.push_back(arguments);
  return true;
}

void ReportReply(std::ostream& out, const std::string& reply, const ReportOptions& options) {
  const int code = static_cast<unsigned char>(reply[1]);
  if (options.json) {
    out << R"({"status":"reply","code":)" << code << R"(,"length":)" << reply.size() - 4 << "}\n";
  } else {
    out << "reply to command " << code << ": " << reply.size() - 4 << " bytes, sum good\n";
  }
}

}  // namespace

int RunMonitor(const MonitorSettings& settings, std::ostream& out, std::ostream& err,
               const std::atomic<bool>& stop) {
  MonitorPort port;
  _DcdTx connection = settings.port.Connection();
  if (!port.OpenConnection(&connection, 1)) {
    err << "tarvo monitor: " << DescribeOpenFailure(settings.port.device, port.m_hComm.LastError())
        << "\n";
    return 1;
  }
  MonitorWindow window(port, err);
  platform::InstallMainWindow(&window);
  for (const std::string& send : settings.sends) {
    if (!QueueCommand(port, send)) {
      err << "tarvo monitor: --send wants a command code 0 to 255 and its arguments, not \"" << send
          << "\"\n";
      platform::InstallMainWindow(nullptr);
      return 2;
    }
  }
  if (!port.m_byCmdQueue.empty()) port.SendCommandArray();

  SentenceReporter reporter(out, settings.report);
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  while (!stop.load()) {
    for (auto& piece : port.Take(std::chrono::milliseconds(50))) {
      switch (piece.kind) {
        case LineAssembler::Piece::kSentence:
          reporter.Line(piece.bytes);
          break;
        case LineAssembler::Piece::kReply:
          ReportReply(out, piece.bytes, settings.report);
          window.KillTimer(3);
          SendNextCommand(port);
          break;
        case LineAssembler::Piece::kFramingError:
          reporter.FramingError(piece.bytes);
          break;
      }
    }
    out.flush();
    while (platform::PumpMessage()) {
    }
    if (port.m_bDeviceLost.load()) {
      err << "tarvo monitor: " << settings.port.device << " went away\n";
      status = 1;
      break;
    }
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (settings.duration_seconds > 0 && elapsed >= settings.duration_seconds) break;
  }
  port.CloseConnection();
  platform::InstallMainWindow(nullptr);
  if (settings.report.stats) reporter.PrintStatistics();
  return status;
}

void AddMonitorCommand(CLI::App& app, int& exit_status) {
  auto settings = std::make_shared<MonitorSettings>();
  CLI::App* command =
      app.add_subcommand("monitor", "Open the receiver's port and decode what it sends, live");
  AddPortOptions(*command, settings->port);
  command->add_option("--send", settings->sends,
                      "Send a receiver command: \"CODE [ARGS]\", e.g. \"41\" or \"30 C1 C2\"");
  command->add_option("--duration", settings->duration_seconds,
                      "Stop after this many seconds (0: until Ctrl-C)");
  command->add_flag("--json", settings->report.json, "Print one JSON object per sentence");
  command->add_flag("--stats", settings->report.stats, "End with counts per type and status");
  command->callback([settings, &exit_status] {
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    exit_status = RunMonitor(*settings, std::cout, std::cerr, g_interrupted);
  });
}

}  // namespace tarvo::tool
