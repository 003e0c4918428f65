/*
 * Lists the machine's serial ports from the registry, where each string value under the SERIALCOMM
 * key carries a port name as its data. The names are collected in enumeration order, sorted so
 * that numbers compare by value, and then stripped of duplicates, which relies on that sort. A key
 * that can't be opened or measured gives an empty list, not an error.
 */
#include "tarvo/platform/serial_ports.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "tarvo/platform/win32/registry_ports.h"

namespace platform {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Compares runs of digits by value and everything else by character, so COM2 < COM10.
bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      // In a run of zeros that ends the string ("COM0") the search finds nothing and returns npos;
      // the min with the run's end below turns that into a length of 0.
      const std::size_t a_start = a.find_first_not_of('0', i);
      const std::size_t b_start = b.find_first_not_of('0', j);
      std::size_t a_end = i;
      std::size_t b_end = j;
      while (a_end < a.size() && IsDigit(a[a_end])) ++a_end;
      while (b_end < b.size() && IsDigit(b[b_end])) ++b_end;
      // Without its leading zeros, the longer run is the larger number.
      const std::size_t a_length = a_end - std::min(a_start, a_end);
      const std::size_t b_length = b_end - std::min(b_start, b_end);
      // For "COM2" and "COM10" the lengths are 1 and 2, so COM2 comes first without converting to
      // an integer, and a long run can't overflow.
      if (a_length != b_length) return a_length < b_length;
      const int order = a.compare(a_end - a_length, a_length, b, b_end - b_length, b_length);
      if (order != 0) return order < 0;
      i = a_end;
      j = b_end;
      continue;
    }
    // Compared as unsigned so that bytes from 0x80 up sort after ASCII whether or not char is
    // signed.
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  // Only identical strings may tie: otherwise equal names could end up apart after sorting, and
  // std::unique drops neighbours only.
  return a < b;  // equal by value ("COM01", "COM1"): any fixed order
}

}  // namespace

namespace win32 {

std::vector<SerialPortInfo> SerialPortsListedIn(HKEY root, const char* path) {
  std::vector<SerialPortInfo> ports;
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return ports;
  DWORD longest_name = 0;
  DWORD longest_data = 0;
  if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       &longest_name, &longest_data, nullptr, nullptr) == ERROR_SUCCESS) {
    // The measured name length leaves out the terminating zero, which RegEnumValueA needs room
    // for.
    std::string name(longest_name + 1, '\0');
    std::string data(longest_data + 1, '\0');
    for (DWORD index = 0;; ++index) {
      // Both sizes are reset on each pass because the call overwrites them with the lengths of the
      // value it has just read.
      DWORD name_size = static_cast<DWORD>(name.size());
      DWORD data_size = static_cast<DWORD>(data.size());
      DWORD type = 0;
      const LONG result = RegEnumValueA(key, index, name.data(), &name_size, nullptr, &type,
                                        reinterpret_cast<BYTE*>(data.data()), &data_size);
      if (result == ERROR_MORE_DATA) continue;  // grew since it was measured: skip it
      // Running out of values ends the loop here, as does any other failure; ports found so far
      // are kept.
      if (result != ERROR_SUCCESS) break;
      if (type != REG_SZ) continue;
      // The data need not end in a zero; the text ends at the first one.
      std::string port(data.data(), std::min<std::size_t>(data_size, data.size()));
      port.resize(port.find('\0') == std::string::npos ? port.size() : port.find('\0'));
      if (port.empty()) continue;
      SerialPortInfo info;
      info.device = port;
      info.name = port;
      ports.push_back(std::move(info));
    }
  }
  RegCloseKey(key);
  std::sort(ports.begin(), ports.end(), [](const SerialPortInfo& a, const SerialPortInfo& b) {
    return NaturalLess(a.device, b.device);
  });
  ports.erase(std::unique(ports.begin(), ports.end(),
                          [](const SerialPortInfo& a, const SerialPortInfo& b) {
                            return a.device == b.device;
                          }),
              ports.end());
  return ports;
}

}  // namespace win32

std::vector<SerialPortInfo> ListSerialPorts(const std::string&, const std::string&) {
  return win32::SerialPortsListedIn(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM");
}

}  // namespace platform
