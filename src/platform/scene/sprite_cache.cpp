#include "platform/scene/sprite_cache.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr qsizetype cacheBytes = 8 << 20;

void multiply(QImage& image, QColor tint) {
    const QImage shape = image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), QColor(tint.rgb()));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
    painter.fillRect(image.rect(), tint);
}

QImage draw(const QUrl& sprite, QSize pixels, QColor tint, bool cover) {
    QSvgRenderer svg(':' + sprite.path());
    const auto fit = cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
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

QImage spriteImage(const QUrl& sprite, QSize pixels, QColor tint, bool cover) {
    if (sprite.isEmpty() || pixels.isEmpty())
        return {};

    static QCache<QString, QImage> cache(cacheBytes);
    const QString key = sprite.path() + QString::asprintf(" %dx%d %x %d", pixels.width(),
                                                          pixels.height(), tint.rgba(), cover);
    if (const QImage* known = cache.object(key))
        return *known;

    const QImage image = draw(sprite, pixels, tint, cover);
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}
