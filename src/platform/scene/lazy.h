#pragma once

#include <QQmlComponent>
#include <QQuickItem>

/// Makes its content, as the first child of the item that it stands in, when that item is first
/// visible. The objects that the game refers to exist from the launch; what merely draws them goes
/// in here, and costs nothing until it is seen.
class Lazy : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlComponent* content MEMBER content)
    /// None until it has been made.
    Q_PROPERTY(QQuickItem* item MEMBER item NOTIFY itemChanged)

Q_SIGNALS:
    void itemChanged();

private:
    void classBegin() override {}
    void componentComplete() override;
    void makeIfVisible(QQuickItem& host);

    QQmlComponent* content = nullptr;
    QQuickItem* item = nullptr;
};
