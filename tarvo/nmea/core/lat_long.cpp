/*
 * Keeps a latitude or longitude as one number, degrees times 100 plus minutes, with the hemisphere
 * held apart as 1 or 2, and 0 when there is none. Parse checks the angle and hemisphere texts
 * together before storing, so one bad text empties the coordinate. Value and Angle are set to the
 * same number: Write sends Value, while degrees and minutes are worked out from Angle. LATLONG
 * takes a latitude and a longitude through the same steps.
 */
#include "tarvo/nmea/core/lat_long.h"

#include <cmath>

#include "tarvo/nmea/core/internal/numbers.h"
#include "tarvo/nmea/core/sentence.h"
#include "tarvo/platform/format.h"

namespace {

constexpr double kOneSixtieth = 0.016666666666666666;
constexpr double kDegreesPerRadian = 57.29577951308232;

// Whole part of the angle as an integer, saturating for angles no int can hold.
long long WholePart(double angle) {
  const double whole = std::floor(angle);
  // The negated test also catches NaN, whose cast to an integer is undefined; 9.0e18 stays just
  // inside the long long limit of about 9.22e18.
  if (!(whole > -9.0e18)) return static_cast<long long>(-9.0e18);
  if (!(whole < 9.0e18)) return static_cast<long long>(9.0e18);
  return static_cast<long long>(whole);
}

int ToInt(double value) {
  if (!(value > -2147483648.0)) return -2147483647 - 1;
  if (!(value < 2147483647.0)) return 2147483647;
  return static_cast<int>(value);
}

// Hemisphere from the first character of the text: 1 for `first`, 2 for `second`, else 0.
int HemisphereOf(const char* text, char first, char second) {
  if (text == nullptr) return 0;
  if (text[0] == first) return 1;
  if (text[0] == second) return 2;
  return 0;
}

struct RadianAngle {
  double value;
  int hemisphere;
};

RadianAngle FromRadians(double radians) {
  const int hemisphere = radians > 0 ? 1 : 2;
  const double degrees = std::fabs(radians) * kDegreesPerRadian;
  // The small bias stops a whole degree that rounding left just short from being floored to the
  // one before. For 47.9999999999 it gives 48 and a tiny negative remainder, which fabs turns
  // positive, so the result is about 4800 and not 4759.99999999.
  const double whole = std::floor(degrees + 0.000001);
  return {std::fabs((degrees - whole) * 60.0) + whole * 100, hemisphere};
}

// The degrees, whole minutes and fraction of a minute of an angle's size: a negative angle is
// the positive one mirrored (-4807.038 is minus 48 degrees 7.038 minutes), so the parts are
// taken of the size and the sign put back on the result.
struct AngleParts {
  long long degrees;
  long long minutes;
  double fraction;
};

AngleParts PartsOf(double angle) {
  const double size = std::fabs(angle);
  double whole = 0;
  const double fraction = std::modf(size, &whole);
  // An angle of 4807.038 gives 4807 here, then 7 minutes and 48 degrees, with 0.038 as the
  // fraction.
  const long long degrees_and_minutes = WholePart(size);
  const long long minutes = degrees_and_minutes % 100;
  return {(degrees_and_minutes - minutes) / 100, minutes, fraction};
}

}  // namespace

double CDegreesMinutes::Minutes() const {
  const AngleParts parts = PartsOf(Angle);
  return static_cast<double>(parts.minutes) + parts.fraction;
}

double CDegreesMinutes::DecimalDegrees() const {
  const AngleParts parts = PartsOf(Angle);
  // Minutes count as sixtieths of a degree: 4807.038 gives 48 + 7.038 / 60, about 48.1173.
  const double degrees =
      parts.fraction * kOneSixtieth +
      (static_cast<double>(parts.degrees) + static_cast<double>(parts.minutes) * kOneSixtieth);
  return Angle < 0 ? -degrees : degrees;
}

int CDegreesMinutes::WholeDegrees() const {
  // Cutting toward zero turns -4807.038 into -48, where a floor would give -49.
  return ToInt(std::trunc(DecimalDegrees()));
}

// Coordinate

namespace tarvo::nmea {

template <class Letters>
void Coordinate<Letters>::Empty() {
  Value = Angle = 0.0;
  Hemisphere = 0;
}

template <class Letters>
int Coordinate<Letters>::IsDataValid() const {
  // The hemisphere alone decides validity, which is why Empty sets it to 0.
  return Hemisphere == 1 || Hemisphere == 2;
}

template <class Letters>
void Coordinate<Letters>::Set(double value, const char* hemisphere) {
  // The angle is stored unchecked, and a null or unknown hemisphere text leaves the coordinate not
  // valid.
  Value = Angle = value;
  Hemisphere = HemisphereOf(hemisphere, Letters::kFirst, Letters::kSecond);
}

template <class Letters>
bool IsCoordinateWellFormed(std::string_view angle, std::string_view hemisphere) {
  if (hemisphere.size() != 1 ||
      (hemisphere[0] != Letters::kFirst && hemisphere[0] != Letters::kSecond))
    return false;
  // ReadDoubleChecked does not report empty text as out of range, so without this test a missing
  // angle would pass as 0.
  if (angle.empty()) return false;
  const DoubleReading reading = ReadDoubleChecked(angle, Sign::kNotAllowed);
  if (reading.out_of_range) return false;
  // An angle of 4860.0 splits into 48 degrees and 60 minutes and is refused. The limit is compared
  // in minutes so that the greatest angle itself still passes: with kMostDegrees at 90, 9000.0
  // gives 5400 against 5400, while 9000.1 is too much.
  const double degrees = std::floor(reading.value / 100.0);
  const double minutes = reading.value - degrees * 100.0;
  return minutes < 60.0 && degrees * 60.0 + minutes <= Letters::kMostDegrees * 60.0;
}

template bool IsCoordinateWellFormed<NorthSouthLetters>(std::string_view, std::string_view);
template bool IsCoordinateWellFormed<EastWestLetters>(std::string_view, std::string_view);

template <class Letters>
void Coordinate<Letters>::Parse(int value_field, int hemisphere_field, const CSENTENCE& sentence) {
  const std::string hemisphere = sentence.Field(hemisphere_field);
  const std::string angle = sentence.Field(value_field);
  // Clearing on failure keeps the position of an earlier sentence from passing as this one's.
  if (!IsCoordinateWellFormed<Letters>(angle, hemisphere)) return Empty();
  Set(ReadDouble(angle), hemisphere.c_str());
}

template <class Letters>
void Coordinate<Letters>::Write(CSENTENCE& sentence) const {
  sentence += FormatFixed(Value, 8, Letters::kWidth);
  sentence += Hemisphere == 1   ? std::string(1, Letters::kFirst)
              : Hemisphere == 2 ? std::string(1, Letters::kSecond)
                                : std::string();
}

template <class Letters>
double Coordinate<Letters>::SignedDecimalDegrees() const {
  const double degrees = DecimalDegrees();
  // The stored angle carries no direction after Parse, so hemisphere 2 supplies the minus sign:
  // 4807.038 becomes about -48.1173.
  return Hemisphere == 2 ? -degrees : degrees;
}

template <class Letters>
void Coordinate<Letters>::Assign(const Coordinate& other) {
  Value = Angle = other.Value;
  Hemisphere = other.Hemisphere;
}

template <class Letters>
void Coordinate<Letters>::vSetRadius(double radians) {
  const RadianAngle angle = FromRadians(radians);
  Value = Angle = angle.value;
  Hemisphere = angle.hemisphere;
}

template class Coordinate<NorthSouthLetters>;
template class Coordinate<EastWestLetters>;

}  // namespace tarvo::nmea

const CLatitude& CLatitude::operator=(const CLatitude& other) {
  Assign(other);
  return *this;
}

const CLongitude& CLongitude::operator=(const CLongitude& other) {
  Assign(other);
  return *this;
}

// LATLONG

void LATLONG::Empty() {
  Latitude.Empty();
  Longitude.Empty();
}

int LATLONG::Parse(int latitude_field, int north_south_field, int longitude_field,
                   int east_west_field, const CSENTENCE& sentence) {
  // Both halves are parsed whatever the first one gives, so a valid half stays stored even when
  // the result is 0.
  Latitude.Parse(latitude_field, north_south_field, sentence);
  Longitude.Parse(longitude_field, east_west_field, sentence);
  return Latitude.IsDataValid() && Longitude.IsDataValid() ? 1 : 0;
}

namespace {

// "48  7.03800": whole degrees and minutes. A negative angle of less than a degree keeps its
// sign ("-0 30.00000"), which its whole degrees cannot hold.
std::string DegreesAndMinutesText(const CDegreesMinutes& angle) {
  const int whole = angle.WholeDegrees();
  return platform::Format("%s%d %8.5lf", whole == 0 && angle.Angle < 0 ? "-" : "", whole,
                          angle.Minutes());
}

}  // namespace

std::string LATLONG::PlainEnglish() const {
  // Past this test each hemisphere is 1 or 2, so the two-way choices below need no third case.
  if (!Latitude.IsDataValid() || !Longitude.IsDataValid()) return kPositionNotAvailable;
  std::string text = "Latitude " + DegreesAndMinutesText(Latitude);
  text += Latitude.Hemisphere == NORTH ? " North, Longitude " : " South, Longitude ";
  text += DegreesAndMinutesText(Longitude);
  text += Longitude.Hemisphere == EAST ? " East" : " West";
  return text;
}

void LATLONG::Write(CSENTENCE& sentence) const {
  Latitude.Write(sentence);
  Longitude.Write(sentence);
}

const LATLONG& LATLONG::operator=(const LATLONG& other) {
  // Each half copies through Assign, which sets Angle along with Value.
  Latitude = other.Latitude;
  Longitude = other.Longitude;
  return *this;
}
