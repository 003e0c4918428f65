/*
 * Words a failed open for the user. The overload taking a port passes its device's last error to
 * the other, which chooses a phrase by errno number and falls back to the system's own text.
 */
#include "tarvo/serial/open_failure.h"

#include <cerrno>

namespace tarvo::serial {

std::string DescribeOpenFailure(const std::string& device, const platform::SystemError& error) {
  const std::string start = "cannot open " + device + ": ";
  switch (error.number) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return start + "no such device";
    case EBUSY:
    case EAGAIN:
      return start + "it is in use by another program";
    case EACCES:
    case EPERM:
      return start + "permission denied (is your user in the group that owns it, often dialout?)";
    default:
      return start + error.Text();
  }
}

std::string DescribeOpenFailure(const CTTYnew& port, const std::string& device) {
  // Tested first because OpenConnection refuses an open port before it reaches the device, so
  // LastError would not describe this refusal.
  if (port.m_bOpen) return "cannot open " + device + ": the port is open already";
  return DescribeOpenFailure(device, port.m_hComm.LastError());
}

}  // namespace tarvo::serial
