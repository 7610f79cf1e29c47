// The HTTP client on libcurl's multi interface: Poll moves every transfer along without waiting.
#pragma once

#include "engine/Http.h"

#include <list>

namespace engine {

class CurlHttp : public Http {
public:
    static constexpr size_t kMaxBodyBytes = 8 << 20;
    static constexpr size_t kMaxHeaderBytes = 64 << 10;

    CurlHttp();
    ~CurlHttp() override;

    void Get(const std::string& url, const std::string& tag, Callback callback) override;
    // Between frames; runs the callbacks of the transfers that have ended.
    void Poll();

private:
    struct Transfer;

    void NoteEndedTransfers();

    void* mMulti = nullptr; // made by the first request: the game seldom makes any
    std::list<Transfer> mTransfers;
};

} // namespace engine
