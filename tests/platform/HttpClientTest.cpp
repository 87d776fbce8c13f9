/*
 * Sends real requests to a loopback server that echoes method, token and body, and checks what
 * reaches the callback. Fetch turns one callback into a return value; the last test calls Send
 * itself, since it needs control over the owner and the callback.
 */
#include "play/PlayTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

class HttpClientTest : public SceneTest {
protected:
    // The callback fills a local by reference, so FinishRequests has to deliver the answer before
    // the return. The check for an empty list shows that Send itself does not call back.
    HttpResponse Fetch(const HttpRequest& request) {
        std::vector<HttpResponse> answers;
        Device::Current().Http().Send(Host(), request, [&](const HttpResponse& answer) { answers.push_back(answer); });
        EXPECT_TRUE(answers.empty());
        FinishRequests();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    LoopbackServer server{[this](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/hang") server.Hang();
        response.status = request.path == "/broken" ? 503 : 200;
        response.set_header("X-Method", request.method);
        response.set_content(request.get_header_value("X-Token") + request.body, "text/plain");
    }};
};

TEST_F(HttpClientTest, CarriesMethodHeadersBodyAndStatus) {
    const HttpResponse echo =
        Fetch({.url = server.Url(), .method = "PUT", .headers = {{"X-Token", "a"}}, .body = "bc"});
    EXPECT_TRUE(echo.Succeeded());
    EXPECT_EQ(echo.Header("x-METHOD"), "PUT");
    EXPECT_EQ(echo.body, "abc");

    const HttpResponse broken = Fetch({.url = server.Url() + "/broken"});
    EXPECT_FALSE(broken.Succeeded());
    EXPECT_EQ(broken.status, 503);
    // A 503 is still an answer, so the error stays empty; it is filled where no answer came.
    EXPECT_EQ(broken.error, "");
}

TEST_F(HttpClientTest, ReportsEveryWayOfGettingNoAnswer) {
    // The file exists, so the error expected for it cannot be put down to a missing file.
    const std::string localFile = "file://" + folder.Write("private", "secret").string();
    for (const std::string& url : {server.Url() + "/hang", localFile, std::string("not a url"), std::string()}) {
        const HttpResponse response = Fetch({.url = url, .timeoutSeconds = 0.2});
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpClientTest, ACallbackIsDroppedWithItsOwnerAndItsExceptionEndsOnlyItself) {
    HttpClient& http = Device::Current().Http();
    const Ref<Object> owner = Object::Create("Owner");
    http.Send(owner, {.url = server.Url()}, [](const HttpResponse&) { ADD_FAILURE() << "its owner is gone"; });
    owner->Destroy();

    bool secondAnswered = false;
    http.Send(Host(), {.url = server.Url()}, [&](const HttpResponse&) {
        http.Send(Host(), {.url = server.Url()}, [&](const HttpResponse&) { secondAnswered = true; });
        // Thrown after the inner Send: that request must still be answered, and the exception
        // counts as the one failed step.
        throw std::runtime_error("in a callback");
    });
    ExpectFailedSteps(1);
    FinishRequests();
    EXPECT_TRUE(secondAnswered);
}

}  // namespace
}  // namespace game
