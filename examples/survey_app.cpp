// A surveying application in miniature: opens the receiver, asks for its information
// (command 41), prints each position fix and the command's reply, and ends after the given
// seconds or when the receiver goes away.
//
//   survey_app DEVICE [SECONDS]    (no SECONDS: until the receiver goes away)

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <tarvo/tarvo.h>

namespace {

constexpr std::uint32_t kBitRate = 9600;  // the receiver's resting rate (command 31's "C96")
constexpr unsigned char kReceiverInformation = 41;

void PrintFix(const GGA& fix) {
  const std::string& utc = fix.UtcText;  // hhmmss.ss
  const std::string clock =
      utc.size() >= 6 ? utc.substr(0, 2) + ":" + utc.substr(2, 2) + ":" + utc.substr(4) : utc;
  std::printf("fix %.7f %.7f quality %d, %d satellites, UTC %s\n",
              fix.Position.Latitude.SignedDecimalDegrees(),  // south and west negative
              fix.Position.Longitude.SignedDecimalDegrees(), fix.FixQuality, fix.SatellitesInUse,
              clock.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: survey_app DEVICE [SECONDS]\n");
    return 2;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 0;
  tarvo::ReceivingPort port;
  if (!port.Open(argv[1], kBitRate)) {
    std::fprintf(stderr, "survey_app: %s\n", port.OpenFailure().c_str());
    return 1;
  }
  port.QueueCommand(kReceiverInformation);

  CNMEA0183 nmea;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (seconds <= 0 || std::chrono::steady_clock::now() < end) {
    const auto piece = port.Take(std::chrono::milliseconds(100));
    if (!piece) continue;
    switch (piece->kind) {
      case tarvo::ReceivedPiece::kSentence:
        nmea << piece->Sentence().c_str();
        if (nmea.Parse() && nmea.LastDecoder() == &nmea.GGADecoder) PrintFix(nmea.GGADecoder);
        break;
      case tarvo::ReceivedPiece::kReply:
        if (piece->unsolicited)
          std::printf("reply with code %d, to no command sent: %zu bytes\n", piece->ReplyCode(),
                      piece->bytes.size());
        else
          std::printf("command %d answered: %zu bytes\n", piece->command, piece->bytes.size());
        break;
      case tarvo::ReceivedPiece::kLateReply:
        std::printf("command %d answered late: %zu bytes\n", piece->command, piece->bytes.size());
        break;
      case tarvo::ReceivedPiece::kNoReply:
        std::printf("command %d: no reply within 1.5 s\n", piece->command);
        break;
      case tarvo::ReceivedPiece::kDeviceLost:
        std::fprintf(stderr, "survey_app: %s went away\n", argv[1]);
        return 1;
      case tarvo::ReceivedPiece::kNoise:
      case tarvo::ReceivedPiece::kDeviceBack:  // only a port told to reopen its device
        break;
    }
  }
  return 0;
}
