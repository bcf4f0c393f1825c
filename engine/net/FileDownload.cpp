/*
 * Fetches a file over HTTP, hands its body to `store` in the background and then reports through
 * `done`. A failed request skips the store and reports its error at once.
 */
#include "engine/net/FileDownload.h"

#include "engine/scene/Background.h"

namespace keepsake {

FileDownload::FileDownload(HttpOptions options, Store store, Callback<std::string> done, Callback<int64_t> progress)
    : _store(std::move(store)),
      _done(std::move(done)),
      _request(std::move(options), {this, &FileDownload::OnAnswer}, std::move(progress)) {}

void FileDownload::OnAnswer() {
    const auto response = std::make_shared<HttpResponse>(std::move(_request.Response()));
    if (!response->Succeeded()) return _done.Take()(response->error);

    // Holds all it needs and touches no member of this object. An exception becomes the error that
    // `done` gets.
    const auto work = [response, store = std::move(_store)] {
        try {
            store(response->body);
        } catch (const std::exception& error) {
            response->error = error.what();
        }
    };
    RunInBackground(work, {this, [this, response] { _done.Take()(response->error); }});
}

}  // namespace keepsake
