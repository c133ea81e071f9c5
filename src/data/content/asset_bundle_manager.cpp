/*
 * Fetches bundles over the network in two ways and reports both through Report, which calls either
 * the success or the failure callback. One way hands the request to data::CachedDownload. The
 * other streams the body into a draft file, reads that back, has data::Accept unpack and check it,
 * and then moves it over the target. Requests belong to engine::TheRun() rather than to a scene. A
 * list is fetched as a chain in which the end of one download starts the next.
 */
#include "data/content/asset_bundle_manager.h"

#include "data/content/cached_download.h"
#include "data/content/download_handler_file_custom.h"
#include "platform/files.h"
#include "platform/http.h"
#include "toolkit/log/engine_log.h"

namespace AssetBundleManager {
namespace {

namespace fs = std::filesystem;
using Result = data::CachedDownload::Result;

constexpr size_t FILE_BUFFER_BYTES = 4096;

void Report(std::string_view tag, const Result& result, const OnBundle& onSuccess, const OnFail& onFail) {
    if (result.bundle) {
        engine::log::Info("{}bundle: success {}", tag, result.bundle->Name());
        return engine::Invoke(onSuccess, result.bundle);
    }

    if (result.transferError.empty()) {
        EngineLog::LogE("{}Bundle is null", tag);
    } else {
        EngineLog::LogI("{}Webreg error={}", tag, result.transferError);
    }
    engine::Invoke(onFail, result.Failure());
}

/// A download to a file. It grows beside its target, and leaves nothing behind unless it takes the target's place.
class FileDownload {
public:
    explicit FileDownload(fs::path target)
        : _target(std::move(target)), _draft(platform::DraftOf(_target)), _writer(_draft, FILE_BUFFER_BYTES) {}
    ~FileDownload() {
        std::error_code absent;
        // Cleans up when the request ends without Finish. After Finish the draft's path may
        // already belong to a new download of the same target, started by the callback, so it is
        // left alone.
        if (!_finished) fs::remove(_draft, absent);
    }

    DownloadHandlerFileCustom& Writer() { return _writer; }

    Result Finish(const platform::HttpResponse& response, const Check& check) {
        Result result{.transferError = response.error};
        // Closing comes first: the last buffered bytes reach the draft here, and the read below
        // needs them.
        if (!_writer.CompleteContent()) {
            result = {.refusal = "it could not be written to the disk"};  // which is also what stopped a transfer
        } else if (response.Succeeded()) {
            const std::optional<std::string> archive =
                platform::ReadFile(_draft, {.maxBytes = platform::most_bytes::BUNDLE});
            result = archive ? data::Accept(_target.filename(), *archive, check)
                             : Result{.refusal = "it could not be read back from the disk"};
        }
        // One in place until a loss of power is there to be played, and has said so.
        if (result.bundle && !platform::ReplaceFile(_draft, _target)) {
            result = {.refusal = "it could not take the place of the earlier one"};
        }

        // Now and not later, since the callback may start the same download again.
        std::error_code absent;
        fs::remove(_draft, absent);
        _finished = true;
        return result;
    }

private:
    // The order of these fields counts: _draft is built from _target, and _writer opens _draft.
    fs::path _target;
    fs::path _draft;
    DownloadHandlerFileCustom _writer;
    bool _finished = false;
};

}  // namespace

void DownloadBundle(const std::string& url, int version, OnBundle onDownloadSuccess, OnFail onFail, Check check) {
    engine::log::Info("DownloadBundleIE url:{} version:{}", url, version);
    const data::CachedDownload download{.url = url, .version = CacheVersion(version), .check = std::move(check)};
    download.Send(engine::TheRun(), [=](const Result& result) { Report("", result, onDownloadSuccess, onFail); });
}

std::string CacheVersion(int version) {
    // A negative version wraps round, so -1 becomes "4294967295". The text is never empty, which
    // CachedDownload would take as a request to go past the cache.
    return std::to_string(static_cast<uint32_t>(version));
}

void DownloadBundleToFile(const std::string& url, const std::string& fileName, int version, OnBundle onDownloadSuccess,
                          OnFail onFail, Check check) {
    const fs::path target = platform::DataFolder() / fileName;
    engine::log::Info("[Journey Asset] DownloadBundleToFileIE url:{} version:{}", url, version);
    engine::log::Info("pathsaved:{}", target.string());

    // Shared by the callbacks below, so the draft lasts as long as one of them is held. The
    // version is merely logged here; which one the file holds is for the caller to remember.
    const auto download = std::make_shared<FileDownload>(target);
    platform::HttpRequest request{
        .url = url,
        .maxBytes = platform::most_bytes::BUNDLE,
        .onData = [download](std::string_view piece) { return download->Writer().ReceiveData(piece); },
        .onProgress = [download](int64_t, int64_t total) { download->Writer().ReceiveContentLength(total); },
    };
    platform::Http::Get().Send(engine::TheRun(), std::move(request), [=](const platform::HttpResponse& response) {
        Report("[Journey Asset] ", download->Finish(response, check), onDownloadSuccess, onFail);
    });
}

void DownloadAllBundlesFromList(std::vector<std::string> urls, int version, OnBundle onEachDownloadSuccess,
                                engine::Action onEachFail) {
    if (urls.empty()) return;

    // Holds copies, since the arguments are gone by the time a download ends. With urls a, b and c
    // this starts a call for b and c; the call with an empty list ends the chain.
    const auto downloadTheRest = [=] {
        DownloadAllBundlesFromList({urls.begin() + 1, urls.end()}, version, onEachDownloadSuccess, onEachFail);
    };
    const auto onSuccess = [=](BundlePtr bundle) {
        engine::Invoke(onEachDownloadSuccess, bundle);
        downloadTheRest();
    };
    DownloadBundle(urls.front(), version, onSuccess, [=](const std::string&) {
        engine::Invoke(onEachFail);
        downloadTheRest();
    });
}

}  // namespace AssetBundleManager
