#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/service.h"

namespace platform {

struct HttpRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    /// Only http and https are followed, also in redirects.
    std::string url;
    Pairs headers;
    /// With fields, the request is a URL-encoded POST; without, a GET.
    Pairs form;
    /// A limit on the whole transfer, for an answer that is of use only soon. Without one, a transfer lasts while
    /// anything of it moves, however long it takes.
    std::optional<float> timeoutSeconds;
    int64_t maxBytes = 64 << 20;
    /// When set, takes the body piece by piece in place of the response. Answering false stops the transfer.
    std::function<bool(std::string_view piece)> onData;
    /// `total` is -1 until the server announces a length.
    std::function<void(int64_t received, int64_t total)> onProgress;
    /// Only the status is wanted: the transfer ends where the body begins, and succeeds by its status alone.
    bool statusOnly = false;
};

struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    /// Empty exactly when the status is one of success and the whole body arrived, or was not wanted.
    std::string error;
    /// How long the server asked to be left alone.
    int64_t retryAfterSeconds = 0;

    bool Succeeded() const { return error.empty(); }
};

/// Web requests. A transfer fails once nothing has moved either way, header or body, for the setting
/// "httpStallSeconds", and is dropped when its owner dies.
class Http : public Service<Http> {
public:
    using Done = std::function<void(const HttpResponse&)>;

    virtual void Send(engine::Owner owner, HttpRequest request, Done done) = 0;

    /// For the session.
    virtual void Poll() {}
    virtual bool IsBusy() const { return false; }
};

/// Whether the outside can be reached.
class Reachability : public Service<Reachability> {
public:
    /// The device has a network of some kind. Costs nothing.
    virtual bool IsReachable() const = 0;
    /// Asks the other side for a sign of life.
    virtual void Probe(engine::Owner owner, float timeoutSeconds, std::function<void(bool online)> done) = 0;
};

bool IsWebAddress(std::string_view url);
/// Makes a text safe as one value of a query or a form.
std::string UrlEncode(std::string_view text);

}  // namespace platform
