#pragma once

#include <string_view>

namespace tarvo::nmea {

/// Whether a sentence carries no data: every field after the address field is empty (or the
/// sentence has none), up to its "*" or line end. A field's text ends at a NUL, as the field
/// readers read it. Such a line says nothing, not even a time, so it is no sentence to decode.
bool CarriesNoData(std::string_view sentence);

}  // namespace tarvo::nmea
