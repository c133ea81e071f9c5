#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/test_authority.h"

/// A real web server on the loopback interface. It answers "/" from the start, and 404 to any path it was not given.
class WebServer {
public:
    enum class Fault {
        None,
        /// The connection closes halfway through the body.
        Cut,
        /// Half of the body arrives, and then nothing.
        Stall,
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        Fault fault = Fault::None;
    };

    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;
    };

    WebServer();
    /// Serves HTTPS as the holder of this certificate.
    explicit WebServer(const TestAuthority::Identity& identity);
    ~WebServer();

    std::string Url(const std::string& path = "") const;
    void Serve(const std::string& path, Reply reply);
    /// What has been asked of this path so far.
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;

    void Listen();

    std::unique_ptr<State> _state;
};
