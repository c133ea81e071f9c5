#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <list>

#include "engine/base/log.h"
#include "platform/desktop/desktop.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
/// The library refuses a longer line of a header, and would take any number of lines. This holds for all of them.
constexpr int64_t MAX_HEADER_BYTES = CURL_MAX_HTTP_HEADER;
/// What may wait in the kernel to be sent: many times what the library hands over in a frame, so it costs no speed.
constexpr int UNSENT_BYTES = 512 << 10;

/// libcurl brings some thirty libraries with it, whose loading would slow every launch, and most runs never send a
/// request. So it is loaded for the first one.
class CurlLibrary {
    template <class Function>
    Function Find(const char* name) const {
        void* address = _library ? dlsym(_library, name) : nullptr;
        if (!address) throw engine::Error("libcurl cannot be loaded");
        return reinterpret_cast<Function>(address);
    }

    void* _library = dlopen("libcurl.so.4", RTLD_LAZY);

public:
#define CURL_FUNCTION(name) const decltype(&curl_##name) name = Find<decltype(&curl_##name)>("curl_" #name)
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(easy_getinfo);
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_option_by_id);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_strerror);
    CURL_FUNCTION(multi_add_handle);
    CURL_FUNCTION(multi_cleanup);
    CURL_FUNCTION(multi_info_read);
    CURL_FUNCTION(multi_init);
    CURL_FUNCTION(multi_perform);
    CURL_FUNCTION(multi_remove_handle);
    CURL_FUNCTION(slist_append);
    CURL_FUNCTION(slist_free_all);
#undef CURL_FUNCTION
};

const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

bool CanLoadCurl() {
    try {
        Curl();
        return true;
    } catch (const engine::Error&) {
        return false;
    }
}

using ReleaseEasy = decltype([](CURL* easy) { Curl().easy_cleanup(easy); });
using ReleaseMulti = decltype([](CURLM* multi) { Curl().multi_cleanup(multi); });
using ReleaseList = decltype([](curl_slist* list) { Curl().slist_free_all(list); });

bool IsSuccess(long status) {
    return status >= 200 && status < 300;
}

/// One request, from its sending to its answer.
class Transfer {
public:
    Transfer(engine::Owner owner, HttpRequest request, Http::Done done)
        : _owner(std::move(owner)), _request(std::move(request)), _done(std::move(done)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        if (_multi) Curl().multi_remove_handle(_multi, _easy.get());
    }

    bool IsStarted() const { return _multi != nullptr; }
    bool IsOver() const { return _finished || !_owner.IsAlive(); }
    bool Uses(const CURL* easy) const { return _easy.get() == easy; }

    void Start(CURLM* multi) {
        _easy.reset(Curl().easy_init());
        SetLimits();
        SetContent();
        Set(CURLOPT_ERRORBUFFER, _errorText);
        Set(CURLOPT_WRITEDATA, this);
        Set(
            CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) -> size_t {
                bool taken = false;
                engine::Guard("a download", [&] { taken = static_cast<Transfer*>(self)->Receive({data, size}); });
                return taken ? size : CURL_WRITEFUNC_ERROR;
            });
        Set(CURLOPT_HEADERDATA, this);
        Set(
            CURLOPT_HEADERFUNCTION, +[](char* line, size_t, size_t size, void* self) -> size_t {
                return static_cast<Transfer*>(self)->ReceiveHeader({line, size}) ? size : 0;
            });
        WatchProgress();
        // What is sent must be all that the request says, or it would answer for something else.
        if (!_refusal.empty()) {
            _response.error = _refusal;
            return Finish(CURLE_BAD_FUNCTION_ARGUMENT);
        }
        if (Curl().multi_add_handle(multi, _easy.get()) != CURLM_OK) return Finish(CURLE_FAILED_INIT);
        _multi = multi;
        _lastProgress = Clock::now();
    }

    void FailIfStalled() {
        const std::chrono::seconds patience(std::max(1, settings::Number("httpStallSeconds")));
        if (!IsStarted() || IsOver() || Clock::now() - _lastProgress < patience) return;
        _response.error = _sent < _toSend
                              ? fmt::format("Nothing has gone out for {} s, with {} sent", patience.count(), Sent())
                              : fmt::format("Nothing has arrived for {} s", patience.count());
        Finish(CURLE_OPERATION_TIMEDOUT);
    }

    void Finish(CURLcode result) {
        _response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        _response.retryAfterSeconds = Info<curl_off_t>(CURLINFO_RETRY_AFTER);
        if (result == CURLE_WRITE_ERROR && _isBodyPassedOver) result = CURLE_OK;
        // The library's word for a header too large for it, the request's own or a line of the answer's.
        if (_response.error.empty() && result == CURLE_OUT_OF_MEMORY && Info<long>(CURLINFO_REQUEST_SIZE) == 0) {
            _response.error = "The request's header is larger than libcurl takes";
        } else if (_response.error.empty() && result == CURLE_OUT_OF_MEMORY && _isInHeader) {
            _response.error = HeaderTooLarge();
        } else if (_response.error.empty() && result != CURLE_OK) {
            _response.error = *_errorText ? _errorText : Curl().easy_strerror(result);
        } else if (_response.error.empty() && !IsSuccess(_response.status)) {
            _response.error = fmt::format("HTTP status {}", _response.status);
        }
        _finished = true;
        if (_owner.IsAlive()) engine::Guard("a web request's answer", [&] { engine::Invoke(_done, _response); });
    }

private:
    /// The first option that the library refuses becomes the request's failure.
    template <class T>
    void Set(CURLoption option, T value) {
        const CURLcode result = Curl().easy_setopt(_easy.get(), option, value);
        if (result == CURLE_OK || !_refusal.empty()) return;
        const curl_easyoption* known = Curl().easy_option_by_id(option);
        _refusal = fmt::format("libcurl refuses {}: {}",
                               known ? fmt::format("CURLOPT_{}", known->name) : fmt::format("option {}", +option),
                               Curl().easy_strerror(result));
    }

    template <class T>
    T Info(CURLINFO info) const {
        T value{};
        Curl().easy_getinfo(_easy.get(), info, &value);
        return value;
    }

    /// Certificates are checked, and credentials kept from other hosts, by the library's defaults.
    void SetLimits() {
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        // A redirect would turn a post into a GET, whose success says nothing about the form.
        Set(CURLOPT_FOLLOWLOCATION, _request.form.empty() ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_FAILONERROR, 1L);
        if (_request.timeoutSeconds) {
            Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(*_request.timeoutSeconds * 1000)));
        }
        // Otherwise giving up on a name look-up waits for it, and the frame with it.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    /// A transfer is alive while any of it moves, either way.
    void WatchProgress() {
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFODATA, this);
        Set(
            CURLOPT_XFERINFOFUNCTION,
            +[](void* self, curl_off_t, curl_off_t received, curl_off_t toSend, curl_off_t sent) -> int {
                static_cast<Transfer*>(self)->Moved(received, sent, toSend);
                return 0;
            });
        // The kernel would take megabytes of a body at once, and while the server read them the upload would seem to
        // stand still. With little left waiting there, what the library has sent is near what the server has taken.
        Set(
            CURLOPT_SOCKOPTFUNCTION, +[](void*, curl_socket_t socket, curlsocktype) -> int {
                setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &UNSENT_BYTES, sizeof UNSENT_BYTES);
                return CURL_SOCKOPT_OK;
            });
    }

    void SetContent() {
        Set(CURLOPT_URL, _request.url.c_str());
        for (const auto& [name, value] : _request.headers) {
            _headers.reset(Curl().slist_append(_headers.release(), (name + ": " + value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());

        for (const auto& [name, value] : _request.form) {
            _form += fmt::format("{}{}={}", _form.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
        }
        // Given by its size, a body is no text: the library takes a text as an option only up to 8,000,000 bytes, and
        // would measure it to its first zero byte.
        if (!_form.empty()) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_form.size()));
            Set(CURLOPT_POSTFIELDS, _form.data());
        }
        // The library's own source of a body that it was not given is standard input.
        Set(
            CURLOPT_READFUNCTION, +[](char*, size_t, size_t, void*) -> size_t { return 0; });
    }

    static std::string HeaderTooLarge() {
        return fmt::format("The answer's header is larger than {} bytes", MAX_HEADER_BYTES);
    }

    /// The body, whichever way it goes, as far as the library has given it to the network or taken it from there.
    void Moved(int64_t received, int64_t sent, int64_t toSend) {
        if (received + sent != _moved) _lastProgress = Clock::now();
        _moved = received + sent;
        _sent = sent;
        _toSend = toSend;
    }

    std::string Sent() const {
        if (_toSend < 1'000'000) return fmt::format("{} of {} bytes", _sent, _toSend);
        return fmt::format("{:.1f} of {:.1f} MB", static_cast<double>(_sent) / 1e6, static_cast<double>(_toSend) / 1e6);
    }

    /// Each answer on the way, redirects included, has a header of its own, which ends with an empty line. The library
    /// hands the header over a line at a time, and a line is all that can be seen of its coming.
    bool ReceiveHeader(std::string_view line) {
        _lastProgress = Clock::now();
        if (!_isInHeader) _headerBytes = 0;
        _headerBytes += std::ssize(line);
        _isInHeader = line != "\r\n" && line != "\n";
        if (_headerBytes <= MAX_HEADER_BYTES) return true;
        _response.error = HeaderTooLarge();
        return false;
    }

    bool Receive(std::string_view piece) {
        if (!_owner.IsAlive()) return false;

        if (_request.statusOnly) {
            _isBodyPassedOver = true;
            return false;
        }
        _received += std::ssize(piece);
        const int64_t total = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        if (std::max(_received, total) > _request.maxBytes) {
            _response.error = fmt::format("The answer is larger than {} bytes", _request.maxBytes);
            return false;
        }
        engine::Invoke(_request.onProgress, _received, total);
        if (_request.onData) return piece.empty() || _request.onData(piece);
        _response.body += piece;
        return true;
    }

    engine::Owner _owner;
    HttpRequest _request;
    Http::Done _done;
    HttpResponse _response;
    int64_t _received = 0;
    int64_t _moved = 0, _sent = 0, _toSend = 0;
    int64_t _headerBytes = 0;
    bool _isInHeader = true;
    bool _isBodyPassedOver = false;
    Clock::time_point _lastProgress;
    bool _finished = false;
    char _errorText[CURL_ERROR_SIZE] = {};
    /// The body of a post, which the library reads from here until the transfer ends.
    std::string _form;
    std::string _refusal;
    std::unique_ptr<curl_slist, ReleaseList> _headers;
    std::unique_ptr<CURL, ReleaseEasy> _easy;
    CURLM* _multi = nullptr;
};

class CurlHttp : public Http {
public:
    void Send(engine::Owner owner, HttpRequest request, Done done) override {
        // The library would send a header up to its first zero byte, and a line break would begin another header.
        constexpr std::string_view BREAKS = {"\r\n\0", 3};
        const auto broken = std::ranges::find_if(request.headers, [&](const auto& header) {
            return (header.first + header.second).find_first_of(BREAKS) != std::string::npos;
        });
        if (!IsWebAddress(request.url)) {
            Answer(owner, std::move(done), HttpResponse{.error = "Not an http(s) address"});
        } else if (broken != request.headers.end()) {
            const std::string name = broken->first.substr(0, broken->first.find_first_of(BREAKS));
            Answer(owner, std::move(done),
                   HttpResponse{.error = fmt::format("The header {} holds a line break or a zero byte", name)});
        } else if (!CanLoadCurl()) {
            Answer(owner, std::move(done), HttpResponse{.error = "libcurl is not installed"});
        } else {
            _transfers.emplace_back(std::move(owner), std::move(request), std::move(done));
        }
    }

    void Poll() override {
        if (_transfers.empty()) return;
        if (!_multi) _multi.reset(Curl().multi_init());

        for (Transfer& transfer : _transfers) {
            if (!transfer.IsStarted() && !transfer.IsOver()) transfer.Start(_multi.get());
        }
        int count = 0;
        Curl().multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = Curl().multi_info_read(_multi.get(), &count)) {
            const auto ended = std::ranges::find_if(
                _transfers, [&](const Transfer& transfer) { return transfer.Uses(message->easy_handle); });
            if (ended != _transfers.end()) ended->Finish(message->data.result);
        }
        for (Transfer& transfer : _transfers) transfer.FailIfStalled();
        _transfers.remove_if(std::mem_fn(&Transfer::IsOver));
    }

    bool IsBusy() const override { return !_transfers.empty(); }

private:
    std::unique_ptr<CURLM, ReleaseMulti> _multi;
    std::list<Transfer> _transfers;
};

class OfflineHttp : public Http {
public:
    void Send(engine::Owner owner, HttpRequest, Done done) override {
        Answer(owner, std::move(done), HttpResponse{.error = "The game is offline"});
    }
};

/// Without a server to ask, the probe answers what the options say, and nothing leaves the machine.
class ServerReachability : public Reachability {
public:
    explicit ServerReachability(desktop::Backing backing) : _backing(std::move(backing)) {}

    bool IsReachable() const override { return !_backing.offline; }

    void Probe(engine::Owner owner, float timeoutSeconds, std::function<void(bool)> done) override {
        if (_backing.baseUrl.empty()) return Answer(owner, std::move(done), IsReachable());

        const std::string url = _backing.baseUrl + "/";
        Http::Get().Send(owner, {.url = url, .timeoutSeconds = timeoutSeconds, .statusOnly = true},
                         [url, done, isOut = _isOut](const HttpResponse& response) {
                             const bool online = response.Succeeded();
                             if (!online && !*isOut) engine::log::Error("Cannot reach {}: {}", url, response.error);
                             *isOut = !online;
                             engine::Invoke(done, online);
                         });
    }

private:
    desktop::Backing _backing;
    /// The probe runs every few minutes and at every return, and a failure's words change with its timings. So a
    /// server out of reach is named once, and again only after it has been reached.
    std::shared_ptr<bool> _isOut = std::make_shared<bool>(false);
};

}  // namespace

void desktop::InstallHttp(const Backing& backing) {
    if (backing.offline) {
        Http::Install<OfflineHttp>();
    } else {
        Http::Install<CurlHttp>();
    }
    Reachability::Install<ServerReachability>(backing);
}

}  // namespace platform
