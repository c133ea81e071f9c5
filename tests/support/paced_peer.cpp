/*
 * Plays an HTTP server for a single connection, on a thread that the constructor starts once the
 * socket listens, so the URL can be used at once. That thread accepts the client, reads its
 * request no faster than the pace allows, publishes the body under the mutex, sends the pieces of
 * the answer and then keeps the connection open. The atomic stop flag links it to the destructor,
 * which sets the flag, wakes the thread and joins it before closing the sockets.
 */
#include "support/paced_peer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "engine/base/error.h"

PacedPeer::PacedPeer(Pace pace) : _pace(std::move(pace)) {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A small window, or the kernel would take a few megabytes for a peer that reads nothing.
    const int window = 64 << 10;
    // Set on the listener before it listens, because an accepted connection inherits its buffer
    // size from there.
    setsockopt(_listener, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    // Port 0 lets the kernel choose a free one; getsockname below writes the choice back into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 1) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw engine::Error("cannot listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

PacedPeer::~PacedPeer() {
    // The flag is set before the notification, or Serve could wake and go back to waiting. The
    // shutdown ends an accept4 that no client has answered, and the descriptors are closed only
    // after the join, since the thread uses them until then.
    _stopping = true;
    _stopping.notify_all();
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_connection);
    close(_listener);
}

std::string PacedPeer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

void PacedPeer::Serve() {
    _connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (_connection < 0) return;
    const timeval wake = {.tv_sec = 0, .tv_usec = 100'000};  // to see whether to stop
    setsockopt(_connection, SOL_SOCKET, SO_RCVTIMEO, &wake, sizeof wake);
    if (TakeRequest()) {
        for (size_t piece = 0; piece < _pace.answer.size() && !_stopping; ++piece) {
            if (piece > 0) std::this_thread::sleep_for(std::chrono::duration<double>(_pace.pauseSeconds));
            // Without MSG_NOSIGNAL, a client that has hung up would end the whole test program
            // with SIGPIPE.
            send(_connection, _pace.answer[piece].data(), _pace.answer[piece].size(), MSG_NOSIGNAL);
        }
    }
    _stopping.wait(false);  // holding the connection open, as a peer that has nothing more to say
}

bool PacedPeer::TakeRequest() {
    // False makes Serve skip the answer, so the client is left with an open connection on which
    // nothing moves.
    if (_pace.takenPerSecond == 0) return false;
    const auto start = std::chrono::steady_clock::now();
    std::string request;
    size_t headerEnd = std::string::npos, end = std::string::npos;
    // `end` stays at the largest size_t until the header has told the length, so the loop runs at
    // least that long.
    while (request.size() < end && !_stopping) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // The allowance counts from the start, not from the last read: at 1000 bytes a second, 500
        // are allowed after half a second, and if 300 are in, the next recv asks for at most 200.
        const auto allowed = static_cast<size_t>(elapsed.count() * static_cast<double>(_pace.takenPerSecond));
        if (allowed <= request.size()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        char buffer[16 << 10];
        const ssize_t size = recv(_connection, buffer, std::min(sizeof buffer, allowed - request.size()), 0);
        // The receive timeout set in Serve ends here, and the loop looks at the stop flag again.
        if (size < 0 && errno == EAGAIN) continue;
        if (size <= 0) return false;
        request.append(buffer, size);
        if (headerEnd != std::string::npos || (headerEnd = request.find("\r\n\r\n")) == std::string::npos) continue;
        const std::string_view header(request.data(), headerEnd);
        const size_t length = header.find("Content-Length: ");
        // 4 is the length of the blank line's "\r\n\r\n" and 16 that of "Content-Length: ". A
        // header of 100 bytes announcing 20 ends the request at 124; without a length it ends with
        // the header.
        end = headerEnd + 4 + (length == header.npos ? 0 : std::stoul(std::string(header.substr(length + 16))));
        if (header.find("Expect: 100-continue") != header.npos) {
            // A client that sends this header holds its body back until it gets this reply or
            // loses patience.
            send(_connection, "HTTP/1.1 100 Continue\r\n\r\n", 25, MSG_NOSIGNAL);
        }
    }
    const std::scoped_lock lock(_mutex);
    _body = request.substr(std::min(request.size(), headerEnd + 4));
    return !_stopping;
}
