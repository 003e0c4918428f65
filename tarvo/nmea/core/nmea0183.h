#pragma once

#include <string>
#include <vector>

#include "tarvo/nmea/core/proprietary.h"
#include "tarvo/nmea/core/response.h"
#include "tarvo/nmea/core/sentence.h"
#include "tarvo/nmea/sentences/aam.h"
#include "tarvo/nmea/sentences/alm.h"
#include "tarvo/nmea/sentences/apb.h"
#include "tarvo/nmea/sentences/asd.h"
#include "tarvo/nmea/sentences/bec.h"
#include "tarvo/nmea/sentences/bod.h"
#include "tarvo/nmea/sentences/bwc.h"
#include "tarvo/nmea/sentences/bwr.h"
#include "tarvo/nmea/sentences/bww.h"
#include "tarvo/nmea/sentences/dbt.h"
#include "tarvo/nmea/sentences/dcn.h"
#include "tarvo/nmea/sentences/dpt.h"
#include "tarvo/nmea/sentences/fsi.h"
#include "tarvo/nmea/sentences/gda.h"
#include "tarvo/nmea/sentences/gdf.h"
#include "tarvo/nmea/sentences/gdp.h"
#include "tarvo/nmea/sentences/gga.h"
#include "tarvo/nmea/sentences/gla.h"
#include "tarvo/nmea/sentences/glc.h"
#include "tarvo/nmea/sentences/glf.h"
#include "tarvo/nmea/sentences/gll.h"
#include "tarvo/nmea/sentences/glp.h"
#include "tarvo/nmea/sentences/goa.h"
#include "tarvo/nmea/sentences/gof.h"
#include "tarvo/nmea/sentences/gop.h"
#include "tarvo/nmea/sentences/gsa.h"
#include "tarvo/nmea/sentences/gsv.h"
#include "tarvo/nmea/sentences/gtd.h"
#include "tarvo/nmea/sentences/gxa.h"
#include "tarvo/nmea/sentences/gxf.h"
#include "tarvo/nmea/sentences/gxp.h"
#include "tarvo/nmea/sentences/hcc.h"
#include "tarvo/nmea/sentences/hdg.h"
#include "tarvo/nmea/sentences/hdm.h"
#include "tarvo/nmea/sentences/hdt.h"
#include "tarvo/nmea/sentences/hsc.h"
#include "tarvo/nmea/sentences/ima.h"
#include "tarvo/nmea/sentences/lcd.h"
#include "tarvo/nmea/sentences/mhu.h"
#include "tarvo/nmea/sentences/mta.h"
#include "tarvo/nmea/sentences/mtw.h"
#include "tarvo/nmea/sentences/mwv.h"
#include "tarvo/nmea/sentences/oln.h"
#include "tarvo/nmea/sentences/osd.h"
#include "tarvo/nmea/sentences/rma.h"
#include "tarvo/nmea/sentences/rmb.h"
#include "tarvo/nmea/sentences/rmc.h"
#include "tarvo/nmea/sentences/rot.h"
#include "tarvo/nmea/sentences/rpm.h"
#include "tarvo/nmea/sentences/rsa.h"
#include "tarvo/nmea/sentences/rsd.h"
#include "tarvo/nmea/sentences/rte.h"
#include "tarvo/nmea/sentences/sfi.h"
#include "tarvo/nmea/sentences/stn.h"
#include "tarvo/nmea/sentences/tep.h"
#include "tarvo/nmea/sentences/trf.h"
#include "tarvo/nmea/sentences/ttm.h"
#include "tarvo/nmea/sentences/vbw.h"
#include "tarvo/nmea/sentences/vdr.h"
#include "tarvo/nmea/sentences/vhw.h"
#include "tarvo/nmea/sentences/vlw.h"
#include "tarvo/nmea/sentences/vpw.h"
#include "tarvo/nmea/sentences/vtg.h"
#include "tarvo/nmea/sentences/vwe.h"
#include "tarvo/nmea/sentences/wcv.h"
#include "tarvo/nmea/sentences/wdc.h"
#include "tarvo/nmea/sentences/wdr.h"
#include "tarvo/nmea/sentences/wnc.h"
#include "tarvo/nmea/sentences/wpl.h"
#include "tarvo/nmea/sentences/xdr.h"
#include "tarvo/nmea/sentences/xte.h"
#include "tarvo/nmea/sentences/xtr.h"
#include "tarvo/nmea/sentences/zda.h"
#include "tarvo/nmea/sentences/zfi.h"
#include "tarvo/nmea/sentences/zfo.h"
#include "tarvo/nmea/sentences/zlz.h"
#include "tarvo/nmea/sentences/zpi.h"
#include "tarvo/nmea/sentences/zta.h"
#include "tarvo/nmea/sentences/zte.h"
#include "tarvo/nmea/sentences/ztg.h"
#include "tarvo/nmea/sentences/zti.h"
#include "tarvo/nmea/sentences/zwp.h"
#include "tarvo/nmea/sentences/zzu.h"

// The NMEA sentence dispatcher. It owns one decoder of every sentence type and routes a
// sentence to the decoder of its mnemonic: "P" for every proprietary sentence, otherwise the
// last three characters of the address field (the talker is ignored).
//
//   CNMEA0183 nmea;
//   nmea << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
//   if (nmea.Parse()) use(nmea.GGADecoder.Position, nmea.PlainEnglishText);
class CNMEA0183 {
 public:
  CNMEA0183();
  CNMEA0183(const CNMEA0183&) = delete;  // the table points into the object itself
  CNMEA0183& operator=(const CNMEA0183&) = delete;
  virtual ~CNMEA0183();

  // 1 when the sentence starts with "$" and ends with CR LF.
  virtual int IsGood() const;
  // 1 when the decoder of the sentence's mnemonic took it in; then PlainEnglishText holds
  // that decoder's description.
  virtual int Parse();

  // The mnemonic Parse looks up for an address field: "P" for every proprietary sentence,
  // otherwise the last three characters (the whole field when shorter).
  static std::string MnemonicOf(const std::string& address);

  CNMEA0183& operator<<(const char* text);
  CNMEA0183& operator>>(std::string& text);

  // The decoder the last Parse handed the sentence to (whether it took it or refused it),
  // or null when the framing was bad or no decoder has the sentence's mnemonic.
  RESPONSE* LastDecoder() const { return last_decoder_; }
  // The number of table entries the last Parse compared its mnemonic with.
  int LastSearchComparisons() const { return last_search_comparisons_; }

  CSENTENCE Sentence;
  std::vector<RESPONSE*> ResponseTable;

  AAM AAMDecoder;
  ALM ALMDecoder;
  APB APBDecoder;
  ASD ASDDecoder;
  BEC BECDecoder;
  BOD BODDecoder;
  BWC BWCDecoder;
  BWR BWRDecoder;
  BWW BWWDecoder;
  DBT DBTDecoder;
  DCN DCNDecoder;
  DPT DPTDecoder;
  FSI FSIDecoder;
  GDA GDADecoder;
  GDF GDFDecoder;
  GDP GDPDecoder;
  GGA GGADecoder;
  GLA GLADecoder;
  GLC GLCDecoder;
  GLF GLFDecoder;
  GLL GLLDecoder;
  GLP GLPDecoder;
  GOA GOADecoder;
  GOF GOFDecoder;
  GOP GOPDecoder;
  GSA GSADecoder;
  GSV GSVDecoder;
  GTD GTDDecoder;
  GXA GXADecoder;
  GXF GXFDecoder;
  GXP GXPDecoder;
  HCC HCCDecoder;
  HDG HDGDecoder;
  HDM HDMDecoder;
  HDT HDTDecoder;
  HSC HSCDecoder;
  IMA IMADecoder;
  LCD LCDDecoder;
  MHU MHUDecoder;
  MTA MTADecoder;
  MTW MTWDecoder;
  MWV MWVDecoder;
  OLN OLNDecoder;
  OSD OSDDecoder;
  PROPRIETARY ProprietaryDecoder;
  RMA RMADecoder;
  RMB RMBDecoder;
  RMC RMCDecoder;
  ROT ROTDecoder;
  RPM RPMDecoder;
  RSA RSADecoder;
  RSD RSDDecoder;
  RTE RTEDecoder;
  SFI SFIDecoder;
  STN STNDecoder;
  TEP TEPDecoder;
  TRF TRFDecoder;
  TTM TTMDecoder;
  VBW VBWDecoder;
  VDR VDRDecoder;
  VHW VHWDecoder;
  VLW VLWDecoder;
  VPW VPWDecoder;
  VTG VTGDecoder;
  VWE VWEDecoder;
  WCV WCVDecoder;
  WDC WDCDecoder;
  WDR WDRDecoder;
  WNC WNCDecoder;
  WPL WPLDecoder;
  XDR XDRDecoder;
  XTE XTEDecoder;
  XTR XTRDecoder;
  ZDA ZDADecoder;
  ZFI ZFIDecoder;
  ZFO ZFODecoder;
  ZLZ ZLZDecoder;
  ZPI ZPIDecoder;
  ZTA ZTADecoder;
  ZTE ZTEDecoder;
  ZTI ZTIDecoder;
  ZTG ZTGDecoder;
  ZWP ZWPDecoder;
  ZZU ZZUDecoder;

  std::string PlainEnglishText;

 protected:
  void vSetContainerPointers();
  void vSortResponseTable();

 private:
  void vInitialize();

  RESPONSE* last_decoder_ = nullptr;
  int last_search_comparisons_ = 0;
};
