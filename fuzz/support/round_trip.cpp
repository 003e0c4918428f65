#include "fuzz/support/round_trip.h"

#include <string>
#include <string_view>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/member_list.h"

namespace tarvo::fuzz {
namespace {

// The decoders whose written sentence does not read back to the members they were read with.
bool WrittenFormReadsBack(const std::string& mnemonic) {
  // GXA reads the satellite number in decimal and writes it in hexadecimal.
  // RTE gathers the waypoints of all the sentences of a route; it writes the counts alone.
  // A proprietary sentence keeps its whole text as a member, "*hh" included when it came with
  // one; the writer adds a checksum to a text that had none.
  return mnemonic != "GXA" && mnemonic != "RTE" && mnemonic != "P";
}

}  // namespace

void CheckRoundTrip(RESPONSE& decoder, const std::string& sentence_read) {
  (void)decoder.PlainEnglish();
  CSENTENCE written;
  decoder.Write(written);
  if (!WrittenFormReadsBack(decoder.Mnemonic)) return;

  const std::vector<Member> read = MembersOf(decoder);
  Check(decoder.Parse(written) == 1, "a written sentence is refused", sentence_read + written.Text);
  const std::string difference = FirstDifference(read, MembersOf(decoder));
  Check(difference.empty(), "a written sentence reads back to other members",
        sentence_read + written.Text + difference);

  // Read back once, the members are what the writer keeps: written again, the same text.
  CSENTENCE rewritten;
  decoder.Write(rewritten);
  Check(rewritten.Text == written.Text, "a sentence read back is written differently",
        sentence_read + written.Text + rewritten.Text);
}

}  // namespace tarvo::fuzz
