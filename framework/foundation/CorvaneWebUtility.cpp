/*
 * Hands percent-encoding to libcurl and copies each result into a string, while CurlText gives
 * curl's buffer back through curl_free even if that copy throws.
 */
#include "framework/foundation/CorvaneWebUtility.h"

#include <memory>

#include <curl/curl.h>

namespace keepsake {

namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

std::string CorvaneWebUtility::EscapeString(std::string_view text) {
    if (text.empty()) return {};  // To curl a length of 0 means "measure it".
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string CorvaneWebUtility::UnescapeString(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    if (!plain) throw std::bad_alloc();
    // The explicit length keeps decoded zero bytes: "a%00b" gives three characters, where reading
    // up to the terminator would give one.
    return std::string(plain.get(), length);
}

}  // namespace keepsake
