#pragma once

// The whole exported interface of the Tarvo library.

#include "tarvo/nmea/core/enumerations.h"
#include "tarvo/nmea/core/gnss_words.h"
#include "tarvo/nmea/core/hex.h"
#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/response.h"
#include "tarvo/nmea/core/sentence.h"
#include "tarvo/nmea/core/utc_fields.h"
#include "tarvo/nmea/dispatcher/nmea0183.h"
#include "tarvo/nmea/light/light_records.h"
#include "tarvo/nmea/light/nmea_sentence.h"
#include "tarvo/radio/fenno_port.h"
#include "tarvo/receiver/receiving_port.h"
#include "tarvo/receiver/stream_splitter.h"
#include "tarvo/receiver/tarvo_port.h"
#include "tarvo/serial/dcd_tx.h"
#include "tarvo/serial/open_failure.h"
#include "tarvo/serial/tty_new.h"
