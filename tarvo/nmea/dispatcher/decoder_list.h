/*
 * Gathers the decoder classes and lists them as an X-macro, so that declarations and tables can be
 * generated from the same rows. A user defines a three-argument macro and passes its name to
 * TARVO_NMEA_DECODERS, which expands it once for each row, in row order. With a macro that writes
 * its first two arguments and a semicolon, the first row becomes the declaration AAM AAMDecoder;
 * and the next ALM ALMDecoder; and so on. The includes supply the complete class types that member
 * declarations need. Rows name classes without a namespace, so the expansion must stand where the
 * names of tarvo::nmea are visible.
 */
#pragma once

// The one list of the dispatcher's decoders: CNMEA0183 declares a member for every row and
// builds its ResponseTable from the rows marked kInTable. A new decoder is its header's
// include and its row, both here.

#include "tarvo/nmea/core/proprietary.h"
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
#include "tarvo/nmea/sentences/dtm.h"
#include "tarvo/nmea/sentences/fsi.h"
#include "tarvo/nmea/sentences/gbs.h"
#include "tarvo/nmea/sentences/gda.h"
#include "tarvo/nmea/sentences/gdf.h"
#include "tarvo/nmea/sentences/gdp.h"
#include "tarvo/nmea/sentences/gga.h"
#include "tarvo/nmea/sentences/gla.h"
#include "tarvo/nmea/sentences/glc.h"
#include "tarvo/nmea/sentences/glf.h"
#include "tarvo/nmea/sentences/gll.h"
#include "tarvo/nmea/sentences/glp.h"
#include "tarvo/nmea/sentences/gns.h"
#include "tarvo/nmea/sentences/goa.h"
#include "tarvo/nmea/sentences/gof.h"
#include "tarvo/nmea/sentences/gop.h"
#include "tarvo/nmea/sentences/grs.h"
#include "tarvo/nmea/sentences/gsa.h"
#include "tarvo/nmea/sentences/gst.h"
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
#include "tarvo/nmea/sentences/mss.h"
#include "tarvo/nmea/sentences/mta.h"
#include "tarvo/nmea/sentences/mtw.h"
#include "tarvo/nmea/sentences/mwd.h"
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
#include "tarvo/nmea/sentences/ths.h"
#include "tarvo/nmea/sentences/trf.h"
#include "tarvo/nmea/sentences/ttm.h"
#include "tarvo/nmea/sentences/txt.h"
#include "tarvo/nmea/sentences/vbw.h"
#include "tarvo/nmea/sentences/vdm.h"
#include "tarvo/nmea/sentences/vdo.h"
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

namespace tarvo::nmea {

/// Whether Parse reaches a decoder. GOA, GOF and GOP are owned without being reachable by
/// Parse, as the dispatcher has always had them.
enum class DecoderRoute {
  // Rows carry the bare word kInTable, and this is a scoped enum, so a macro that uses the route
  // as a value has to write DecoderRoute:: in front of its third argument. The route is then a
  // compile-time constant that can be compared to filter rows. The list is one logical line: each
  // row but the last needs its closing backslash, and a // comment inside a row would swallow all
  // the rows after it, because lines are joined before comments are removed.
  kInTable,    ///< in ResponseTable: Parse hands it the sentences of its mnemonic
  // Such a row expands like the others, so a macro that ignores the route still sees GOA, GOF and
  // GOP; one that builds the table has to test the route to leave them out. Changing the route of
  // a row leaves its place in the list alone, while moving a row changes the order of the
  // generated members, and with it the order in which C++ constructs them and, in reverse,
  // destroys them.
  kOwnedOnly,  ///< a member only
};

}  // namespace tarvo::nmea

// X(decoder class, member name, route), in member order.
#define TARVO_NMEA_DECODERS(X)                 \
  X(AAM, AAMDecoder, kInTable)                 \
  X(ALM, ALMDecoder, kInTable)                 \
  X(APB, APBDecoder, kInTable)                 \
  X(ASD, ASDDecoder, kInTable)                 \
  X(BEC, BECDecoder, kInTable)                 \
  X(BOD, BODDecoder, kInTable)                 \
  X(BWC, BWCDecoder, kInTable)                 \
  X(BWR, BWRDecoder, kInTable)                 \
  X(BWW, BWWDecoder, kInTable)                 \
  X(DBT, DBTDecoder, kInTable)                 \
  X(DCN, DCNDecoder, kInTable)                 \
  X(DPT, DPTDecoder, kInTable)                 \
  X(DTM, DTMDecoder, kInTable)                 \
  X(FSI, FSIDecoder, kInTable)                 \
  X(GBS, GBSDecoder, kInTable)                 \
  X(GDA, GDADecoder, kInTable)                 \
  X(GDF, GDFDecoder, kInTable)                 \
  X(GDP, GDPDecoder, kInTable)                 \
  X(GGA, GGADecoder, kInTable)                 \
  X(GLA, GLADecoder, kInTable)                 \
  X(GLC, GLCDecoder, kInTable)                 \
  X(GLF, GLFDecoder, kInTable)                 \
  X(GLL, GLLDecoder, kInTable)                 \
  X(GLP, GLPDecoder, kInTable)                 \
  X(GNS, GNSDecoder, kInTable)                 \
  X(GOA, GOADecoder, kOwnedOnly)               \
  X(GOF, GOFDecoder, kOwnedOnly)               \
  X(GOP, GOPDecoder, kOwnedOnly)               \
  X(GRS, GRSDecoder, kInTable)                 \
  X(GSA, GSADecoder, kInTable)                 \
  X(GST, GSTDecoder, kInTable)                 \
  X(GSV, GSVDecoder, kInTable)                 \
  X(GTD, GTDDecoder, kInTable)                 \
  X(GXA, GXADecoder, kInTable)                 \
  X(GXF, GXFDecoder, kInTable)                 \
  X(GXP, GXPDecoder, kInTable)                 \
  X(HCC, HCCDecoder, kInTable)                 \
  X(HDG, HDGDecoder, kInTable)                 \
  X(HDM, HDMDecoder, kInTable)                 \
  X(HDT, HDTDecoder, kInTable)                 \
  X(HSC, HSCDecoder, kInTable)                 \
  X(IMA, IMADecoder, kInTable)                 \
  X(LCD, LCDDecoder, kInTable)                 \
  X(MHU, MHUDecoder, kInTable)                 \
  X(MSS, MSSDecoder, kInTable)                 \
  X(MTA, MTADecoder, kInTable)                 \
  X(MTW, MTWDecoder, kInTable)                 \
  X(MWD, MWDDecoder, kInTable)                 \
  X(MWV, MWVDecoder, kInTable)                 \
  X(OLN, OLNDecoder, kInTable)                 \
  X(OSD, OSDDecoder, kInTable)                 \
  X(PROPRIETARY, ProprietaryDecoder, kInTable) \
  X(RMA, RMADecoder, kInTable)                 \
  X(RMB, RMBDecoder, kInTable)                 \
  X(RMC, RMCDecoder, kInTable)                 \
  X(ROT, ROTDecoder, kInTable)                 \
  X(RPM, RPMDecoder, kInTable)                 \
  X(RSA, RSADecoder, kInTable)                 \
  X(RSD, RSDDecoder, kInTable)                 \
  X(RTE, RTEDecoder, kInTable)                 \
  X(SFI, SFIDecoder, kInTable)                 \
  X(STN, STNDecoder, kInTable)                 \
  X(TEP, TEPDecoder, kInTable)                 \
  X(THS, THSDecoder, kInTable)                 \
  X(TRF, TRFDecoder, kInTable)                 \
  X(TTM, TTMDecoder, kInTable)                 \
  X(TXT, TXTDecoder, kInTable)                 \
  X(VBW, VBWDecoder, kInTable)                 \
  X(VDM, VDMDecoder, kInTable)                 \
  X(VDO, VDODecoder, kInTable)                 \
  X(VDR, VDRDecoder, kInTable)                 \
  X(VHW, VHWDecoder, kInTable)                 \
  X(VLW, VLWDecoder, kInTable)                 \
  X(VPW, VPWDecoder, kInTable)                 \
  X(VTG, VTGDecoder, kInTable)                 \
  X(VWE, VWEDecoder, kInTable)                 \
  X(WCV, WCVDecoder, kInTable)                 \
  X(WDC, WDCDecoder, kInTable)                 \
  X(WDR, WDRDecoder, kInTable)                 \
  X(WNC, WNCDecoder, kInTable)                 \
  X(WPL, WPLDecoder, kInTable)                 \
  X(XDR, XDRDecoder, kInTable)                 \
  X(XTE, XTEDecoder, kInTable)                 \
  X(XTR, XTRDecoder, kInTable)                 \
  X(ZDA, ZDADecoder, kInTable)                 \
  X(ZFI, ZFIDecoder, kInTable)                 \
  X(ZFO, ZFODecoder, kInTable)                 \
  X(ZLZ, ZLZDecoder, kInTable)                 \
  X(ZPI, ZPIDecoder, kInTable)                 \
  X(ZTA, ZTADecoder, kInTable)                 \
  X(ZTE, ZTEDecoder, kInTable)                 \
  X(ZTI, ZTIDecoder, kInTable)                 \
  X(ZTG, ZTGDecoder, kInTable)                 \
  X(ZWP, ZWPDecoder, kInTable)                 \
  X(ZZU, ZZUDecoder, kInTable)
