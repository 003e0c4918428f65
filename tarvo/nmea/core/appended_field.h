#pragma once

// A field that a later NMEA version appended to a sentence (a mode letter, a system or signal
// id): an optional member, absent when the sentence ends before it or leaves it empty. Write
// appends it only when it, or one appended after it, is present, so a sentence of the older
// form is written back as it was received.
//
//   AppendedField(&RMC::ModeIndicator, 12, "ModeIndicator", &RMC::NavigationalStatus),
//   AppendedField(&RMC::NavigationalStatus, 13, "NavigationalStatus"),

#include <optional>
#include <utility>

#include "tarvo/nmea/core/field_table.h"

namespace tarvo::nmea {

template <class Owner, class Value, class... Later>
FieldSpec<Owner> AppendedField(std::optional<Value> Owner::*member, int field, const char* name,
                               std::optional<Later> Owner::*... later) {
  FieldSpec<Owner> row = OptionalField(member, field, name);
  row.write = [=, write = std::move(row.write)](const Owner& owner, CSENTENCE& s) {
    if ((owner.*member).has_value() || (... || (owner.*later).has_value())) write(owner, s);
  };
  /// The member says itself whether it is absent: the table must not write empty fields for it.
  row.holds_empty = nullptr;
  return row;
}

}  // namespace tarvo::nmea
