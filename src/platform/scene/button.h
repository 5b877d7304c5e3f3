#pragma once

#include "platform/scene/graphic.h"

/// An area that answers a tap by finger or mouse, and lets none through to what lies below. A press
/// is no tap if it is dragged off, or if another button covers this one by its release.
class Button : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    explicit Button(QQuickItem* parent = nullptr);

    bool isPressed() const { return pressed; }

Q_SIGNALS:
    void tapped();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override { follow(event->point(0)); }
    void mouseMoveEvent(QMouseEvent* event) override { follow(event->point(0)); }
    void mouseReleaseEvent(QMouseEvent* event) override { follow(event->point(0)); }
    void mouseUngrabEvent() override { setPressed(false); }
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override { setPressed(false); }

private:
    void follow(const QEventPoint& point);
    void setPressed(bool down);

    bool pressed = false;
};
