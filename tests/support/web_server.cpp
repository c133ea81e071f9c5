/*
 * Runs an httplib server, plain or with TLS, on a thread of its own for as long as the object
 * lives. Its handler records each request and looks up the reply set for the path, while the
 * test's thread sets replies and reads the records, so one mutex guards both maps. Listen binds
 * the port and waits for the server to run before a constructor returns. The stop flag frees
 * replies that stall, which the destructor needs before it can stop and join.
 */
#include "support/web_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <atomic>
#include <mutex>
#include <thread>

struct WebServer::State {
    // Runs on the server's threads. The request is recorded before the reply goes out, so a client
    // that has its answer can rely on Requests to show it.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        // The headers move from a multimap to a map: of a name sent twice in the same spelling,
        // only the first value is kept.
        requests[request.path].push_back(
            {request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}});

        const Reply reply = replies.contains(request.path) ? replies.at(request.path) : Reply{"Not found", 404};
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.fault == Fault::None) return response.set_content(reply.body, CONTENT_TYPE);

        // Announces the full size but delivers half: of a body of 10 bytes, 5 arrive, and
        // returning false then ends the connection, so the client can tell that the rest is
        // missing. The reply is captured by value because this runs after Answer has returned,
        // when the lock is no longer held.
        response.set_content_provider(reply.body.size(), CONTENT_TYPE, [this, reply](size_t, size_t, auto& sink) {
            sink.write(reply.body.data(), reply.body.size() / 2);
            // Waits for the destructor, and returns at once if the flag is set already.
            if (reply.fault == Fault::Stall) stopping.wait(false);
            return false;
        });
    }

    static constexpr const char* CONTENT_TYPE = "application/octet-stream";

    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::string scheme = "http";
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::map<std::string, Reply> replies = {{"/", {"Hello"}}};
    std::map<std::string, std::vector<Request>> requests;
};

WebServer::WebServer() : _state(std::make_unique<State>()) {
    Listen();
}

WebServer::WebServer(const TestAuthority::Identity& identity) : _state(std::make_unique<State>()) {
    // The BIO reads straight from the string, which must therefore outlive it. The null arguments
    // ask for a new object and give no passphrase.
    const auto read = [](const std::string& pem, auto parse) {
        const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new_mem_buf(pem.data(), std::ssize(pem)), BIO_free);
        return parse(text.get(), nullptr, nullptr, nullptr);
    };
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(read(identity.certificate, PEM_read_bio_X509),
                                                                  X509_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(read(identity.key, PEM_read_bio_PrivateKey),
                                                                  EVP_PKEY_free);
    // The server takes references of its own.
    _state->server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    // Server and scheme both have to be in place before Listen, which puts the handlers on
    // whatever server it finds.
    _state->scheme = "https";
    Listen();
}

void WebServer::Listen() {
    // Keeps a client that follows the proxy variables from sending loopback requests to a proxy;
    // the 1 replaces any value already set.
    setenv("no_proxy", "127.0.0.1", 1);

    httplib::Server& server = *_state->server;
    if (!server.is_valid()) throw std::runtime_error("the server cannot be set up");
    const auto answer = std::bind_front(&State::Answer, _state.get());
    // An idle connection would hold up the server's stop for seconds.
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Binding here and not on the thread makes the port known, and a failure can still be thrown
    // to the test.
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("cannot listen on the loopback interface");

    // The loop after this holds the constructor until the server runs, so that a destructor
    // following at once has a running server to stop.
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // Stalled replies are released first: a thread still waiting in one would keep the server from
    // finishing, and the join would not return.
    _state->stopping = true;
    _state->stopping.notify_all();
    _state->server->stop();
    _state->thread.join();
}

std::string WebServer::Url(const std::string& path) const {
    return _state->scheme + "://127.0.0.1:" + std::to_string(_state->port) + path;
}

// Replaces an earlier reply for the path. A request already being answered keeps its own copy.
void WebServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_state->mutex);
    _state->replies[path] = std::move(reply);
}

std::vector<WebServer::Request> WebServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(_state->mutex);
    // Gives a copy, so the test can look at it without the lock. A path that was not requested
    // gives an empty list, which the lookup adds to the map.
    return _state->requests[path];
}
