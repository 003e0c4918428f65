// A field table row whose codec does not fit its member: compiled by the test suite with one
// of the UNFIT_* macros defined, and expected to stop with CheckCodec's message.

#include <string>

#include "tarvo/nmea/core/field_table.h"

using namespace tarvo::nmea;

namespace {

struct Station {
  std::string name;
};

// Write with its arguments the wrong way round: not "never written", an error.
struct SwappedWriteCodec : TextCodec {
  void Write(const std::string& value, CSENTENCE& s) const { s += value; }
};

// Empty of another type than the member's: not "kept by Empty", an error.
struct OtherEmptyCodec : TextCodec {
  void Empty(int& value) const { value = 0; }
};

// No Read at all.
struct WriteOnlyCodec {
  static constexpr int kWidth = 1;
  void Write(CSENTENCE& s, const std::string& value) const { s += value; }
  void Visit(MemberVisitor& v, const char* name, const std::string& value) const {
    v.Text(name, value);
  }
};

#if defined(UNFIT_WRITE)
using Codec = SwappedWriteCodec;
#elif defined(UNFIT_EMPTY)
using Codec = OtherEmptyCodec;
#elif defined(UNFIT_READ)
using Codec = WriteOnlyCodec;
#else
using Codec = TextCodec;  // fits: the file compiles
#endif

}  // namespace

FieldSpec<Station> StationRow() {
  return MemberField(&Station::name, 1, "name", Codec{});
}
