/*
 * Saves the image through a write-only QBuffer into a byte array, and returns empty bytes when
 * saving fails.
 */
#include "EncodedImage.h"

#include <QBuffer>

QByteArray EncodedImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        return {};
    return bytes;
}
