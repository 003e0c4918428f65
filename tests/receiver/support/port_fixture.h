#pragma once

// A receiver port open on a pseudo-terminal, on a thread with a main window for its timers.

#include <gtest/gtest.h>

#include <map>

#include "platform/support/pseudo_terminal.h"
#include "serial/support/recording_connection.h"
#include "tarvo/platform/main_window.h"
#include "tarvo/receiver/tarvo_port.h"

namespace test_support {

using Timers = std::map<unsigned, unsigned>;

class PortTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::InstallMainWindow(&window);
    CTarvoPort::s_bFirstCommand = 0;  // most tests look at commands after the first
    settings = SettingsFor(terminal.Name());
    ASSERT_NE(port.OpenConnection(&settings, 1), 0) << port.m_hComm.LastError().Text();
  }
  void TearDown() override {
    port.CloseConnection();
    platform::InstallMainWindow(nullptr);
  }

  // The bytes the receiver gets from the next sends.
  Bytes Sent() const { return terminal.ReceiveAll(30); }

  platform::MainWindow window;
  PseudoTerminal terminal;
  _DcdTx settings;
  CTarvoPort port;
};

}  // namespace test_support
