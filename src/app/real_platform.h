#pragma once

#include "platform/platform.h"

/// The build's settings, with whatever the environment overrides.
Settings readSettings();

std::unique_ptr<WebView> engineWebView(QQuickItem* parent);

/// Fills the platform with the real services, keeping the player's files in `dataFolder`. The
/// scheduler and the sound card are left to the caller, who has to start them.
void useRealServices(Platform& services, const QString& dataFolder);
