#pragma once

#include "platform/scene/graphic.h"
#include "platform/scene/sprite_cache.h"

/// Shows an SVG sprite, multiplied by the colour. It is drawn for the exact pixels that it covers,
/// so it is sharp at any size and density, and not before it is first visible.
class Picture : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sprite READ sprite WRITE setSprite NOTIFY spriteChanged)
    /// Covers the whole item, cropping the sprite, instead of fitting inside it.
    Q_PROPERTY(bool cover MEMBER cover)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    QUrl sprite() const { return currentSprite; }
    void setSprite(const QUrl& sprite);

Q_SIGNALS:
    void spriteChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QUrl currentSprite;
    bool cover = false;
    SpriteImage image;
};
