#pragma once

#include <QString>

/// What differs from one release of the game to another. It is read once, at launch.
struct Settings {
    QString paymentUrl;
    QString paymentAppKey;
    QString paymentSecret;
    QString adsGameId;
    QString versionUrl;
    QString storeUrl;
    QString supportEmail;
};
