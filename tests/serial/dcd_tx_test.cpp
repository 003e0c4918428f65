/*
 * Checks how ApplyDcdTx turns the integer fields of a _DcdTx into platform::SerialSettings. The
 * cases start from PortBefore, whose baud rate, byte size and XON/XOFF characters differ from the
 * expected ones, so a field left untouched shows up as a mismatch. One table drives the parity and
 * stop-bit selectors, the other feeds the values 0 to 3 to each handshake switch in turn.
 */
#include "tarvo/serial/dcd_tx.h"

#include <gtest/gtest.h>

namespace {

using platform::LineControl;
using platform::Parity;
using platform::SerialSettings;
using platform::StopBits;

// What the port had before: every mapped field differs from what the switches below choose.
SerialSettings PortBefore() {
  SerialSettings port;
  port.baud_rate = 4800;
  port.byte_size = 7;
  port.parity = Parity::kMark;
  port.stop_bits = StopBits::kTwo;
  port.strip_null = true;
  port.xon_char = 'a';
  port.xoff_char = 'b';
  return port;
}

TEST(ApplyDcdTx, ParityAndStopBitSelectors) {
  struct Row {
    int parity;
    int stop_bits;
    Parity expected_parity;
    StopBits expected_stop_bits;
  };
  for (const Row& row :
       {Row{0, 0, Parity::kNone, StopBits::kOne}, Row{1, 1, Parity::kEven, StopBits::kOneAndHalf},
        Row{2, 2, Parity::kOdd, StopBits::kTwo}, Row{3, 0, Parity::kMark, StopBits::kOne},
        Row{4, 0, Parity::kSpace, StopBits::kOne},
        // out of range: the port's own values stay
        Row{7, 3, Parity::kMark, StopBits::kTwo}, Row{-1, -1, Parity::kMark, StopBits::kTwo}}) {
    _DcdTx wanted;
    wanted.dwBaudRate = 38400;
    // 0x108 is 256 + 8: cut to its low byte it gives 8, while the port had 7, so the check below
    // tells a converted size from one left alone.
    wanted.nByteSize = 0x108;  // only the low byte counts
    wanted.nParity = row.parity;
    wanted.nStopBits = row.stop_bits;
    const SerialSettings got = tarvo::serial::ApplyDcdTx(wanted, PortBefore());
    EXPECT_EQ(got.parity, row.expected_parity) << row.parity;
    EXPECT_EQ(got.stop_bits, row.expected_stop_bits) << row.stop_bits;
    EXPECT_EQ(got.baud_rate, 38400u);
    EXPECT_EQ(got.byte_size, 8);
    EXPECT_TRUE(got.parity_check) << "whatever the selector";
    EXPECT_FALSE(got.strip_null);
    EXPECT_EQ(got.xon_char, 0x11);
    EXPECT_EQ(got.xoff_char, 0x13);
    EXPECT_EQ(got.xon_limit, 100);
    EXPECT_EQ(got.xoff_limit, 100);
  }
}

TEST(ApplyDcdTx, HandshakeSwitchesTestNonZeroForTheLineAndBitZeroForTheFlowCheck) {
  struct Row {
    int value;
    LineControl line;
    bool flow_check;
  };
  for (const Row& row :
       {Row{0, LineControl::kEnable, false}, Row{1, LineControl::kHandshake, true},
        Row{2, LineControl::kHandshake, false}, Row{3, LineControl::kHandshake, true}}) {
    _DcdTx wanted;
    // The value 2 separates the two tests: it is non-zero, so the line goes to kHandshake, but its
    // bit zero is clear, so the flow check stays off.
    wanted.bDtrDsr = row.value;
    SerialSettings got = tarvo::serial::ApplyDcdTx(wanted, PortBefore());
    EXPECT_EQ(got.dtr_control, row.line) << "DTR " << row.value;
    EXPECT_EQ(got.dsr_output_flow, row.flow_check) << "DSR " << row.value;
    EXPECT_EQ(got.rts_control, LineControl::kEnable);
    EXPECT_FALSE(got.cts_output_flow);

    // Starting again from an empty _DcdTx drops the DTR switch, so the kEnable expected for DTR
    // below shows that bRtsCts moves its own line only.
    wanted = _DcdTx{};
    wanted.bRtsCts = row.value;
    got = tarvo::serial::ApplyDcdTx(wanted, PortBefore());
    EXPECT_EQ(got.rts_control, row.line) << "RTS " << row.value;
    EXPECT_EQ(got.cts_output_flow, row.flow_check) << "CTS " << row.value;
    EXPECT_EQ(got.dtr_control, LineControl::kEnable);

    wanted = _DcdTx{};
    // Bit zero alone decides here, for both directions together: 2 leaves them off, 3 turns them
    // on.
    wanted.bXonXoff = row.value;
    got = tarvo::serial::ApplyDcdTx(wanted, PortBefore());
    EXPECT_EQ(got.xon_xoff_output, row.flow_check) << "XON/XOFF " << row.value;
    EXPECT_EQ(got.xon_xoff_input, row.flow_check) << "XON/XOFF " << row.value;
  }
}

}  // namespace
