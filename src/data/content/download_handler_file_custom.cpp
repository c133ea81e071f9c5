/*
 * Gathers small pieces of a download in a buffer and writes them to the file in blocks, in the
 * order of arrival.
 */
#include "data/content/download_handler_file_custom.h"

DownloadHandlerFileCustom::DownloadHandlerFileCustom(const std::filesystem::path& localFilePath, size_t bufferSize)
    : _bufferSize(bufferSize), _stream(localFilePath) {
    _buffer.reserve(bufferSize);
}

bool DownloadHandlerFileCustom::ReceiveData(std::string_view data) {
    if (data.empty() || !_isOpen || _stream.HasFailed()) return false;
    // With a buffer of 4096 bytes holding 4000, a piece of 200 flushes the 4000 first. A piece of
    // 4096 or more is written directly.
    if (_buffer.size() + data.size() > _bufferSize && !Flush()) return false;
    if (data.size() < _bufferSize) {
        _buffer += data;
    } else if (!_stream.Write(data)) {
        return false;
    }
    _received += std::ssize(data);
    return true;
}

bool DownloadHandlerFileCustom::CompleteContent() {
    // A repeated call returns the first answer.
    if (std::exchange(_isOpen, false)) _isGood = Flush() && _stream.Close();
    return _isGood;
}

bool DownloadHandlerFileCustom::Flush() {
    const bool written = _stream.Write(_buffer);
    _buffer.clear();
    return written;
}

float DownloadHandlerFileCustom::GetProgress() const {
    return contentLength() < 1 ? 0 : static_cast<float>(_received) / static_cast<float>(contentLength());
}
