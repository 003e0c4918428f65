#pragma once

#include <memory>
#include <string>
#include <vector>

/// One row of the manufacturer table: a three-letter NMEA manufacturer code and its company.
class CManufacturer {
 public:
  /// The row of the three-letter `code` and the company `name`.
  CManufacturer(const char* code, const char* name);
  CManufacturer(const CManufacturer&) = default;             ///< copies every member
  CManufacturer& operator=(const CManufacturer&) = default;  ///< copies every member
  virtual ~CManufacturer();

  std::string Code;  ///< the three-letter manufacturer code, such as "GRM"
  std::string Name;  ///< the company's name
};

/// The manufacturer codes of proprietary sentences and their companies. The table fills itself
/// on its first look-up and keeps its rows from then on.
class CManufacturerTable {
 public:
  CManufacturerTable() = default;
  /// Copies the rows.
  CManufacturerTable(const CManufacturerTable& other);
  /// Copies the rows.
  CManufacturerTable& operator=(const CManufacturerTable& other);
  virtual ~CManufacturerTable();

  /// Takes ownership of the row.
  virtual void Add(CManufacturer* manufacturer);
  /// Removes every row.
  virtual void Empty();
  /// Adds every known manufacturer and sorts the rows by code.
  virtual void Fill();
  /// The company of the code (exact, case-sensitive), or empty text. The text is the table's
  /// own and stays valid while the table keeps its rows (until Empty); copy it to keep it.
  virtual const std::string& Find(const std::string& code);
  /// By code; equal codes keep the order they were added in.
  virtual void Sort();
  /// As Find; a null `code` finds nothing.
  virtual const std::string& FindByCode(const char* code);

  std::vector<std::unique_ptr<CManufacturer>> Entries;  ///< the rows, owned by the table
};
