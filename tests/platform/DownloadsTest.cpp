#include "platform/Downloads.h"
#include "engine/desktop/CurlHttp.h"
#include "framework/BoardScene.h"
#include "support/HeadlessEngine.h"

#include <arpa/inet.h>
#include <atomic>
#include <gmock/gmock.h>
#include <thread>
#include <unistd.h>

namespace {

using testing::ElementsAre;

std::vector<std::string> sAnswers;

void Keep(const char* data, int length)
{
    sAnswers.push_back(data ? std::string(data, size_t(length)) : "failed");
}

// Answers on the loopback address, one request a connection.
class LocalServer {
public:
    LocalServer()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(mSocket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
        listen(mSocket, 4);
        mUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        mThread = std::thread([this] { Serve(); });
    }
    ~LocalServer()
    {
        shutdown(mSocket, SHUT_RDWR);
        mThread.join();
        close(mSocket);
    }

    std::string mUrl;
    std::atomic<int> mRequests = 0;

private:
    void Serve()
    {
        for (int client = 0; (client = accept(mSocket, nullptr, nullptr)) >= 0; close(client)) {
            std::string request;
            for (char byte = 0; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;)
                request += byte;
            ++mRequests;
            const std::string answer = "HTTP/1.1 " + Head(request) + "\r\nConnection: close\r\n\r\nhello";
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    std::string Head(std::string_view request) const
    {
        if (request.starts_with("GET /ok "))
            return "200 OK";
        if (request.starts_with("GET /moved "))
            return "302 Found\r\nLocation: " + mUrl + "/ok";
        if (request.starts_with("GET /loop "))
            return "302 Found\r\nLocation: " + mUrl + "/loop";
        return "404 Not Found";
    }

    int mSocket = socket(AF_INET, SOCK_STREAM, 0);
    std::thread mThread;
};

class Downloads : public testing::Test, public HeadlessEngine {
protected:
    Downloads()
    {
        mJava.mResults["hasConnection"] = true;
        RunScene(std::make_unique<BoardScene>());
    }
    ~Downloads() override
    {
        ResetDownloads();
        sAnswers.clear();
    }

    void Answer(const engine::HttpResponse& response)
    {
        Frame();
        mHttp.AnswerOldest(response);
    }
};

TEST_F(Downloads, FetchThroughTheRealClient)
{
    setenv("no_proxy", "127.0.0.1", 1);
    const LocalServer server;
    engine::CurlHttp curl;
    mActiveHttp = &curl;
    for (const char* path : {"/ok", "/moved", "/missing", "/loop"})
        ASSERT_TRUE(Download((server.mUrl + path).c_str(), Keep, 0));

    // The client's own timeouts bound this.
    while (GetDownloadURL()) {
        curl.Poll();
        Frame();
        usleep(1000);
    }
    EXPECT_THAT(sAnswers, ElementsAre("hello", "hello", "failed", "failed"));
    EXPECT_EQ(server.mRequests, 1 + 2 + 1 + 6);
}

TEST_F(Downloads, FollowNoRedirectToAStrangePlace)
{
    for (const std::string& target :
         {std::string("file:///etc/passwd"), std::string(), "http://" + std::string(600, 'a')}) {
        Download("http://example.org/", Keep, 0);
        Answer({302, "Location: " + target + "\r\n"});
        EXPECT_TRUE(mHttp.mWaiting.empty());
    }
    EXPECT_THAT(sAnswers, ElementsAre("failed", "failed", "failed"));
}

TEST_F(Downloads, CancelledOnesDeliverNothingAndTheQueueMovesOn)
{
    for (const int id : {1, 2, 3})
        Download("http://example.org/", Keep, id);
    Frame();
    EXPECT_TRUE(CancelDownload(Keep, 1) && CancelDownload(Keep, 2));
    mHttp.AnswerOldest({200, "", "first"});
    Frame();
    Answer({200, "", "third"});
    EXPECT_THAT(sAnswers, ElementsAre("third"));

    mJava.mPresent = false;
    EXPECT_FALSE(Download("http://example.org/", Keep, 0));
}

TEST_F(Downloads, OnlyAPlausibleServerDateIsKept)
{
    for (const char* body : {"20240105 134501", "20170101 120000", " 20250101 120000"}) {
        EXPECT_TRUE(FetchServerDateAndTime());
        EXPECT_FALSE(FetchServerDateAndTime());
        Answer({200, "", body});
        EXPECT_EQ(std::pair(GetServerDate(), GetServerTime()), std::pair(20240105, 134501));
    }
}

} // namespace
