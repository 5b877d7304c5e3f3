#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>
#include <future>

/// An image that may still be being drawn. Equal pointers mean the same image.
using SpriteImage = std::shared_ptr<const std::shared_future<QImage>>;

/// A packaged SVG sprite, centred in an image of this size and multiplied by the tint. With
/// `cover` it is cropped to fill the image. There is none without a sprite or a size.
///
/// The sprites of a new screen are drawn side by side, on other threads. Recent images are shared.
SpriteImage spriteImage(const QUrl& sprite, QSize pixels, QColor tint = Qt::white,
                        bool cover = false);
