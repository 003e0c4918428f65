#include "tarvo/nmea/core/empty_sentence.h"

namespace tarvo::nmea {

bool CarriesNoData(std::string_view sentence) {
  // From the end of the address field on: a sentence usually shows its data at once, in the
  // first character of its first field.
  for (std::size_t index = sentence.find_first_of(",*"); index < sentence.size(); ++index) {
    switch (sentence[index]) {
      case '*':
        return true;
      case ',':
      case '\r':
      case '\n':
        break;
      case '\0':
        // The rest of the field is no part of its text (npos - 1 ends the walk).
        index = sentence.find_first_of(",*", index) - 1;
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace tarvo::nmea
