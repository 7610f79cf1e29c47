// GET requests that never hold up a frame. Redirects are reported, not followed.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    int status = 0; // 0 when no whole answer came
    std::string headers;
    std::string body;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    // The callback runs exactly once, between two frames, on the frame thread.
    virtual void Get(const std::string& url, const std::string& tag, Callback callback) = 0;
};

} // namespace engine
