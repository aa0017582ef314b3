/*
 * Fills a fresh temporary directory with copies of the shipped image files and offers ways to
 * damage them: remove, overwrite or replace one file.
 */
#include "support/ImageSetCopy.h"

#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

ImageSetCopy::ImageSetCopy(bool onlyMarker)
{
    const QDir shipped(QString::fromStdString(ShippedImageDirectory()));
    // With onlyMarker, only resim_0_0.bmp is copied. Otherwise every BMP and WAV file in the
    // shipped folder is copied.
    const QStringList names = onlyMarker ? QStringList{"resim_0_0.bmp"}
                                         : shipped.entryList({"*.bmp", "*.wav"}, QDir::Files);
    for (const QString& name : names)
        QFile::copy(shipped.filePath(name), dir_.filePath(name));
}

void ImageSetCopy::Remove(const std::string& name)
{
    QFile::remove(QString::fromStdString(File(name)));
}

void ImageSetCopy::Write(const std::string& name, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(File(name)));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

void ImageSetCopy::WriteBmp(const std::string& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    // The black pixel sits at the integer centre. For example, a 5×3 image gets it at (2, 1).
    image.setPixelColor(width / 2, height / 2, Qt::black);
    image.save(QString::fromStdString(File(name)), "BMP");
}
