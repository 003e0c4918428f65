/*
 * Checks how sentences starting with $P are recognised, kept as whole text, matched to a
 * manufacturer and written back with a fresh checksum. A sentence goes through CNMEA0183 or
 * straight into a PROPRIETARY, whose code is the text of up to three characters after the P;
 * CManufacturerTable turns such a code into a company name. The table tests cover filling at the
 * first look-up, sort order, exact matching, copying and use from several threads. The last test
 * checks the sorted decoder table behind the dispatcher.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Proprietary, SentenceRowTest,
    ::testing::Values(Row(&CNMEA0183::ProprietaryDecoder, "$PGRME,15.0,M,45.0,M,25.0,M*1C",
                          {{"ManufacturerCode", "GRM"},
                           {"CompanyName", "Garmin Corporation"},
                           {"SentenceText", "$PGRME,15.0,M,45.0,M,25.0,M*1C\r\n"}},
                          "$PGRME,15.0,M,45.0,M,25.0,M*1C", Guard::kNone)),
    RowName);

TEST(Proprietary, DispatcherSendsEveryPSentenceToTheProprietaryDecoder) {
  const struct {
    std::string sentence;
    const char* code;
    const char* company;
  } rows[] = {
      {"$PGRME,15.0,M,45.0,M,25.0,M*1C\r\n", "GRM", "Garmin Corporation"},
      {"$PXYZ1,A*57\r\n", "XYZ", ""},
      {"$PSRSX,1*47\r\n", "SRS", "Shipmate, Rauff & Sorensen, A/S"},
      {"$PTNLA,1\r\n", "TNL", "Trimble Navigation"},
      {"$PYA,1*55\r\n", "YA", ""},
      {"$P,1*4D\r\n", "", ""},
  };
  for (const auto& row : rows) {
    CNMEA0183 nmea;
    // Another decoder handles a sentence first, so the checks below show that the $P sentence
    // replaces what that one left in LastDecoder and PlainEnglishText.
    nmea << "$GPBOD,5,T,7.5,M,B,A*5D\r\n";
    ASSERT_EQ(nmea.Parse(), 1);
    nmea << row.sentence.c_str();
    EXPECT_EQ(nmea.Parse(), 1) << row.sentence;
    EXPECT_EQ(nmea.LastDecoder(), &nmea.ProprietaryDecoder);
    EXPECT_EQ(nmea.PlainEnglishText, "");
    EXPECT_EQ(nmea.ProprietaryDecoder.SentenceText, row.sentence);
    // "$PXYZ1" gives "XYZ", while "$PYA" ends early and gives the two letters "YA". An unknown or
    // empty code still parses and has an empty company.
    EXPECT_EQ(nmea.ProprietaryDecoder.ManufacturerCode, row.code);
    EXPECT_EQ(nmea.ProprietaryDecoder.CompanyName, row.company);
  }
}

TEST(Proprietary, EmptyAndAssignmentKeepCodeAndCompany) {
  PROPRIETARY first;
  CSENTENCE sentence;
  sentence = "$PGRME,15.0,M,45.0,M,25.0,M*1C\r\n";
  ASSERT_EQ(first.Parse(sentence), 1);
  first.Empty();
  EXPECT_EQ(first.SentenceText, "");
  EXPECT_EQ(first.ManufacturerCode, "");
  // Empty() clears the text and the code but not the company, so a stale name can stand beside an
  // empty code.
  EXPECT_EQ(first.CompanyName, "Garmin Corporation");

  PROPRIETARY second;
  sentence = "$PYASA,1*47\r\n";
  ASSERT_EQ(second.Parse(sentence), 1);
  // Of the three members checked, assignment changes the text alone: the code stays empty although
  // the new text starts with "$PYAS".
  first = second;
  EXPECT_EQ(first.SentenceText, second.SentenceText);
  EXPECT_EQ(first.ManufacturerCode, "");
  EXPECT_EQ(first.CompanyName, "Garmin Corporation");
}

TEST(Proprietary, WritesTheStoredSentenceWithAFittingChecksum) {
  const struct {
    std::string stored;
    std::string written;
  } rows[] = {
      {"$PGRME,15.0,M,45.0,M,25.0,M*1C\r\n", "$PGRME,15.0,M,45.0,M,25.0,M*1C\r\n"},
      {"$PGRMZ,93,f,3*20\r\n", "$PGRMZ,93,f,3*21\r\n"},
      {"$PGRMZ,93,f,3\r\n", "$PGRMZ,93,f,3*21\r\n"},
      {"", "$--P*50\r\n"},
  };
  for (const auto& row : rows) {
    PROPRIETARY decoder;
    CSENTENCE sentence;
    sentence = row.stored;
    // Parse takes a wrong checksum (*20), a missing one and even an empty sentence. Write then
    // works out its own: for "--P" the two dashes cancel under XOR and leave 0x50, the letter P.
    ASSERT_EQ(decoder.Parse(sentence), 1);
    CSENTENCE written;
    EXPECT_EQ(decoder.Write(written), 1);
    EXPECT_EQ(written.Text, row.written);
    PROPRIETARY again;
    ASSERT_EQ(again.Parse(written), 1);
    // The empty row is written as "$--P*50", which is no longer the stored text, so its code is
    // not compared.
    if (!row.stored.empty()) {
      EXPECT_EQ(again.ManufacturerCode, decoder.ManufacturerCode);
    }
  }
}

TEST(ManufacturerTable, FillsOnTheFirstLookUpOnly) {
  CManufacturerTable table;
  EXPECT_TRUE(table.Entries.empty());
  EXPECT_EQ(table.Find("GRM"), "Garmin Corporation");
  ASSERT_EQ(table.Entries.size(), 334u);
  EXPECT_EQ(table.FindByCode("AAR"), "Asian American Resources");
  // A second look-up must not append the rows again.
  EXPECT_EQ(table.Entries.size(), 334u);
  // Neighbours may be equal, because SRS stands in the table twice.
  for (std::size_t i = 0; i + 1 < table.Entries.size(); ++i)
    EXPECT_LE(std::strcmp(table.Entries[i]->Code.c_str(), table.Entries[i + 1]->Code.c_str()), 0)
        << i;
}

TEST(ManufacturerTable, FindsFirstLastDuplicatedAndEveryCode) {
  CManufacturerTable table;
  const struct {
    const char* code;
    const char* company;
  } rows[] = {
      {"AAR", "Asian American Resources"},
      {"YAS", "Yaesu Electronics"},
      {"SRS", "Shipmate, Rauff & Sorensen, A/S"},
      {"CNI", "Continental Instruments"},
      {"WST", "West Electronics Limited"},
      {"grm", ""},
      {"GR", ""},
      {"GRMX", ""},
      {"", ""},
      {"AAA", ""},
      {"ZZZ", ""},
  };
  // Matching is exact in case and length: "grm", "GR" and "GRMX" miss GRM. "AAA" sorts before
  // "AAR" and "ZZZ" after "YAS", which tries both ends of the search. For SRS the row added later
  // wins.
  for (const auto& row : rows) EXPECT_EQ(table.FindByCode(row.code), row.company) << row.code;

  // Both SRS rows are kept, in the order they were added.
  std::vector<std::string> srs;
  for (const auto& entry : table.Entries)
    if (entry->Code == "SRS") srs.push_back(entry->Name);
  EXPECT_EQ(srs, (std::vector<std::string>{"Scientific Radio Systems, Inc.",
                                           "Shipmate, Rauff & Sorensen, A/S"}));

  // Every code is reached by the search.
  for (const auto& entry : table.Entries) {
    // The search returns the second SRS name, so the first SRS row would fail this comparison.
    if (entry->Code == "SRS") continue;
    EXPECT_EQ(table.Find(entry->Code), entry->Name) << entry->Code;
  }
}

TEST(ManufacturerTable, CopyHasItsOwnRows) {
  CManufacturerTable table;
  table.Fill();
  CManufacturerTable copy(table);
  table.Empty();
  EXPECT_TRUE(table.Entries.empty());
  // The size is checked before Find, since a look-up fills an empty table and would hide a copy
  // that had lost its rows.
  ASSERT_EQ(copy.Entries.size(), 334u);
  EXPECT_EQ(copy.Find("NOV"), "NovAtel Communications, Limited");
}

// Each thread has its own result text: a look-up on one thread does not change the text
// another thread holds.
TEST(ManufacturerTable, ResultIsNotSharedBetweenThreads) {
  CManufacturerTable table;
  // Held as a reference, so a look-up elsewhere that wrote to the same text would show in the last
  // check.
  const std::string& garmin = table.Find("GRM");
  std::string other;
  std::thread thread([&other] {
    CManufacturerTable own;
    // The name is copied into a string that outlives the thread, as the thread's own result text
    // ends with it.
    other = own.Find("YAS");
  });
  thread.join();
  EXPECT_EQ(other, "Yaesu Electronics");
  EXPECT_EQ(garmin, "Garmin Corporation");

  std::vector<std::thread> parsers;
  // Each thread counts in its own element and the vector is read after the joins, so no lock is
  // needed.
  std::vector<int> mismatches(4, 0);
  const char* const bodies[] = {"$PGRME,1", "$PYASX,2", "$PTNLB,3", "$PSRSZ,4"};
  const char* const companies[] = {"Garmin Corporation", "Yaesu Electronics", "Trimble Navigation",
                                   "Shipmate, Rauff & Sorensen, A/S"};
  for (int t = 0; t < 4; ++t) {
    // The index is captured by value because the loop goes on changing it while the threads run.
    parsers.emplace_back([&, t] {
      CNMEA0183 nmea;
      for (int i = 0; i < 200; ++i) {
        nmea << Checksummed(bodies[t]).c_str();
        if (nmea.Parse() != 1 || nmea.ProprietaryDecoder.CompanyName != companies[t])
          ++mismatches[t];
      }
    });
  }
  for (auto& parser : parsers) parser.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

TEST(Dispatcher, TableHoldsEveryDecoderButGoaGofGop) {
  CNMEA0183 nmea;
  // Strictly rising mnemonics also rule out duplicates.
  for (std::size_t i = 0; i + 1 < nmea.ResponseTable.size(); ++i)
    EXPECT_LT(nmea.ResponseTable[i]->Mnemonic, nmea.ResponseTable[i + 1]->Mnemonic);
  for (const RESPONSE* decoder : nmea.ResponseTable) {
    EXPECT_EQ(decoder->Container, &nmea);
    EXPECT_NE(decoder->Mnemonic, "GOA");
    EXPECT_NE(decoder->Mnemonic, "GOF");
    EXPECT_NE(decoder->Mnemonic, "GOP");
  }
  for (const char* mnemonic : {"GPGOA", "GPGOF", "GPGOP"}) {
    // The checksum is a fitting one, so the 0 from Parse comes from the missing table entry and
    // not from a damaged sentence.
    nmea << Checksummed(std::string("$") + mnemonic + ",104500,4807.038,N,01131.000,E,A").c_str();
    EXPECT_EQ(nmea.Parse(), 0) << mnemonic;
  }
  EXPECT_EQ(Members(nmea.GOADecoder).at("UtcText"), "");
}

}  // namespace
}  // namespace tarvo_test
