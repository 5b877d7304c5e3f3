/*
 * Gives each test a platform of real services on its own temporary folder, then swaps the
 * scheduler, device, HTTP, audio and web view for fakes. Messages from Qt and the game run through
 * one handler, which either records them or fails the test, and the destructor searches that
 * record at the end. Two clocks are in play: wait moves game time, while eventually spins the
 * event loop in real time.
 */
#include "support/platform_test.h"

#include "app/real_platform.h"
#include "payclient/web_post.h"
#include "platform/storage/files.h"
#include "platform/storage/json_reader.h"

#include <QTest>
#include <sys/syscall.h>
#include <unistd.h>

/// Takes the place of the C library's.
extern "C" int fdatasync(int descriptor) {
    // Goes straight to the kernel, since a call by name would come back here.
    if (!diskFails)
        return int(syscall(SYS_fdatasync, descriptor));
    errno = EIO;
    return -1;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace,
// where QString lives.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    PrintTo(QString::fromUtf8(bytes), out);
}

PlatformTest::PlatformTest() {
    // These are static and would otherwise carry over from the test before.
    log.clear();
    qtWarningsFail = true;
    diskFails = false;
    qInstallMessageHandler(takeMessage);
    WebPost::cachedDeviceId.clear();
    WebPost::order_no.clear();

    useRealServices(services, folder.path());
    services.settings = {
        .paymentUrl = "https://pay.example/api/v1",
        .paymentAppKey = "AppKey0123456789",
        .paymentSecret = "SecretSecretSecretSecret01234567",
        .adsGameId = "7654321",
        .versionUrl = "https://version.example/checkversion",
        .storeUrl = "https://store.example/decant",
        .supportEmail = "help@example.com",
    };
    time = replace<ManualScheduler>(services.scheduler);
    device = replace<FakeDevice>(services.device);
    http = replace<FakeHttp>(services.http);
    audio = replace<FakeAudio>(services.audio);
    services.createWebView = [](QQuickItem*) { return std::make_unique<FakeWebView>(); };
}

// The members of a derived fixture, such as the game window, are gone by now, so the log also
// holds what was written while they closed.
PlatformTest::~PlatformTest() {
    EXPECT_EQ(logged("A sequence failed"), 0);
    for (const QString& secret : {services.settings.paymentSecret, services.settings.paymentAppKey,
                                  device->facts.uniqueIdentifier}) {
        // An empty text is found in every line of the log, so it is left out.
        EXPECT_TRUE(secret.isEmpty() || !logged(secret)) << "A secret is in the log";
    }
    qInstallMessageHandler(nullptr);
}

bool PlatformTest::eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 60'000);
}

HttpResponse PlatformTest::fetch(const HttpRequest& request) const {
    std::optional<HttpResponse> response;
    std::unique_ptr<HttpCall> call = services.http->send(request, [&](HttpResponse arrived) {
        response = arrived;
        call.reset();
    });
    EXPECT_TRUE(eventually([&] { return response.has_value(); }));
    return response.value();
}

void PlatformTest::writeFile(const QString& fileName, const QByteArray& content) const {
    files::write(path(fileName), content);
}

QByteArray PlatformTest::readFile(const QString& fileName) const {
    return files::read(path(fileName));
}

QJsonObject PlatformTest::readJson(const QString& fileName) const {
    return json::parseObject(readFile(fileName));
}

void PlatformTest::takeMessage(QtMsgType type, const QMessageLogContext& from,
                               const QString& text) {
    // The game's own lines are recorded, even its errors. A warning or worse from elsewhere fails
    // the test, and one that mentions a .qml file does so even with qtWarningsFail off.
    if (qstrcmp(from.category, "decant") == 0)
        log.append((type == QtInfoMsg      ? ""
                    : type == QtWarningMsg ? "warning: "
                                           : "error: ") +
                   text);
    else if (type != QtDebugMsg && type != QtInfoMsg && (qtWarningsFail || text.contains(".qml")))
        ADD_FAILURE() << text.toStdString();
    else
        log.append(text);
}
