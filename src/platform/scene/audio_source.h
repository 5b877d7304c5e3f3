#pragma once

#include <QObject>
#include <QUrl>
#include <qqmlregistration.h>

/// Plays one clip at a time.
class AudioSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl clip MEMBER clip WRITE setClip)
    Q_PROPERTY(bool loop MEMBER loop)

public:
    /// Stops the clip that it replaces.
    void setClip(const QUrl& next);

    /// Plays the clip from its beginning.
    void play() const;
    void stop() const;

private:
    QUrl clip;
    bool loop = false;
};
