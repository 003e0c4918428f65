#pragma once

// The rows of a decoder's Utc member (OptionalUtcTime): the sentence's time of day on a date,
// computed as utc_fields.h says. The member is never written (the time and date fields have
// members of their own), Empty clears it, and a visitor sees it as a UTC moment or absent.
//
//   UtcTimeField(&GGA::Utc, 1, "Utc")               time only: the date of the stream
//   UtcDdMmYyField(&RMC::Utc, 1, 9, "Utc")          time and a ddmmyy field
//   UtcDayMonthYearField(&ZDA::Utc, 1, 2, "Utc")    time and day, month, year fields
//
// Each row also leaves the moment in RESPONSE::SentenceTime, which the dispatcher carries on
// as the StreamTime of the next sentences; a decoder used without one has no StreamTime, so a
// time-only sentence then gives no moment.

#include <string>
#include <utility>

#include "tarvo/nmea/core/field_table.h"
#include "tarvo/nmea/core/utc_fields.h"

namespace tarvo::nmea {

/// A Utc row whose moment `moment_of(owner, sentence, first_field)` computes.
template <class Owner, class MomentOf>
FieldSpec<Owner> UtcMomentField(OptionalUtcTime Owner::*member, const char* name,
                                MomentOf moment_of) {
  FieldSpec<Owner> row;
  row.name = name;
  row.parse = [=](Owner& owner, const CSENTENCE& s, int first) {
    owner.*member = moment_of(owner, s, first);
    owner.SentenceTime = owner.*member;
  };
  row.empty = [=](Owner& owner) { (owner.*member).reset(); };
  row.assign = [=](Owner& owner, const Owner& other) { owner.*member = other.*member; };
  row.visit = [=](const Owner& owner, MemberVisitor& v) {
    if (const OptionalUtcTime& moment = owner.*member)
      v.Utc(name, *moment);
    else
      v.Absent(name);
  };
  return row;
}

/// A sentence with a time field only: the date comes from the stream (RESPONSE::StreamTime).
template <class Owner>
FieldSpec<Owner> UtcTimeField(OptionalUtcTime Owner::*member, int time_field, const char* name) {
  return UtcMomentField(member, name, [=](const Owner& owner, const CSENTENCE& s, int first) {
    return UtcNear(s.Field(first + time_field), owner.StreamTime);
  });
}

/// A sentence with a time field and a ddmmyy date field.
template <class Owner>
FieldSpec<Owner> UtcDdMmYyField(OptionalUtcTime Owner::*member, int time_field, int date_field,
                                const char* name) {
  return UtcMomentField(member, name, [=](const Owner&, const CSENTENCE& s, int first) {
    return UtcOnDate(s.Field(first + time_field), DateOfDdMmYy(s.Field(first + date_field)));
  });
}

/// A sentence with a time field and day, month and four-digit year fields from `day_field` on.
template <class Owner>
FieldSpec<Owner> UtcDayMonthYearField(OptionalUtcTime Owner::*member, int time_field, int day_field,
                                      const char* name) {
  return UtcMomentField(member, name, [=](const Owner&, const CSENTENCE& s, int first) {
    const int day = first + day_field;
    return UtcOnDate(s.Field(first + time_field),
                     DateOfDayMonthYear(s.Field(day), s.Field(day + 1), s.Field(day + 2)));
  });
}

}  // namespace tarvo::nmea
