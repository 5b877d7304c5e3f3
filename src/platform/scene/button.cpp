#include "platform/scene/button.h"

Button::Button(QQuickItem* parent) : Graphic(parent) {
    // Qt Quick turns a touch into mouse events for an item that takes only those.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Button::mousePressEvent(QMouseEvent*) {
    setPressed(true);
}

void Button::mouseMoveEvent(QMouseEvent* event) {
    setPressed(contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent*) {
    if (!pressed)
        return;
    setPressed(false);
    Q_EMIT tapped();
}

void Button::mouseUngrabEvent() {
    setPressed(false);
}

void Button::setPressed(bool down) {
    if (std::exchange(pressed, down) != down)
        Q_EMIT pressedChanged();
}
