#pragma once

#include "platform/sequences/sequence.h"

#include <QMap>
#include <QSet>

/// Writes the player's files, and does not give up on one: a save that fails is tried again every
/// few seconds, and once more when the saver is destroyed, at quit. Failures are logged.
class FileSaver {
public:
    ~FileSaver() { saveWhatIsLeft(); }

    /// Says whether the content is on disk now. It takes the place of any that is still unsaved.
    bool save(const QString& path, const QByteArray& content);

    /// The file holds something that the game could not load. It stays where it is until a save is
    /// ready to replace it, and is then kept under another name.
    void preserve(const QString& path) { preserved.insert(path); }

private:
    void write(const QString& path, const QByteArray& content);
    void saveWhatIsLeft();
    Sequence keepTrying();

    QMap<QString, QByteArray> unsaved;
    QSet<QString> preserved;
    SequenceOwner retries;
};
