/*
 * Draws SVG sprites on pool threads and shares the results. A request returns a future at once,
 * and the cache keeps that future, not the finished image, so a second request for the same path,
 * size, tint and mode joins a drawing still under way.
 */
#include "platform/scene/sprite_cache.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

namespace {

constexpr qsizetype cacheBytes = 8 << 20;

void multiply(QImage& image, QColor tint) {
    const QImage shape = image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), QColor(tint.rgb()));
    // Multiplying by an opaque colour also fills the transparent surroundings, so the original
    // alpha is put back from the copy.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
    // Still in DestinationIn, where just the tint's alpha counts: a half-transparent tint halves
    // the opacity.
    painter.fillRect(image.rect(), tint);
}

QImage draw(const QUrl& sprite, QSize pixels, QColor tint, bool cover) {
    QSvgRenderer svg(':' + sprite.path());
    const auto fit = cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    // A 20 by 10 view box in 100 by 100 pixels becomes 100 by 50 when fitted, or 200 by 100 with
    // cover, where centring cuts 50 pixels off either side.
    QRectF area({}, svg.viewBoxF().size().scaled(pixels, fit));
    area.moveCenter(QRectF({}, pixels).center());

    QImage image(pixels, cover ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(cover ? Qt::black : Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, area);
    painter.end();
    if (tint != Qt::white)
        multiply(image, tint);
    return image;
}

} // namespace

SpriteImage spriteImage(const QUrl& sprite, QSize pixels, QColor tint, bool cover) {
    if (sprite.isEmpty() || pixels.isEmpty())
        return {};

    static QCache<QString, SpriteImage> cache(cacheBytes);
    const QString key = sprite.path() + QString::asprintf(" %dx%d %x %d", pixels.width(),
                                                          pixels.height(), tint.rgba(), cover);
    if (const SpriteImage* known = cache.object(key))
        return *known;

    const auto drawn = std::make_shared<std::promise<QImage>>();
    QThreadPool::globalInstance()->start(
        [=] { drawn->set_value(draw(sprite, pixels, tint, cover)); });
    const SpriteImage image = std::make_shared<std::shared_future<QImage>>(drawn->get_future());
    // The cost is four bytes per pixel. An image dearer than the whole cache is deleted by insert
    // at once, which is why the local copy is returned.
    cache.insert(key, new SpriteImage(image), qsizetype(4) * pixels.width() * pixels.height());
    return image;
}
