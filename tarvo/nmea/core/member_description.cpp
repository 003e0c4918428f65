#include "tarvo/nmea/core/member_description.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/member_words.h"
#include "tarvo/nmea/core/utc_time.h"
#include "tarvo/platform/terminal_text.h"

namespace tarvo::nmea {
namespace {

// The shortest text that reads back as the same number, whatever the locale.
std::string RealText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// A text member without its line end, control characters escaped so the description stays
// one line and a device's text cannot steer the terminal it is shown on.
std::string PrintableText(std::string value) {
  while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
  return platform::TerminalSafe(value);
}

// Gathers "name value unit" parts as the member walk goes, one list per open record or array.
class Describer : public MemberVisitor {
 public:
  Describer() { open_.push_back({}); }

  void Text(const char* name, const std::string& value) override {
    if (!value.empty()) Put(name, PrintableText(value));
  }
  void Integer(const char* name, long long value) override { Put(name, std::to_string(value)); }
  void Real(const char* name, double value) override { Put(name, RealText(value)); }
  void Time(const char* name, const platform::TimeValue& value) override {
    Put(name, value.Format("%H:%M:%S"));
  }
  void Position(const char* name, const LATLONG& value) override {
    Put(name, value.PlainEnglish());
  }
  void Enumeration(const char* name, int value, const char* enumerator) override {
    Put(name, enumerator != nullptr && *enumerator != '\0' ? enumerator : std::to_string(value));
  }
  void Utc(const char* name, UtcTime value) override { Put(name, IsoText(value)); }
  void Absent(const char*) override {}
  bool WalksUnreadRecords() const override { return false; }

  void BeginArray(const char* name) override { Open(name, "[", "]"); }
  void EndArray() override { Close(); }
  void BeginRecord(const char* name) override { Open(name, "(", ")"); }
  void EndRecord() override { Close(); }

  std::string Line() const {
    std::string line = Joined(open_.front().parts);
    if (line.empty()) return "No field holds a value.";
    line.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(line.front())));
    return line + ".";
  }

 private:
  struct Group {
    const char* name = nullptr;
    const char* open = "";
    const char* close = "";
    std::vector<std::string> parts;
  };

  static std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
  }

  // An element of an array has no name of its own: it takes the unit of the array's.
  void Put(const char* name, const std::string& value) {
    if (name == nullptr) {
      const char* array = open_.back().name;
      open_.back().parts.push_back(value + (array ? WordsOfMemberName(array).unit : ""));
      return;
    }
    const MemberWords words = WordsOfMemberName(name);
    open_.back().parts.push_back(words.words + " " + value + words.unit);
  }
  void Open(const char* name, const char* open, const char* close) {
    open_.push_back({name, open, close, {}});
  }
  // A record or array with nothing present is left out; an element of an array goes in
  // without its name.
  void Close() {
    Group group = std::move(open_.back());
    open_.pop_back();
    if (group.parts.empty()) return;
    const std::string text = group.open + Joined(group.parts) + group.close;
    if (group.name == nullptr || open_.back().open[0] == '[')
      open_.back().parts.push_back(text);
    else
      open_.back().parts.push_back(WordsOfMemberName(group.name).words + " " + text);
  }

  std::vector<Group> open_;
};

}  // namespace

std::string DescribeMembers(const RESPONSE& decoder) {
  Describer describer;
  decoder.VisitMembers(describer);
  return describer.Line();
}

std::string DescribeSentence(const RESPONSE& decoder) {
  std::string text = decoder.PlainEnglish();
  return text.empty() ? DescribeMembers(decoder) : text;
}

}  // namespace tarvo::nmea
