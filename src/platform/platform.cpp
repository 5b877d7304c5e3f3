#include "platform/platform.h"

#include <QFile>

namespace {
Platform* current = nullptr;
}

Platform::Platform() {
    Q_ASSERT(!current);
    current = this;
}

Platform::~Platform() {
    // Their sequences call off their waits through the platform.
    ads.reset();
    saver.reset();
    current = nullptr;
}

std::optional<QByteArray> Platform::textResource(const QString& name) const {
    QFile file(resourceFolder + '/' + name + ".json");
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

Platform& platform() {
    return *current;
}
