#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tarvo::ntrip {

/// Where a caster is, and how to reach it.
struct Endpoint {
  std::string host;  ///< the caster's host name or IP address
  int port = 2101;   ///< the caster's TCP port; 2101 is the usual NTRIP port
  /// TLS, verified against the system's certificates and the host name; on by default for
  /// port 443.
  bool tls = false;
  /// A file of trusted certificates used instead of the system's (a private caster's own
  /// authority); empty: the system's.
  std::string trusted_certificates;
};

/// A TCP connection to a caster, over TLS when the endpoint says so. Reads and writes wait no
/// longer than they are told.
class Connection {
 public:
  static constexpr long kClosed = 0;       ///< Read: the caster closed the connection
  static constexpr long kFailed = -1;      ///< Read: the connection failed; Error says why
  static constexpr long kNothingYet = -2;  ///< Read: no byte came within the wait

  /// Connects (and for TLS completes the handshake and checks the certificate) within the
  /// time given; null with the reason in `error` when it cannot. When `stop` is given it is
  /// looked at every tenth of a second, and once set the connecting ends there, null. (Finding
  /// the host's address is the system's and is not cut short.)
  static std::unique_ptr<Connection> Open(const Endpoint& endpoint, std::chrono::milliseconds time,
                                          std::string& error,
                                          const std::atomic<bool>* stop = nullptr);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  /// Up to `size` bytes, waiting at most `wait` for the first: the count, kClosed when the
  /// caster closed, kFailed (reason in Error) or kNothingYet.
  long Read(std::uint8_t* bytes, std::size_t size, std::chrono::milliseconds wait);
  /// Writes all the bytes within the time given; false (reason in Error) when it cannot.
  bool Write(const std::string& bytes, std::chrono::milliseconds time);
  /// Why the last Read or Write failed; empty when none has.
  const std::string& Error() const { return error_; }

 private:
  struct Tls;
  explicit Connection(int socket);

  int socket_ = -1;
  std::unique_ptr<Tls> tls_;
  std::string error_;
};

}  // namespace tarvo::ntrip
