#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>

/// A packaged SVG sprite, centred in an image of this size and multiplied by the tint. With
/// `cover` it is cropped to fill the image. Recent images are shared, not drawn again.
QImage spriteImage(const QUrl& sprite, QSize pixels, QColor tint, bool cover);
