/*
 * Opens a socket to a caster, wraps it in OpenSSL when the endpoint asks for TLS, and moves bytes
 * under a deadline. Open resolves and connects through ConnectTcp, then drives the handshake; Read
 * and Write later use the TLS session if there is one and the bare socket otherwise. The socket
 * stays non-blocking, so each operation is tried first and WaitFor polls only when it would block.
 * Deadlines are fixed points on the steady clock, so the retries within a call share one time
 * budget instead of restarting it.
 */
#include "tarvo/ntrip/connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tarvo::ntrip {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative timeout as a wait without end. Fractions are cut off:
// 0.6 ms left gives 0, which turns the poll into a plain check.
int MillisecondsLeft(Clock::time_point until) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
  return static_cast<int>(std::max<long long>(left.count(), 0));
}

// How often a wait looks at its stop flag.
constexpr int kStopCheckMilliseconds = 100;

// Waits for the socket to become readable or writable; false at the deadline, or once `stop`
// (when given) is set.
bool WaitFor(int socket, short events, Clock::time_point until,
             const std::atomic<bool>* stop = nullptr) {
  while (stop == nullptr || !stop->load()) {
    const int left = MillisecondsLeft(until);
    pollfd watched{socket, events, 0};
    // With a stop flag the wait is cut into slices: 250 ms left polls for 100, 100 and about 50,
    // with a look at the flag before each. A slice that runs out while time is left just loops.
    const int ready =
        poll(&watched, 1, stop == nullptr ? left : std::min(left, kStopCheckMilliseconds));
    // Error and hang-up events count as ready too; the caller learns of them from its next call on
    // the socket.
    if (ready > 0) return true;
    if (ready == 0 && left == 0) return false;
    if (ready < 0 && errno != EINTR) return false;
  }
  return false;
}

bool Stopped(const std::atomic<bool>* stop) {
  return stop != nullptr && stop->load();
}

std::string OpenSslError(const char* what) {
  std::string text = what;
  const unsigned long code = ERR_get_error();
  if (code != 0) {
    char reason[256];
    ERR_error_string_n(code, reason, sizeof reason);
    text += std::string(": ") + reason;
  }
  // The rest of the queue is dropped because SSL_get_error consults it, and a leftover entry would
  // spoil the verdict on a later call.
  ERR_clear_error();
  return text;
}

// A non-blocking socket connected to the host within the deadline; -1 with the reason.
int ConnectTcp(const Endpoint& endpoint, Clock::time_point until, const std::atomic<bool>* stop,
               std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(endpoint.port);
  const int lookup = getaddrinfo(endpoint.host.c_str(), port.c_str(), &hints, &found);
  if (lookup != 0) {
    error = "cannot find " + endpoint.host + ": " + gai_strerror(lookup);
    return -1;
  }
  int connected = -1;
  // A host may have several addresses, IPv6 and IPv4 among them. They are tried in the resolver's
  // order against the one deadline, and `error` ends up with the last failure.
  for (addrinfo* address = found; address != nullptr && connected < 0; address = address->ai_next) {
    const int socket_fd =
        socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
               address->ai_protocol);
    if (socket_fd < 0) {
      error = std::string("socket: ") + std::strerror(errno);
      continue;
    }
    int result = connect(socket_fd, address->ai_addr, address->ai_addrlen);
    if (result != 0 && errno == EINPROGRESS) {
      if (WaitFor(socket_fd, POLLOUT, until, stop)) {
        int failure = 0;
        socklen_t length = sizeof failure;
        // Writable only means that the connect has finished; SO_ERROR tells how. The value goes
        // into errno so that the message below serves immediate and delayed failures alike.
        getsockopt(socket_fd, SOL_SOCKET, SO_ERROR, &failure, &length);
        errno = failure;
        result = failure == 0 ? 0 : -1;
      } else {
        errno = ETIMEDOUT;
      }
    }
    // Tested before the ordinary failure because a stop must end the loop, not move on to the next
    // address. A connect that has already succeeded is kept even if the flag is set.
    if (result != 0 && Stopped(stop)) {
      error = "stopped while connecting to " + endpoint.host + ":" + port;
      close(socket_fd);
      break;
    }
    if (result == 0) {
      const int on = 1;
      // Turns off Nagle's algorithm, so a short write goes out at once instead of waiting for
      // earlier data to be acknowledged.
      setsockopt(socket_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      connected = socket_fd;
    } else {
      error = "cannot connect to " + endpoint.host + ":" + port + ": " + std::strerror(errno);
      close(socket_fd);
    }
  }
  freeaddrinfo(found);
  return connected;
}

}  // namespace

// Owns the OpenSSL objects. Both start null, so a half-built one can be destroyed at any early
// return in Open.
struct Connection::Tls {
  SSL_CTX* context = nullptr;
  SSL* session = nullptr;
  ~Tls() {
    if (session != nullptr) SSL_free(session);
    if (context != nullptr) SSL_CTX_free(context);
  }
};

Connection::Connection(int socket) : socket_(socket) {}

Connection::~Connection() {
  // The order matters: the TLS close notice needs the session and an open descriptor. SSL_free
  // does not close a descriptor set with SSL_set_fd, so the socket is closed separately, last.
  if (tls_ && tls_->session != nullptr) SSL_shutdown(tls_->session);
  tls_.reset();
  if (socket_ >= 0) close(socket_);
}

std::unique_ptr<Connection> Connection::Open(const Endpoint& endpoint,
                                             std::chrono::milliseconds time, std::string& error,
                                             const std::atomic<bool>* stop) {
  const Clock::time_point until = Clock::now() + time;
  const int socket_fd = ConnectTcp(endpoint, until, stop, error);
  if (socket_fd < 0) return nullptr;
  // From here the Connection owns the descriptor, so the early returns below close it by
  // destroying the object.
  std::unique_ptr<Connection> connection(new Connection(socket_fd));
  if (!endpoint.tls) return connection;

  auto tls = std::make_unique<Tls>();
  tls->context = SSL_CTX_new(TLS_client_method());
  if (tls->context == nullptr) {
    error = OpenSslError("TLS");
    return nullptr;
  }
  SSL_CTX_set_min_proto_version(tls->context, TLS1_2_VERSION);
  // With SSL_VERIFY_PEER a client breaks off the handshake when the certificate check fails.
  // SSL_set1_host below makes the host name part of that check, while SSL_set_tlsext_host_name
  // only tells the server which name is wanted.
  SSL_CTX_set_verify(tls->context, SSL_VERIFY_PEER, nullptr);
  const int trusted = endpoint.trusted_certificates.empty()
                          ? SSL_CTX_set_default_verify_paths(tls->context)
                          : SSL_CTX_load_verify_locations(
                                tls->context, endpoint.trusted_certificates.c_str(), nullptr);
  if (trusted != 1) {
    error = OpenSslError("cannot load the trusted certificates");
    return nullptr;
  }
  tls->session = SSL_new(tls->context);
  if (tls->session == nullptr || SSL_set_fd(tls->session, socket_fd) != 1 ||
      SSL_set_tlsext_host_name(tls->session, endpoint.host.c_str()) != 1 ||
      SSL_set1_host(tls->session, endpoint.host.c_str()) != 1) {
    error = OpenSslError("TLS");
    return nullptr;
  }
  while (true) {
    // Cleared so that a 0 after the call means the peer closed, not that an older error was left
    // behind.
    errno = 0;
    const int result = SSL_connect(tls->session);
    if (result == 1) break;
    const int reason = SSL_get_error(tls->session, result);
    const int system_error = errno;
    const bool more = reason == SSL_ERROR_WANT_READ || reason == SSL_ERROR_WANT_WRITE;
    if (more && WaitFor(socket_fd, reason == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, until, stop))
      continue;
    const std::string handshake = "TLS handshake with " + endpoint.host;
    // Looked at first, since a rejected certificate also shows up as a general handshake failure,
    // and this names the real cause.
    const long verified = SSL_get_verify_result(tls->session);
    if (verified != X509_V_OK)
      error = "the certificate of " + endpoint.host +
              " is not trusted: " + X509_verify_cert_error_string(verified);
    else if (more && Stopped(stop))
      error = handshake + " unfinished when stopped: the caster did not answer it";
    else if (more)
      error = handshake + " timed out: the caster did not answer it";
    else if (reason == SSL_ERROR_SYSCALL && ERR_peek_error() == 0)
      // No reason from OpenSSL: the peer closed, or the socket failed.
      error = handshake + " failed: " +
              (system_error == 0 ? std::string("the caster closed the connection")
                                 : std::strerror(system_error));
    else
      error = OpenSslError((handshake + " failed").c_str());
    ERR_clear_error();
    return nullptr;
  }
  // Handed over only after a complete handshake, so the destructor never calls SSL_shutdown on an
  // unfinished one.
  connection->tls_ = std::move(tls);
  return connection;
}

long Connection::Read(std::uint8_t* bytes, std::size_t size, std::chrono::milliseconds wait) {
  const Clock::time_point until = Clock::now() + wait;
  while (true) {
    if (tls_) {
      // Read before any wait, because OpenSSL may already hold decrypted bytes that poll on the
      // socket cannot see. It also means that a zero wait still makes one attempt.
      const int count = SSL_read(tls_->session, bytes, static_cast<int>(size));
      if (count > 0) return count;
      const int reason = SSL_get_error(tls_->session, count);
      if (reason == SSL_ERROR_ZERO_RETURN) return kClosed;
      if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) {
        // A peer that drops the connection without a TLS close is closed too.
        const bool eof = reason == SSL_ERROR_SYSCALL && ERR_peek_error() == 0;
        error_ = eof ? "" : OpenSslError("TLS read");
        ERR_clear_error();
        return eof ? kClosed : kFailed;
      }
      if (!WaitFor(socket_, reason == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, until))
        return kNothingYet;
      continue;
    }
    const ssize_t count = recv(socket_, bytes, size, 0);
    if (count > 0) return count;
    if (count == 0) return kClosed;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      error_ = std::string("recv: ") + std::strerror(errno);
      return kFailed;
    }
    if (!WaitFor(socket_, POLLIN, until)) return kNothingYet;
  }
}

bool Connection::Write(const std::string& bytes, std::chrono::milliseconds time) {
  const Clock::time_point until = Clock::now() + time;
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    if (tls_) {
      // After a want-read or want-write, OpenSSL expects the same write again. `sent` has not
      // moved then, so the retry passes the same pointer and length.
      const int count =
          SSL_write(tls_->session, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
      if (count > 0) {
        sent += static_cast<std::size_t>(count);
        continue;
      }
      const int reason = SSL_get_error(tls_->session, count);
      if ((reason == SSL_ERROR_WANT_READ || reason == SSL_ERROR_WANT_WRITE) &&
          WaitFor(socket_, reason == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, until))
        continue;
      error_ = OpenSslError("TLS write");
      return false;
    }
    // MSG_NOSIGNAL makes a connection closed by the peer come back as EPIPE instead of raising
    // SIGPIPE, which would end the process by default.
    const ssize_t count = send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count > 0) {
      sent += static_cast<std::size_t>(count);
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
               WaitFor(socket_, POLLOUT, until)) {
      continue;
    } else {
      error_ = count < 0 ? std::string("send: ") + std::strerror(errno) : "send timed out";
      return false;
    }
  }
  return true;
}

}  // namespace tarvo::ntrip
