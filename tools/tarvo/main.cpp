// tarvo: decode NMEA 0183 logs, watch a receiver, work the radio modem, or simulate a receiver.

#include "tools/tarvo/command_line.h"

int main(int argc, char** argv) {
  return tarvo::tool::RunTarvo(argc, argv);
}
