#pragma once

#include "support/fakes.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

/// A platform on a temporary data folder, with time, network, sound and web view in the test's
/// hands. A warning from Qt or QML fails the test.
class PlatformTest : public testing::Test {
protected:
    PlatformTest();
    ~PlatformTest() override;

    /// Puts a new fake in a service's place.
    template <class Fake, class Service>
    static Fake* replace(std::unique_ptr<Service>& service) {
        service = std::make_unique<Fake>();
        return static_cast<Fake*>(service.get());
    }

    void wait(double seconds) { time->advance(seconds); }
    /// Runs the event loop in real time, for what other processes and threads have to do.
    static bool eventually(const std::function<bool()>& condition);
    /// Sends a request and waits for its response. The test must have put real HTTP in place.
    HttpResponse fetch(const HttpRequest& request) const;

    QString path(const QString& fileName) const { return folder.filePath(fileName); }
    void writeFile(const QString& fileName, const QByteArray& content) const;
    QByteArray readFile(const QString& fileName) const;
    QJsonObject readJson(const QString& fileName) const;

    /// How many lines of the log hold this text. The game's errors start with "error: ", its
    /// warnings with "warning: ".
    static qsizetype logged(const QString& text) { return log.filter(text).size(); }

    static inline QStringList log;
    /// Off for tests that start the web engine, which has remarks of its own about the machine.
    static inline bool qtWarningsFail = true;

    QTemporaryDir folder;
    Platform services;
    ManualScheduler* time;
    FakeDevice* device;
    FakeHttp* http;
    FakeAudio* audio;

private:
    static void takeMessage(QtMsgType type, const QMessageLogContext& from, const QString& text);
};
