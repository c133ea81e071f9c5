#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files.h"

/// Writes the body of a download into a file as it arrives.
class DownloadHandlerFileCustom {
public:
    /// Makes the folder if need be, and makes the file anew in place of whatever was there.
    DownloadHandlerFileCustom(const std::filesystem::path& localFilePath, size_t bufferSize);

    /// False stops the transfer: there was no data, or the file did not take it.
    bool ReceiveData(std::string_view data);
    void ReceiveContentLength(int64_t length) { _contentLength = length; }
    /// Closes the file, and answers whether all that was received is in it.
    bool CompleteContent();

    int64_t contentLength() const { return std::max(_contentLength, _received); }
    /// From 0 to 1.
    float GetProgress() const;

private:
    bool Flush();

    int64_t _contentLength = -1;
    int64_t _received = 0;
    size_t _bufferSize;
    std::string _buffer;
    platform::NewFile _stream;
    bool _isOpen = true;
    bool _isGood = false;
};
