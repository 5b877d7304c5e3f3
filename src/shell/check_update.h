#pragma once

#include "platform/scene/component.h"

/// Asks once a launch for the current version, and shows a panel if it is not ours.
class CheckUpdate : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* newVersionPanel MEMBER newVersionPanel)

public:
    QQuickItem* newVersionPanel = nullptr;
    QString versionURL;
    QString playStoreUrl;

    void onStarted() override { startSequence(CheckForUpdate()); }
    Q_INVOKABLE void OpenPlayStore() const;

private:
    void onCreated() override;
    Sequence CheckForUpdate();
};
