/*
 * Checks two static functions of CTarvoPort on plain values, without a port object. CheckSum adds
 * up a 4-byte header and the data, and compares the total with the two bytes that end the data,
 * low byte first. GetDateTime splits a count of minutes into date fields. Both return 1 on success
 * and 0 otherwise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tarvo/receiver/tarvo_port.h"

namespace {

TEST(CheckSum, ComparesTheSumWithTheLastTwoBytes) {
  const unsigned char header[4] = {1, 2, 3, 4};
  struct Row {
    std::vector<unsigned char> data;
    int expected;
  };
  // The header contributes 10, so the first row gives 10 + 10 + 20 = 40, stored as 40, 0.
  for (const Row& row : {Row{{10, 20, 40, 0}, 1}, Row{{10, 20, 41, 0}, 0},
                         Row{{10, 0}, 1},                               // no data before the sum
                         Row{{0xFF, 0xFF, 0xFF, 0xFF, 0x06, 0x04}, 1},  // 10 + 1020 = 0x406
                         Row{{11, 0}, 0}}) {
    EXPECT_EQ(CTarvoPort::CheckSum(header, row.data.data(), static_cast<int>(row.data.size())),
              row.expected);
  }
}

TEST(CheckSum, SumsOf65536OrMoreNeverMatch) {
  const unsigned char header[4] = {0, 0, 0, 0};
  // 258 × 255 = 65790 = 0x100FE; the stored 0x00FE would match only if the sum wrapped.
  std::vector<unsigned char> data(260, 0xFF);
  data[258] = 0xFE;
  data[259] = 0x00;
  EXPECT_EQ(CTarvoPort::CheckSum(header, data.data(), static_cast<int>(data.size())), 0);
}

TEST(CheckSum, TooShortOrMissingInputIsNoMatch) {
  const unsigned char header[4] = {0, 0, 0, 0};
  const unsigned char data[1] = {0};
  // Fewer than two bytes cannot hold the stored sum.
  for (int length : {1, 0, -1, -100}) {
    EXPECT_EQ(CTarvoPort::CheckSum(header, data, length), 0) << length;
  }
  EXPECT_EQ(CTarvoPort::CheckSum(nullptr, data, 1), 0);
  EXPECT_EQ(CTarvoPort::CheckSum(header, nullptr, 2), 0);
}

TEST(GetDateTime, DecodesTheReceiversTimeCode) {
  struct Row {
    long code;
    short year;
    int month;
    int day;
    int day_of_year;
  };
  // Codes count minutes from 2000 with 31 days in each month: 44640 a month, 535680 a year.
  // 4381590 is 8 years, 2 months, 4 days and 1110 minutes, so 2008-03-05 18:30. From 17:00 the day
  // is raised by one, even to 32. The day of the year uses real month lengths: 31 + 29 + 6 = 66.
  for (const Row& row : {Row{4381590, 2008, 3, 6, 66},     // 2008-03-05 18:30: after 16 h
                         Row{4381499, 2008, 3, 5, 65},     // 16:59 the same day
                         Row{4381500, 2008, 3, 6, 66},     // 17:00: the next day already
                         Row{4381559, 2008, 3, 6, 66},     // 17:59
                         Row{4285380, 2007, 12, 32, 366},  // 2007-12-31 23:00: no carry
                         Row{0, 2000, 1, 1, 1}, Row{44640 + 1440 * 3, 2000, 2, 4, 35},
                         Row{535680 + 2 * 44640, 2001, 3, 1, 60}}) {
    short year = 0;
    char month = 0;
    char day = 0;
    int day_of_year = 0;
    EXPECT_EQ(CTarvoPort::GetDateTime(row.code, &year, &month, &day, &day_of_year), 1);
    EXPECT_EQ(year, row.year) << row.code;
    EXPECT_EQ(month, row.month) << row.code;
    EXPECT_EQ(day, row.day) << row.code;
    EXPECT_EQ(day_of_year, row.day_of_year) << row.code;
  }
}

TEST(GetDateTime, NegativeCodeOrMissingOutputStoresNothing) {
  short year = 7;
  char month = 7;
  char day = 7;
  int day_of_year = 7;
  // Division truncates toward zero, so -1 would still give the year 2000 if only the quotient were
  // tested.
  for (long code : {-1L, -44640L, -535681L}) {
    EXPECT_EQ(CTarvoPort::GetDateTime(code, &year, &month, &day, &day_of_year), 0) << code;
  }
  // Code 0 is valid, as the test above shows, so the null pointer alone causes the refusal, and
  // the other outputs must keep their 7.
  EXPECT_EQ(CTarvoPort::GetDateTime(0, nullptr, &month, &day, &day_of_year), 0);
  EXPECT_EQ(CTarvoPort::GetDateTime(0, &year, &month, &day, nullptr), 0);
  EXPECT_EQ(year, 7);
  EXPECT_EQ(month, 7);
  EXPECT_EQ(day, 7);
  EXPECT_EQ(day_of_year, 7);
}

}  // namespace
