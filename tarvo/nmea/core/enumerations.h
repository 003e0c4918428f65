#pragma once

// The field enumerations of NMEA 0183 sentences. 0 always means unknown or absent.

enum _NMEA0183_BOOLEAN { NMEA_UNKNOWN = 0, NMEA_TRUE = 1, NMEA_FALSE = 2 };

enum NORTHSOUTH { NS_UNKNOWN = 0, NORTH = 1, SOUTH = 2 };

enum _eastwest { EW_UNKNOWN = 0, EAST = 1, WEST = 2 };

enum _leftright { LR_UNKNOWN = 0, LEFT = 1, RIGHT = 2 };

/// Speed and position reference letters.
enum REFERENCE {
  REFERENCE_UNKNOWN = 0,
  REFERENCE_B = 1,  ///< bottom tracking log
  REFERENCE_M = 2,  ///< manually entered
  REFERENCE_W = 3,  ///< water referenced
  REFERENCE_R = 4,  ///< radar tracking of a fixed target
  REFERENCE_P = 5   // positioning system ground reference
};

/// Each value is the character code of its letter.
enum TRANSDUCER_TYPE {
  TRANSDUCER_UNKNOWN = 0,
  TRANSDUCER_A = 'A',  ///< angular displacement
  TRANSDUCER_C = 'C',  ///< temperature
  TRANSDUCER_D = 'D',  ///< linear displacement
  TRANSDUCER_F = 'F',  ///< frequency
  TRANSDUCER_H = 'H',  ///< humidity
  TRANSDUCER_N = 'N',  ///< force
  TRANSDUCER_P = 'P',  ///< pressure
  TRANSDUCER_R = 'R',  ///< flow rate
  TRANSDUCER_T = 'T',  ///< tachometer
  TRANSDUCER_V = 'V'   // volume
};

/// Each value is the character code of its letter.
enum COMMUNICATIONS_MODE {
  COMM_UNKNOWN = 0,
  COMM_d = 'd',
  COMM_e = 'e',
  COMM_m = 'm',
  COMM_o = 'o',
  COMM_q = 'q',
  COMM_s = 's',
  COMM_w = 'w',
  COMM_x = 'x',
  COMM_BRACE = '{',
  COMM_BAR = '|'
};
