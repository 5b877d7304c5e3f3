/*
 * Runs the real HTTP client against a small server on this machine. Each test calls serve() once,
 * which starts the server on a thread of its own and gives the address for fetch(). The handlers
 * echo, redirect or dawdle, and the echoes counter tells what really reached the server.
 */
#include "platform/services/network_http.h"
#include "support/platform_test.h"

#include <QProcess>
#include <httplib.h>

namespace {

using namespace std::chrono_literals;
using Result = HttpResponse::Result;

struct RealHttp : PlatformTest {
    RealHttp() { replace<NetworkHttp>(services.http); }

    // The thread has to be joined before the members go, as destroying a running std::thread ends
    // the program. The join returns only once the server has stopped.
    ~RealHttp() override {
        server->stop();
        thread.join();
    }

    /// Gives the address at which the server answers.
    QString serve(std::unique_ptr<httplib::Server> toRun, const QString& scheme = "http") {
        server = std::move(toRun);
        const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
            ++echoes;
            response.body = request.get_header_value("Content-Type") + ' ' + request.body;
        };
        // Status 307 asks the client to repeat the same method and body, so a client that followed
        // it would post the form a second time.
        const auto redirect = [](auto&, auto& response) { response.set_redirect("/echo", 307); };
        server->Get("/echo", echo).Post("/echo", echo);
        server->Get("/moved", redirect).Post("/moved", redirect);
        server->Get("/slow", [](auto&, auto&) { std::this_thread::sleep_for(500ms); });
        // One request for each connection, so that no idle one is left open when the server stops.
        server->set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known here, and letting the system
        // choose it avoids clashes.
        const int port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        // The destructor's stop() must find a server that is already running.
        eventually([this] { return server->is_running(); });
        return scheme + "://127.0.0.1:" + QString::number(port);
    }

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    // Atomic because the server's threads count while the test's thread reads.
    std::atomic<int> echoes = 0;
};

TEST_F(RealHttp, SendsAFormByteForByteAndNeverOnToARedirect) {
    const QString base = serve(std::make_unique<httplib::Server>());
    EXPECT_EQ(fetch({.url = base + "/echo", .form = "a=%2f%20"}).body,
              "application/x-www-form-urlencoded a=%2f%20");

    // The redirect comes back as a failure, and echoes stays at the 1 from the request before.
    // Without a form the same redirect is followed.
    const HttpResponse moved = fetch({.url = base + "/moved", .form = "card=1"});
    EXPECT_EQ(moved.result, Result::ProtocolError);
    EXPECT_EQ(moved.status, 307);
    EXPECT_EQ(echoes, 1);
    EXPECT_TRUE(fetch({.url = base + "/moved"}).succeeded());
}

TEST_F(RealHttp, TellsItsFailuresApart) {
    const QString base = serve(std::make_unique<httplib::Server>());
    EXPECT_EQ(fetch({.url = base + "/missing"}).status, 404);
    // The handler sleeps for 500 ms, far beyond the 20 ms allowed. The name in the next check ends
    // in .invalid, which is reserved and does not resolve.
    EXPECT_EQ(fetch({.url = base + "/slow", .timeout = 20ms}).error, "Request timeout");
    EXPECT_EQ(fetch({.url = "http://nowhere.invalid/"}).error, "Cannot resolve destination host");
}

TEST_F(RealHttp, ACancelledRequestNeverAnswers) {
    const QString base = serve(std::make_unique<httplib::Server>());
    // Dropping the returned handle cancels the request. The full round trip that follows leaves
    // time for a stray answer to show itself.
    services.http->send({.url = base + "/echo"}, [](auto) { ADD_FAILURE(); }).reset();
    EXPECT_TRUE(fetch({.url = base + "/echo"}).succeeded());
}

TEST_F(RealHttp, SendsNothingToAServerWhoseCertificateItCannotVerify) {
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    // The certificate names the right address but is signed by itself, so only the missing trust
    // can make the handshake fail.
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout key -out certificate "
                         "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    openssl.waitForFinished();
    const QString base = serve(std::make_unique<httplib::SSLServer>(qPrintable(path("certificate")),
                                                                    qPrintable(path("key"))),
                               "https");
    EXPECT_EQ(fetch({.url = base + "/echo", .form = "card=1"}).error, "SslHandshakeFailedError");
    // The form must not have left the client before the certificate was checked.
    EXPECT_EQ(echoes, 0);
}

} // namespace
