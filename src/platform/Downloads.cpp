/*
 * Keeps HTTP GET requests in a queue and works them off one at a time. UpdateDownloads starts the
 * request at the front when nothing is in flight, and DownloadCompleted follows redirects, hands
 * the result to a board or a function, removes the request and goes idle again. Cancelling just
 * marks a request, so the front stays in place until its answer has come. The server's date and
 * time travel through the same queue and are kept as two numbers here.
 */
#include "platform/Downloads.h"

#include "engine/Engine.h"
#include "framework/Board.h"
#include "framework/TextCursor.h"
#include "platform/BuildSettings.h"
#include "platform/DeviceBridge.h"
#include "platform/Utilities.h"

#include <deque>

namespace {

constexpr size_t kMaxUrlLength = 1023;
constexpr size_t kMaxHeaderLine = 511;
constexpr int kMaxRedirects = 5;
constexpr int kStatusOk = 200;
constexpr int kStatusFound = 302;

// One queued request. The public Download overloads set either the board or the callback and leave
// the other null.
struct DownloadInfo {
    std::string url;
    int id = 0;
    Board* board = nullptr;
    DownloadCallback callback = nullptr;
    bool active = true;
    int redirects = 0;
};

enum DownloadStatus { DOWNLOAD_IDLE = 0, DOWNLOAD_IN_FLIGHT = 2 };

// Delivery may queue further requests while DownloadCompleted still holds a reference to the
// front. Adding at the end of a deque leaves such references valid, which a vector would not do.
std::deque<DownloadInfo> sQueue; // the first is in flight, or next to start
DownloadStatus sDownloadStatus = DOWNLOAD_IDLE;

int sServerDate = 0;
int sServerTime = 0;
bool sDateRequestPending = false;

bool Enqueue(DownloadInfo request)
{
    if (!HasConnection() || request.url.size() > kMaxUrlLength)
        return false;
    sQueue.push_back(std::move(request));
    return true;
}

// Marks matches instead of erasing them, because DownloadCompleted takes the front to be the
// request that was answered. A request that was cancelled earlier but is still queued matches
// again.
template <typename Match>
bool CancelWhere(Match match)
{
    bool any = false;
    for (DownloadInfo& request : sQueue) {
        if (match(request)) {
            request.active = false;
            any = true;
        }
    }
    return any;
}

// Empty when the headers name no place that is safe to go.
std::string RedirectTarget(const std::string& headers)
{
    constexpr std::string_view kField = "Location:";
    char line[kMaxHeaderLine + 2]{}; // one more than is allowed, to tell a line that was cut
    CP_InitWithChars(headers.c_str(), 0);
    while (CP2_ParseLine(line)) {
        std::string_view rest = line;
        if (!rest.starts_with(kField))
            continue;
        const bool whole = rest.size() <= kMaxHeaderLine;
        rest.remove_prefix(kField.size());
        const std::string_view url = TakeWord(rest);
        // The first Location line decides. If it was cut or isn't an http or https address, the
        // search ends with an empty result and later lines are not tried.
        return whole && (url.starts_with("http://") || url.starts_with("https://")) ? std::string(url) : "";
    }
    return "";
}

// A living board goes before the callback. When the board is gone by now and there is no callback,
// the result is dropped. An empty body with status 200 still counts as data, with length 0.
void Deliver(const DownloadInfo& request, const std::string* body)
{
    if (Board::BoardExists(request.board) && body)
        request.board->DidReceiveDataFromURL(body->c_str(), int(body->size()));
    else if (Board::BoardExists(request.board))
        request.board->DidNotReceiveDataFromURL();
    else if (request.callback)
        request.callback(body ? body->c_str() : nullptr, body ? int(body->size()) : 0);
}

void DownloadCompleted(const engine::HttpResponse& response)
{
    // The queue can be empty when ResetDownloads ran while a request was under way; then just the
    // status is put right.
    if (!sQueue.empty()) {
        DownloadInfo& request = sQueue.front();
        const std::string target = response.status == kStatusFound ? RedirectTarget(response.headers) : "";
        // Five redirects are followed. A sixth 302 falls through and is delivered as a failure,
        // since its status isn't 200. The request stays at the front and in flight all the while.
        if (!target.empty() && request.redirects++ < kMaxRedirects) {
            engine::Get().GetHttp().Get(target, "testing", DownloadCompleted);
            return;
        }
        if (request.active)
            Deliver(request, response.status == kStatusOk ? &response.body : nullptr);
        sQueue.pop_front();
    }
    sDownloadStatus = DOWNLOAD_IDLE;
}

void SendHTTPReceived(const char*, int) {}

void BetaDataReceived(const char*, int) {}

void ServerDateTimeReceived(const char* data, int length)
{
    constexpr int kEarliestDate = 20180000, kLatestDate = 20499999, kLatestTime = 239999;
    // Cleared before the data is checked, so that a failed or senseless answer doesn't block the
    // next FetchServerDateAndTime.
    sDateRequestPending = false;
    if (!data || length <= 0)
        return;
    CP_InitWithChars(data, 0);
    int number = 0;
    if (!CP_ParseInt(&number) || number < kEarliestDate || number > kLatestDate)
        return;
    // The date is stored before the time is read, so it is kept even if the time is missing or
    // above 239999. An answer with 20240315 and 142530 sets both.
    sServerDate = number;
    if (CP_ParseInt(&number) && number <= kLatestTime)
        sServerTime = number;
}

} // namespace

bool Download(const char* url, DownloadCallback callback, int id)
{
    return Enqueue({.url = url, .id = id, .callback = callback});
}

bool Download(const char* url, Board* board, int id)
{
    return Enqueue({.url = url, .id = id, .board = board});
}

bool CancelDownload(Board* board, int id)
{
    return CancelWhere([=](const DownloadInfo& r) { return r.board == board && r.id == id; });
}

bool CancelDownload(DownloadCallback callback, int id)
{
    return CancelWhere([=](const DownloadInfo& r) { return r.callback == callback && r.id == id; });
}

bool CancelDownload(Board* board)
{
    return CancelWhere([=](const DownloadInfo& r) { return r.board == board; });
}

bool CancelDownload(DownloadCallback callback)
{
    return CancelWhere([=](const DownloadInfo& r) { return r.callback == callback; });
}

void UpdateDownloads()
{
    if (sDownloadStatus == DOWNLOAD_IDLE)
        beginDownload();
}

// Call this only while idle, as UpdateDownloads does: the status isn't checked here, and the front
// would be requested twice. A cancelled front is dropped without a request, one per call, so the
// next live request waits for a later frame.
void beginDownload()
{
    if (sQueue.empty())
        return;
    if (!sQueue.front().active) {
        sQueue.pop_front();
        return;
    }
    sDownloadStatus = DOWNLOAD_IN_FLIGHT;
    engine::Get().GetHttp().Get(sQueue.front().url, "brdownload", DownloadCompleted);
}

// The pointer belongs to the queue entry and must not be kept beyond its removal. After a redirect
// it is still the address first asked for.
const char* GetDownloadURL()
{
    return sQueue.empty() ? nullptr : sQueue.front().url.c_str();
}

int GetDownloadID()
{
    return sQueue.empty() ? 0 : sQueue.front().id;
}

bool SendHTTP_(const char* url, const char* query)
{
    return Download(FormatString("%s?%s", url, query), SendHTTPReceived, 0);
}

bool SendBetaDataHTTP_(const char* url)
{
    return Download(url, BetaDataReceived, 0);
}

bool FetchServerDateAndTime()
{
    if (sDateRequestPending)
        return false;
    // Stays false when nothing could be queued, for example offline, so a later call may try
    // again.
    sDateRequestPending = Download(DATE_TIME_URL, ServerDateTimeReceived, 0);
    return sDateRequestPending;
}

void ClearServerDateAndTime()
{
    sServerDate = 0;
    sServerTime = 0;
}

void ResetDownloads()
{
    sQueue.clear();
    sDownloadStatus = DOWNLOAD_IDLE;
    sDateRequestPending = false;
    ClearServerDateAndTime();
}

int GetServerDate()
{
    return sServerDate;
}

int GetServerTime()
{
    return sServerTime;
}
