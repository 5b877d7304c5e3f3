/*
 * Takes its two addresses from the platform settings on creation, then fetches the published
 * version text and shows the panel if it differs from the app's own.
 */
#include "shell/check_update.h"

#include "platform/debug_log.h"
#include "platform/failure.h"
#include "platform/platform.h"

void CheckUpdate::onCreated() {
    versionURL = platform().settings.versionUrl;
    playStoreUrl = platform().settings.storeUrl;
}

Sequence CheckUpdate::CheckForUpdate() {
    if (!platform().device->isOnline())
        co_return;

    const HttpRequest request{.url = versionURL};
    const HttpResponse response = co_await responseTo(request);
    // Any difference counts, not only a higher number: an app at 1.3 shows the panel when the
    // answer is 1.2. Trimming keeps a final line break from counting as one.
    if (!response.succeeded())
        debugLog::error("Error: " + response.error);
    else if (QString::fromUtf8(response.body).trimmed() != platform().appVersion)
        newVersionPanel->setVisible(true);
}

void CheckUpdate::OpenPlayStore() const {
    try {
        platform().device->openLink(playStoreUrl);
    } catch (const Failure& failure) {
        debugLog::error("Failed to open the store page: " + failure.message());
    }
}
