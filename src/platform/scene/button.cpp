#include "platform/scene/button.h"

Button::Button(QQuickItem* parent) : Graphic(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // Touches that Qt turns into mouse events would lose every second finger and every quick
    // second tap.
    setAcceptTouchEvents(true);
}

void Button::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel)
        setPressed(false);
    else
        follow(event->points().first());
}

void Button::follow(const QEventPoint& point) {
    const bool inside = contains(point.position());
    const bool released = point.state() == QEventPoint::Released;
    const bool isTap = released && pressed;
    setPressed(inside && !released);
    if (isTap)
        Q_EMIT tapped();
}

void Button::setPressed(bool down) {
    if (std::exchange(pressed, down) != down)
        Q_EMIT pressedChanged();
}
