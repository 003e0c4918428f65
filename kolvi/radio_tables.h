#pragma once

// The radio modem's fixed command tables, sent as they stand by the radio port's programming
// sequences. Read only.
//
// Each is a radio frame without its XOR byte: 0x40, a code, the code's complement, and for the
// longer ones the payload length (low byte, high byte) and the payload. The first payload byte
// (the last byte of the 4-byte tables) is the number of the radio's parameter block the table
// reads or writes; the remaining payload bytes are zero, the values of a blank radio:
//
//   7 bytes   40 52 AD 02 00 <block> 00             read a parameter block ('R')
//   4 bytes   40 72 8D <block>                      read a short parameter block ('r')
//   40 bytes  40 57 A8 23 00 <block> 00 ... 00      write a parameter block ('W'), 35 payload bytes
//   21 bytes  40 57 A8 10 00 <block> 00 ... 00      write a short block, 16 payload bytes
//   3 bytes   40 45 BA                              end of a write sequence ('E')
//
// Blocks: g_bReadPowCmd 01, g_bReadFreCmd 02, g_bReadCodePlug 03, g_bRead1 to g_bRead23 11 to 27
// (hexadecimal, in order), g_bWrTime 30, g_bWrTime_3 31, g_b2WPow1 32, g_b2WPow2 33, g_b438Fre1
// 34, g_b438Fre2 35, g_bUntitle1 to g_bUntitle13 41 to 4D. No two tables are alike.

extern const unsigned char g_bReadPowCmd[7];
extern const unsigned char g_bReadFreCmd[7];
extern const unsigned char g_bReadCodePlug[7];

extern const unsigned char g_bRead1[4];
extern const unsigned char g_bRead2[4];
extern const unsigned char g_bRead3[4];
extern const unsigned char g_bRead4[4];

extern const unsigned char g_bRead5[7];
extern const unsigned char g_bRead6[7];
extern const unsigned char g_bRead7[7];
extern const unsigned char g_bRead8[7];
extern const unsigned char g_bRead9[7];
extern const unsigned char g_bRead10[7];
extern const unsigned char g_bRead11[7];
extern const unsigned char g_bRead12[7];
extern const unsigned char g_bRead13[7];
extern const unsigned char g_bRead14[7];
extern const unsigned char g_bRead15[7];
extern const unsigned char g_bRead16[7];
extern const unsigned char g_bRead17[7];
extern const unsigned char g_bRead18[7];
extern const unsigned char g_bRead19[7];
extern const unsigned char g_bRead20[7];
extern const unsigned char g_bRead21[7];
extern const unsigned char g_bRead22[7];
extern const unsigned char g_bRead23[7];

extern const unsigned char g_bWrTime[40];
extern const unsigned char g_bWrTime_3[40];
extern const unsigned char g_b2WPow1[40];
extern const unsigned char g_b2WPow2[40];
extern const unsigned char g_b438Fre1[40];
extern const unsigned char g_b438Fre2[40];
extern const unsigned char g_bUntitle1[40];
extern const unsigned char g_bUntitle2[40];
extern const unsigned char g_bUntitle3[40];
extern const unsigned char g_bUntitle4[40];
extern const unsigned char g_bUntitle5[40];
extern const unsigned char g_bUntitle6[40];
extern const unsigned char g_bUntitle7[40];
extern const unsigned char g_bUntitle8[40];
extern const unsigned char g_bUntitle9[40];
extern const unsigned char g_bUntitle10[40];
extern const unsigned char g_bUntitle11[40];
extern const unsigned char g_bUntitle12[40];
extern const unsigned char g_bUntitle13[21];
extern const unsigned char g_bUntitle14[3];
