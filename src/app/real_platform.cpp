/*
 * Fills the Platform with the services of a real run. Settings start from the built-in values, and
 * environment variables replace them one by one. Web views are handed over as a function, so no
 * engine view is created until that function is called.
 */
#include "app/real_platform.h"

#include "built_in_settings.h"
#include "platform/ads/house_ad_service.h"
#include "platform/services/network_http.h"
#include "platform/services/system_device.h"
#include "platform/web/engine_web_view.h"

Settings readSettings() {
    // Pairs each variable with the member it overrides, so a new override of a text setting needs
    // only a row here.
    const std::pair<const char*, QString Settings::*> variables[] = {
        {"DECANT_PAYMENT_URL", &Settings::paymentUrl},
        {"DECANT_PAYMENT_APP_KEY", &Settings::paymentAppKey},
        {"DECANT_PAYMENT_SECRET", &Settings::paymentSecret},
        {"DECANT_ADS_GAME_ID", &Settings::adsGameId},
        {"DECANT_VERSION_URL", &Settings::versionUrl},
        {"DECANT_STORE_URL", &Settings::storeUrl},
        {"DECANT_SUPPORT_EMAIL", &Settings::supportEmail},
    };
    Settings settings = builtInSettings();
    for (const auto& [name, field] : variables) {
        // A variable that is set but empty counts as unset and keeps the built-in value.
        if (!qEnvironmentVariableIsEmpty(name))
            settings.*field = qEnvironmentVariable(name);
    }
    return settings;
}

std::unique_ptr<WebView> engineWebView(QQuickItem* parent) {
    return std::make_unique<EngineWebView>(QUrl("qrc:/Decant/WebPage.qml"), parent);
}

void useRealServices(Platform& services, const QString& dataFolder) {
    services.settings = readSettings();
    services.appVersion = builtInVersion;
    services.dataFolder = dataFolder;
    services.device = std::make_unique<SystemDevice>();
    services.saver = std::make_unique<FileSaver>();
    services.preferences = std::make_unique<Preferences>(dataFolder + "/preferences.json");
    services.http = std::make_unique<NetworkHttp>();
    services.ads = std::make_unique<HouseAdService>();
    services.createWebView = engineWebView;
}
