#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A server on the loopback interface for one request, which it takes at its own pace and answers piece by piece.
class PacedPeer {
public:
    struct Pace {
        /// Bytes of the request taken each second; with 0, none are.
        int64_t takenPerSecond = 1 << 30;
        /// Sent once the whole request is in, with a pause before each piece after the first.
        std::vector<std::string> answer;
        double pauseSeconds = 0;
    };

    explicit PacedPeer(Pace pace);
    ~PacedPeer();
    PacedPeer(const PacedPeer&) = delete;

    std::string Url() const;
    /// The body of the request, once all of it is in.
    std::string Body() const {
        const std::scoped_lock lock(_mutex);
        return _body;
    }

private:
    void Serve();
    bool TakeRequest();

    Pace _pace;
    int _listener = -1;
    int _connection = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    mutable std::mutex _mutex;
    std::string _body;
    std::thread _thread;
};
