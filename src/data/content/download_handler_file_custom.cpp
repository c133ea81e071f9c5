#include "data/content/download_handler_file_custom.h"

DownloadHandlerFileCustom::DownloadHandlerFileCustom(const std::filesystem::path& localFilePath, size_t bufferSize)
    : _buffer(bufferSize) {
    std::error_code ignored;  // whatever is wrong with the folder shows when the file is written
    std::filesystem::create_directories(localFilePath.parent_path(), ignored);
    _stream.rdbuf()->pubsetbuf(_buffer.data(), std::ssize(_buffer));
    _stream.open(localFilePath, std::ios::binary);
}

bool DownloadHandlerFileCustom::ReceiveData(std::string_view data) {
    if (data.empty() || !(_stream << data)) return false;
    _received += std::ssize(data);
    return true;
}

bool DownloadHandlerFileCustom::CompleteContent() {
    if (_stream.is_open()) _stream.close();
    return _stream.good();
}

float DownloadHandlerFileCustom::GetProgress() const {
    return contentLength() < 1 ? 0 : static_cast<float>(_received) / static_cast<float>(contentLength());
}
