#include "platform/scene/button.h"

#include <QQuickWindow>
#include <ranges>

namespace {

/// The button that a press at this point of the window would reach, among an item and its children.
const Button* frontmostAt(QPointF position, const QQuickItem& item) {
    const bool inside = item.contains(item.mapFromScene(position));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !inside))
        return nullptr;

    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children | std::views::reverse) {
        if (const Button* button = frontmostAt(position, *child))
            return button;
    }
    return inside ? qobject_cast<const Button*>(&item) : nullptr;
}

} // namespace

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
    // The release comes here even if a panel has opened over the button since the press.
    const bool isTap =
        released && pressed && frontmostAt(point.scenePosition(), *window()->contentItem()) == this;
    setPressed(inside && !released);
    if (isTap)
        Q_EMIT tapped();
}

void Button::setPressed(bool down) {
    if (std::exchange(pressed, down) != down)
        Q_EMIT pressedChanged();
}
