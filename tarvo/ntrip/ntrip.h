#pragma once

/// The NTRIP client library (Tarvo::ntrip): everything it exports.

#include "tarvo/ntrip/chunked_decoder.h"
#include "tarvo/ntrip/client.h"
#include "tarvo/ntrip/connection.h"
#include "tarvo/ntrip/correction_stream.h"
#include "tarvo/ntrip/password.h"
#include "tarvo/ntrip/position_sentence.h"
#include "tarvo/ntrip/request.h"
#include "tarvo/ntrip/response_head.h"
#include "tarvo/ntrip/source_table.h"
