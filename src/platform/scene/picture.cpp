/*
 * Turns a sprite's address into a scene graph node in stages. Changes of sprite, colour, size,
 * visibility or pixel ratio just ask for a polish, so several in one frame cost one lookup. The
 * polish fetches the image and asks for a repaint if the pointer differs, and the repaint uploads
 * the pixels.
 */
#include "platform/scene/picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

Picture::Picture(QQuickItem* parent) : Graphic(parent) {
    setFlag(ItemHasContents);
    connect(this, &Graphic::colorChanged, this, &QQuickItem::polish);
}

void Picture::setSprite(const QUrl& sprite) {
    if (std::exchange(currentSprite, sprite) == sprite)
        return;
    polish();
    Q_EMIT spriteChanged();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    Graphic::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    Graphic::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged)
        polish();
}

void Picture::updatePolish() {
    if (!window() || !isVisible())
        return;
    const QSize pixels = (size() * window()->effectiveDevicePixelRatio()).toSize();
    const SpriteImage wanted = spriteImage(currentSprite, pixels, color(), cover);
    if (std::exchange(image, wanted) != wanted)
        update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    if (!image)
        return nullptr;

    // Blocks until the drawing thread has delivered, so no frame is shown with the sprite missing.
    const QImage& pixels = image->get();
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(pixels));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(pixels.rect());
    // Undoes the scaling in updatePolish: 150 pixels at a ratio of 1.5 are 100 units wide, so each
    // image pixel meets one screen pixel.
    node->setRect({{}, QSizeF(pixels.size()) / window()->effectiveDevicePixelRatio()});
    return node;
}
