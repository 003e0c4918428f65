/*
 * Holds the manufacturer rows and turns a code into a company name by binary search. Find fills an
 * empty table, then searches Entries, which must be in the order Sort gives. Add only appends, so
 * call Sort after adding rows and before the next look-up.
 */
#include "tarvo/nmea/core/manufacturer_table.h"

#include <algorithm>
#include <cstring>

#include "tarvo/nmea/core/bounded_search.h"

CManufacturer::CManufacturer(const char* code, const char* name)
    : Code(code == nullptr ? "" : code), Name(name == nullptr ? "" : name) {}

CManufacturer::~CManufacturer() = default;

CManufacturerTable::CManufacturerTable(const CManufacturerTable& other) {
  *this = other;
}

CManufacturerTable& CManufacturerTable::operator=(const CManufacturerTable& other) {
  // Without this check, Empty would delete the very rows about to be copied.
  if (&other == this) return *this;
  Empty();
  for (const auto& entry : other.Entries)
    Entries.push_back(std::make_unique<CManufacturer>(*entry));
  return *this;
}

CManufacturerTable::~CManufacturerTable() {
  Empty();
}

void CManufacturerTable::Add(CManufacturer* manufacturer) {
  Entries.emplace_back(manufacturer);
}

void CManufacturerTable::Empty() {
  Entries.clear();
}

void CManufacturerTable::Sort() {
  std::stable_sort(Entries.begin(), Entries.end(), [](const auto& left, const auto& right) {
    return std::strcmp(left->Code.c_str(), right->Code.c_str()) < 0;
  });
}

const std::string& CManufacturerTable::Find(const std::string& code) {
  // The name held in the table itself: look-ups on other threads or later ones leave it as it
  // is, and it lives as long as the table's rows.
  static const std::string nothing;
  // Only emptiness triggers filling: a row added before the first look-up prevents it, and a
  // look-up after Empty fills again.
  if (Entries.empty()) Fill();
  const auto found = tarvo::nmea::BoundedBinarySearch(Entries.size(), [&](std::size_t i) {
    // Must order codes as Sort does; "GRM" against a row "GAR" gives a positive result, as it
    // sorts after.
    return std::strcmp(code.c_str(), Entries[i]->Code.c_str());
  });
  if (found.index < 0) return nothing;
  return Entries[static_cast<std::size_t>(found.index)]->Name;
}

const std::string& CManufacturerTable::FindByCode(const char* code) {
  return Find(std::string(code == nullptr ? "" : code));
}
