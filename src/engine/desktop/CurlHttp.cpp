/*
 * Runs GET requests side by side on one libcurl multi handle. Get only queues a transfer; Poll
 * moves them all along, marks the ended ones by clearing their handle, and then runs their
 * callbacks. Libcurl holds pointers into each transfer's response, so the transfers sit in a list,
 * where they keep their addresses.
 */
#include "engine/desktop/CurlHttp.h"

#include "engine/Log.h"

#include <algorithm>
#include <curl/curl.h>

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 30;

// Taking fewer bytes than were offered makes the transfer fail.
template <size_t kLimit>
size_t Append(char* bytes, size_t, size_t count, void* user)
{
    auto& text = *static_cast<std::string*>(user);
    // The limit is on the total, not the piece: with a limit of 100 and 90 bytes held, 10 more fit
    // and 11 end the transfer.
    if (text.size() + count > kLimit)
        return 0;
    text.append(bytes, count);
    return count;
}

} // namespace

struct CurlHttp::Transfer {
    CURL* handle = nullptr; // null once the transfer has ended
    Callback callback;
    HttpResponse response;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp()
{
    // Each easy handle leaves the multi handle before either is freed, the order that libcurl asks
    // for.
    for (const Transfer& transfer : mTransfers) {
        curl_multi_remove_handle(mMulti, transfer.handle);
        curl_easy_cleanup(transfer.handle);
    }
    if (mMulti) {
        curl_multi_cleanup(mMulti);
        curl_global_cleanup();
    }
}

void CurlHttp::Get(const std::string& url, const std::string& tag, Callback callback)
{
    Log("HTTP %s: GET %s", tag.c_str(), url.c_str());
    // Libcurl starts with the first request, so a run that makes none never loads it up.
    if (!mMulti) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        mMulti = curl_multi_init();
    }
    // Listed before the handle is made. If that fails, the entry stays with a null handle and
    // status 0, and the next Poll reports it, so the callback never runs inside Get.
    Transfer& transfer = mTransfers.emplace_back();
    transfer.callback = std::move(callback);
    CURL* handle = mMulti ? curl_easy_init() : nullptr;
    if (!handle)
        return;
    transfer.handle = handle;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTotalSeconds);
    // HTTP/2 writes header names in lower case, and the download queue looks for "Location:".
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Append<kMaxBodyBytes>);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Append<kMaxHeaderBytes>);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer.response.headers);
    // Nothing is sent yet; the transfer advances only when Poll runs.
    curl_multi_add_handle(mMulti, handle);
}

void CurlHttp::Poll()
{
    if (mTransfers.empty())
        return;
    NoteEndedTransfers();

    // A callback may start another transfer, so the ended ones leave the list first.
    std::list<Transfer> ended;
    for (auto next = mTransfers.begin(); next != mTransfers.end();) {
        // Steps on before the splice, which moves this node into the other list and would take the
        // loop along with it.
        const auto transfer = next++;
        if (!transfer->handle)
            ended.splice(ended.end(), mTransfers, transfer);
    }
    for (const Transfer& transfer : ended)
        transfer.callback(transfer.response);
}

void CurlHttp::NoteEndedTransfers()
{
    int remaining = 0;
    curl_multi_perform(mMulti, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(mMulti, &remaining)) {
        // Copied out, because the message is no longer valid once its handle is removed.
        CURL* handle = message->easy_handle;
        const auto transfer =
            std::find_if(mTransfers.begin(), mTransfers.end(), [&](const Transfer& t) { return t.handle == handle; });
        // Stays 0 unless the transfer succeeded. A 200 answer whose body passes the limit is thus
        // reported as 0, though part of its text may be there.
        long status = 0;
        if (message->data.result == CURLE_OK)
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        transfer->response.status = int(status);
        transfer->handle = nullptr;
        curl_multi_remove_handle(mMulti, handle);
        curl_easy_cleanup(handle);
    }
}

} // namespace engine
