/*
 * Lays every rendered image out on one grey sheet. The image's kind picks a vertical block, the
 * object's row and column pick the tile within that block, and a label under the image gives the
 * file name and, for pictures, the object's name. The one-argument form takes the names from
 * ImageSetObjects.
 */
#include "ContactSheet.h"

#include "ImageSetFonts.h"
#include "QtText.h"

#include "images/ImageFiles.h"
#include "images/Objects.h"

#include <QFont>

#include <algorithm>
#include <QPainter>

namespace {

constexpr int SheetPadding = 12;
constexpr int TileGap = 10;
constexpr int BlockGap = 24;
constexpr int LabelPixelSize = 11;
constexpr int LabelLineHeight = 13;
constexpr int LabelLines = 2;
constexpr int KindCount = 3;
constexpr int TileWidth = ImageWidth;
// Each tile is the image plus room for two label lines of 13 pixels each.
constexpr int TileHeight = ImageHeight + LabelLines * LabelLineHeight;
constexpr int BlockHeight = ObjectRows * TileHeight + (ObjectRows - 1) * TileGap;
constexpr QRgb SheetGround = qRgb(0xD0, 0xD0, 0xD0);

} // namespace

QImage MakeContactSheet(const std::vector<RenderedImage>& images)
{
    std::vector<QString> names;
    for (const ImageSetObject& object : ImageSetObjects)
        names.push_back(QtText(object.name));
    return MakeContactSheet(images, names);
}

QImage MakeContactSheet(const std::vector<RenderedImage>& images, const std::vector<QString>& names)
{
    // Padding on both sides, plus one gap between each pair of neighbouring tiles or blocks.
    const int width = 2 * SheetPadding + ObjectColumns * TileWidth + (ObjectColumns - 1) * TileGap;
    const int height = 2 * SheetPadding + KindCount * BlockHeight + (KindCount - 1) * BlockGap;
    QImage sheet(width, height, QImage::Format_RGB888);
    sheet.fill(SheetGround);

    QPainter painter(&sheet);
    QFont labelFont(ArialFamily.family);
    labelFont.setPixelSize(LabelPixelSize);
    painter.setFont(labelFont);
    painter.setPen(Qt::black);
    for (const RenderedImage& rendered : images) {
        // Pictures, then Arial letters, then Times letters.
        const int block = int(std::find(FileImageKinds.begin(), FileImageKinds.end(), rendered.kind) -
                              FileImageKinds.begin());
        const int left = SheetPadding + ObjectColumnOf(rendered.objectIndex) * (TileWidth + TileGap);
        const int top = SheetPadding + block * (BlockHeight + BlockGap) +
                        ObjectRowOf(rendered.objectIndex) * (TileHeight + TileGap);
        // The image is drawn at its own size, with no scaling.
        painter.drawImage(left, top, rendered.image);

        QString label = QtText(rendered.fileName);
        if (rendered.kind == ImageKind::Picture)
            label += '\n' + names[std::size_t(rendered.objectIndex)];
        painter.drawText(QRect(left, top + ImageHeight, TileWidth, LabelLines * LabelLineHeight),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    return sheet;
}
