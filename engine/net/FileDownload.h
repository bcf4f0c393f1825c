#pragma once

#include <functional>
#include <string>

#include "engine/net/HttpRequest.h"

namespace keepsake {

/// Fetches a file whole, then checks and stores it on another thread. Destroying it cancels the transfer.
class FileDownload final : public Object {
public:
    /// Runs on another thread, so it owns what it uses. It refuses the bytes by throwing.
    using Store = std::function<void(const std::string& bytes)>;

    /// `done` hears why it failed, or an empty text; `progress` the length so far. Either may destroy the download.
    FileDownload(HttpOptions options, Store store, Callback<std::string> done, Callback<int64_t> progress = {});

private:
    void OnAnswer();

    Store _store;
    Callback<std::string> _done;
    HttpRequest _request;
};

}  // namespace keepsake
