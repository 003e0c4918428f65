#pragma once

// Sentences the benchmarks feed the library: what a multi-constellation receiver, the
// instruments beside it and an AIS transponder send in one second, with a few faults.

#include <initializer_list>
#include <string>
#include <vector>

namespace bench_data {

inline std::vector<std::string> WithLineEnds(std::initializer_list<const char*> lines) {
  std::vector<std::string> framed;
  for (const char* line : lines) framed.push_back(std::string(line) + "\r\n");
  return framed;
}

// One second of mixed traffic, each line with its CR LF: a GSV cycle over GPS, GLONASS,
// Galileo and BeiDou, the fix sentences, instruments, AIS (one message in one fragment, one in
// two), proprietary lines, two bad checksums and two types no decoder takes.
inline std::vector<std::string> MixedStream() {
  return WithLineEnds({
      "$GPGSV,3,1,11,02,45,093,44,05,62,178,47,07,12,034,36,13,71,246,48*70",
      "$GPGSV,3,2,11,15,33,301,42,18,08,322,31,20,27,129,41,24,19,058,39*79",
      "$GPGSV,3,3,11,29,54,210,46,30,03,355,,31,05,272,*41",
      "$GLGSV,2,1,06,65,09,063,30,66,51,073,27,67,56,224,33,76,15,224,29*65",
      "$GLGSV,2,2,06,77,40,301,38,78,22,145,35*67",
      "$GAGSV,1,1,03,02,12,228,35,03,60,292,44,05,33,051,39*53",
      "$GBGSV,1,1,04,06,38,290,40,09,52,181,43,16,66,035,45,19,12,111,33*66",
      "$GNGGA,093000.00,6129.8421,N,02345.6124,E,1,18,0.8,142.0,M,18.6,M,,*73",
      "$GNGSA,A,3,02,05,07,13,15,18,20,24,29,,,,1.6,0.8,1.4*26",
      "$GNRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A*12",
      "$GNVTG,341.7,T,332.8,M,0.02,N,0.04,K,A*30",
      "$GNGLL,6129.8421,N,02345.6124,E,093000.00,A,A*7F",
      "$GNZDA,093000.00,15,12,2026,02,00*71",
      "$HCHDG,101.1,,,7.1,W*3C",
      "$WIMWV,214.8,R,0.1,K,A*28",
      "$SDDBT,1330.5,f,0405.5,M,0221.6,F*31",
      "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20",
      "$IIXDR,C,19.52,C,TempAir,P,1.02481,B,Barometer*7E",
      "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A",
      "!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C",
      "!AIVDM,2,2,1,A,88888888880,2*25",
      "$PGRME,1.6,M,2.4,M,2.9,M*24",
      "$PTNL,GGK,102939.00,051910,5000.97323841,N,00827.62010742,E,5,09,1.9,EHT150.790,M*73",
      "$GNGGA,093000.00,6129.8421,N,02345.6124,E,1,18,0.8,142.0,M,18.6,M,,*74",    // bad sum
      "$GNRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A*13",  // bad sum
      "$GPXYZ,1,2,3*50",                                                           // unknown
      "$GPQQQ,hello,world*46",                                                     // unknown
  });
}

// Sentences of further types, so that most decoders can be filled from a real sentence.
inline std::vector<std::string> MoreTypes() {
  return WithLineEnds({
      "$GPHDT,274.07,T*03",
      "$HCHDM,238.5,M*25",
      "$SDDPT,76.1,0.5,*4E",
      "$YXMTW,17.9,C*1D",
      "$TIROT,35.6,A*0B",
      "$VWVHW,229.8,T,237.1,M,0.00,N,0.00,K*52",
      "$GPAPB,A,A,0.10,R,N,V,V,011,M,DEST,011,M,011,M*3C",
      "$GPBOD,097.0,T,103.2,M,POINTB,POINTA*4A",
      "$GPBWC,220516,5130.02,N,00046.34,W,213.8,T,218.0,M,0004.6,N,EGLM,A*4C",
      "$GPXTE,A,A,0.67,L,N*6F",
      "$GPWPL,4917.16,N,12310.64,W,003*65",
      "$GPRTE,2,1,c,0,PBRCPK,PBRTO,PTELGR,PPLAND,PYAMBU,PPFAIR,PWARRN,PMORTL,PLISMR*73",
      "$GPAAM,A,A,0.10,N,WPTNME*32",
      "$VWVBW,12.3,0.07,A,11.78,0.12,A*79",
      "$VWVLW,7803.2,N,47.9,N*48",
      "$IIRSA,10.5,A,,*1B",
      "$IIRPM,E,1,2418.2,10.5,A*5F",
      "$GPGNS,014035.00,4332.69262,S,17235.48549,E,RR,13,0.9,25.63,11.24,,*6E",
      "$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A",
      "$GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972*4D",
      "$GPGRS,024603.00,1,-1.8,-2.7,0.3,,,,,,,,,*6C",
      "$GPDTM,W84,,0.0,N,0.0,E,0.0,W84*6F",
      "$GPTXT,01,01,02,u-blox ag - www.u-blox.com*50",
      "$WIMWD,10.1,T,10.1,M,12,N,40,M*5D",
      "$GPMSS,55,27,318.0,100,*66",
      "$HETHS,338.01,A*14",
      "$GPRMA,A,4917.24,N,12309.57,W,1000.0,2000.0,12.5,054.7,11.3,E*60",
      "$IIVDR,10.1,T,12.3,M,1.2,N*3A",
      "$IIVPW,4.5,N,2.3,M*52",
      "$IIHSC,180.0,T,175.5,M*4E",
      "$IIMTA,22.5,C*00",
      "$IIMHU,45.2,,12.1,C*12",
      "$GPWCV,5.3,N,DEST*19",
      "$GPBWR,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004*38",
      "$GPBWW,097.0,T,103.2,M,POINTB,POINTA*41",
      "$GPXTR,0.67,L,N*78",
      "$GPWNC,200.00,N,370.40,K,DEST,ORIGIN*58",
      "$GPZFO,145832.12,042359.17,WPT*3E",
      "$GPZTG,145832.12,042359.17,WPT*24",
      "$RATTM,11,11.4,13.6,T,7.0,20.0,T,10.1,20.2,N,THEM,Q,,174215.00,A*27",
      "!AIVDO,1,1,,,B3aIvD00?VVV?o69;0@uBmeB8@0,0*46",
  });
}

}  // namespace bench_data
