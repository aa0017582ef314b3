/*
 * Converts the image to 8-bit RGB, then writes the two BMP headers and the pixel rows by hand.
 * Every size in the headers comes from the padded row length, so the headers and the data agree.
 */
#include "BmpFile.h"

#include "LittleEndian.h"

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int BitsPerPixel = 24;
constexpr int BytesPerPixel = BitsPerPixel / 8;
constexpr int RowAlignment = 4;
constexpr quint32 UncompressedRgb = 0; // BI_RGB

} // namespace

QByteArray EncodeBmp24(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int rowBytes = rgb.width() * BytesPerPixel;
    // Rounds up to a multiple of 4: a width of 5 gives 15 bytes, padded to 16.
    const int paddedRowBytes = (rowBytes + RowAlignment - 1) / RowAlignment * RowAlignment;
    const quint32 pixelBytes = quint32(paddedRowBytes) * quint32(rgb.height());
    const quint32 pixelOffset = FileHeaderSize + InfoHeaderSize;

    QByteArray file;
    file.reserve(int(pixelOffset + pixelBytes));
    // BITMAPFILEHEADER
    file.append("BM", 2);
    // The whole file size: 54 bytes of headers plus the pixel bytes.
    AppendLittleEndian32(file, pixelOffset + pixelBytes);
    AppendLittleEndian16(file, 0); // reserved
    AppendLittleEndian16(file, 0); // reserved
    AppendLittleEndian32(file, pixelOffset);
    // BITMAPINFOHEADER; a positive height means the bottom row comes first.
    AppendLittleEndian32(file, InfoHeaderSize);
    AppendLittleEndian32(file, quint32(rgb.width()));
    AppendLittleEndian32(file, quint32(rgb.height()));
    AppendLittleEndian16(file, 1); // planes
    AppendLittleEndian16(file, BitsPerPixel);
    AppendLittleEndian32(file, UncompressedRgb);
    AppendLittleEndian32(file, pixelBytes);
    AppendLittleEndian32(file, 0); // horizontal resolution: unspecified
    AppendLittleEndian32(file, 0); // vertical resolution: unspecified
    AppendLittleEndian32(file, 0); // colours used: none, no palette
    AppendLittleEndian32(file, 0); // important colours: all

    // The loop counts down so that the last scan line is written first.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* pixel = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x, pixel += BytesPerPixel) {
            // RGB888 stores red, green, blue, while BMP expects blue, green, red, hence the
            // reversed order.
            file.append(char(pixel[2])); // blue
            file.append(char(pixel[1])); // green
            file.append(char(pixel[0])); // red
        }
        // Pads each row with zero bytes; a width of 5 adds one.
        file.append(paddedRowBytes - rowBytes, '\0');
    }
    return file;
}
