// Writing a bitmap to a file, with Qt's BMP writer: the desktop's tests and
// tools write files; the game never does.

#include "platform/graphics/Bitmap.h"

#include "platform/graphics/Exception.h"

#include <QImage>
#include <QString>

void TBitmap::SaveToFile(const std::string& fileName) const
{
    const PixelView pixels = View();
    if (pixels.top == nullptr)
        throw Exception("Cannot create file " + fileName);
    const QImage image(pixels.top, pixels.width, pixels.height, pixels.stride, QImage::Format_BGR888);
    if (!image.save(QString::fromStdString(fileName), "BMP"))
        throw Exception("Cannot create file " + fileName);
}
