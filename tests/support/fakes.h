/*
 * Stands in for the outside world, so that a test decides when time passes, what the network
 * answers and what the machine reports. Game code calls the services as usual; they note the
 * request or return a plain field, and the test sets the fields, reads the notes or triggers the
 * reply. Nothing here moves by itself: game time waits for advance, and a request waits for
 * respond.
 */
#pragma once

#include "platform/failure.h"
#include "platform/platform.h"

#include <QFileInfo>

/// While this is set, nothing that the test program writes reaches the disk: its sync fails.
inline bool diskFails = false;

/// Game time that passes only when a test says so.
class ManualScheduler : public Scheduler {
public:
    static constexpr GameTime frameLength{16'667};

    GameTime now() const override { return time; }

    // Moves in steps, each ending at the earliest of the end, the next due wait and, while
    // something animates, the next frame. With frames of 16'667 and an end 40'000 away, an
    // animation gets steps of 16'667, 16'667 and 6'666. Advancing by zero runs nothing, not even a
    // wait that is already due.
    void advance(double seconds) {
        const GameTime end = time + toGameTime(seconds);
        while (time < end) {
            const GameTime before = time;
            // Asked before time moves, so an animation that a wait starts in this step gets its
            // first frame in the next one.
            const bool animating = wantsFrame();
            time = std::min({end, nextDue().value_or(end), animating ? time + frameLength : end});
            if (animating)
                runFrame(std::chrono::duration<double>(time - before).count());
            runDueWaits();
        }
    }

private:
    GameTime time{0};
};

struct FakeDevice : Device {
    DeviceInfo facts{"device-1234", "Pixie", "Model 3", "Linux 6", "arm64"};
    // Separate from game time: advancing the scheduler leaves this clock where the test put it.
    QDateTime clock = QDateTime::fromString("2026-06-15T12:00:00+02:00", Qt::ISODate);
    bool online = true;
    bool opensLinks = true;
    QStringList openedLinks;

    DeviceInfo info() const override { return facts; }
    QDateTime now() const override { return clock; }
    bool isOnline() const override { return online; }
    void openLink(const QString& link) override {
        if (!opensLinks)
            throw Failure("no handler");
        openedLinks.append(link);
    }
};

/// Keeps every request waiting until the test answers it.
class FakeHttp : public Http {
public:
    QList<HttpRequest> sent;

    std::unique_ptr<HttpCall> send(const HttpRequest& request, Callback done) override {
        sent.append(request);
        auto call = std::make_unique<Call>();
        // The call owns the callback and the list only watches it, so destroying the call cancels
        // the request.
        call->done = std::make_shared<Callback>(std::move(done));
        waiting.append({request.url, call->done});
        return call;
    }

    /// How many requests whose address holds this text are neither answered nor cancelled.
    int pending(const QString& inUrl = "") const {
        return int(std::ranges::count_if(waiting, [&](auto& entry) { return entry.is(inUrl); }));
    }

    /// Answers the oldest of them.
    void respond(const QString& inUrl, const HttpResponse& response) {
        const auto entry = std::ranges::find_if(waiting, [&](auto& e) { return e.is(inUrl); });
        if (entry == waiting.end())
            throw Failure("no request to " + inUrl + " is pending");
        // Emptying the entry first marks the request as answered. The locked pointer keeps the
        // callback alive even if it destroys its own call, and the entry is not touched again, as
        // the callback may send more requests and grow the list.
        const auto done = std::exchange(entry->done, {}).lock();
        (*done)(response);
    }

    void answer(const QString& inUrl, const QByteArray& body) {
        respond(inUrl, {.result = HttpResponse::Result::Success, .status = 200, .body = body});
    }

private:
    struct Call : HttpCall {
        std::shared_ptr<Callback> done;
    };
    struct Waiting {
        QString url;
        std::weak_ptr<Callback> done;
        bool is(const QString& inUrl) const { return !done.expired() && url.contains(inUrl); }
    };
    QList<Waiting> waiting;
};

struct FakeAudio : AudioOutput {
    /// The effects by name, such as "click".
    QStringList effects;
    QUrl music;

    void play(const QUrl& clip, bool loop) override {
        if (loop)
            music = clip;
        else
            effects.append(QFileInfo(clip.path()).baseName());
    }
    // Stopping a tune that another has already replaced leaves the new one playing.
    void stop(const QUrl& clip) override {
        if (music == clip)
            music.clear();
    }
};

struct FakeWebView : WebView {
    QString page;

    void setFrame(const QRectF&) override {}
    void setBackgroundColor(const QColor&) override {}
    void show(Transition) override {}
    void hide(Transition) override {}
    void load(const QString& url) override { page = url; }

    void visit(const QString& url) { listener->OnPageStarted(this, url); }
    void fail() { listener->OnLoadingErrorReceived(this, -105, "no such host", page); }
    void close() { listener->OnWebViewShouldClose(this); }
};

/// An SDK that only notes what it is asked. The test plays its callbacks.
struct FakeAds : AdService {
    QStringList calls;
    bool ready = true;

    void Initialize(const QString& gameId, bool testMode, IAdInitializationListener*) override {
        calls.append("init " + gameId + (testMode ? " test" : ""));
    }
    void Load(const QString& id, IAdLoadListener*) override { calls.append("load " + id); }
    void Show(const QString& id, IAdShowListener*) override { calls.append("show " + id); }
    bool isInitialized() const override { return ready; }
};
