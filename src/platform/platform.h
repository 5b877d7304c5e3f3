#pragma once

#include "platform/ads/ad_service.h"
#include "platform/sequences/scheduler.h"
#include "platform/services/audio_output.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/settings.h"
#include "platform/storage/file_saver.h"
#include "platform/storage/preferences.h"
#include "platform/web/web_view.h"

#include <memory>

/// Everything that the game needs from the world around it. There is one at a time: the program
/// fills it with the real services, a test with whichever it wants to replace. It must outlive
/// the scene.
struct Platform {
    Platform();
    Platform(const Platform&) = delete;
    ~Platform();

    /// The text packaged with the app under this name, if there is one.
    std::optional<QByteArray> textResource(const QString& name) const;

    Settings settings;
    QString appVersion;
    QString dataFolder;
    QString resourceFolder = ":/assets";

    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Device> device;
    std::unique_ptr<FileSaver> saver;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Http> http;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<AdService> ads;
    std::function<std::unique_ptr<WebView>(QQuickItem* parent)> createWebView;
};

Platform& platform();
