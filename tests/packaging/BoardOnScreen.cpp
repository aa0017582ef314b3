// Tells whether a screen shows the game's board drawn from a given image
// set: somewhere on it, 30 cells in the board's grid, each holding the
// silhouette of a different object of that set (white where the object's
// picture is white, one and the same window colour everywhere else).
//
//   quelvara-board-on-screen --images DIR (--grab | --screenshot FILE.png) [--save FILE.png]
//
// --grab reads the X display's whole screen; --screenshot reads a picture of
// the screen taken by other means (a Wayland compositor's screenshooter).
// Exit status: 0 the board is shown, 1 it is not, 2 the command line or the
// image set is wrong.

#include "game/Board.h"
#include "images/ImageSet.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr QRgb White = 0xFFFFFFu;

struct Silhouette {
    std::vector<bool> shape; // row by row, ImageWidth x ImageHeight
};

QRgb ColourAt(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0xFFFFFFu;
}

std::optional<Silhouette> LoadSilhouette(const std::string& fileName)
{
    const QImage picture = QImage(QString::fromStdString(fileName)).convertToFormat(QImage::Format_RGB32);
    if (picture.width() != ImageWidth || picture.height() != ImageHeight)
        return std::nullopt;
    Silhouette silhouette;
    for (int y = 0; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x)
            silhouette.shape.push_back(ColourAt(picture, x, y) != White);
    return silhouette;
}

// Whether the cell whose image area starts at (left, top) shows the
// silhouette: white where it is white, the window colour elsewhere. The
// first shape pixel met fixes the window colour.
bool ShowsSilhouette(const QImage& screen, int left, int top, const Silhouette& silhouette,
                     std::optional<QRgb>& windowColour)
{
    std::optional<QRgb> colour = windowColour;
    for (int y = 0; y < ImageHeight; ++y) {
        for (int x = 0; x < ImageWidth; ++x) {
            const QRgb pixel = ColourAt(screen, left + x, top + y);
            if (!silhouette.shape[y * ImageWidth + x]) {
                if (pixel != White)
                    return false;
            } else if (pixel == White || (colour && pixel != *colour)) {
                return false;
            } else {
                colour = pixel;
            }
        }
    }
    windowColour = colour;
    return true;
}

// Whether the board's top-left corner is at (left, top): every cell shows a
// different object's silhouette.
bool BoardAt(const QImage& screen, int left, int top, const std::vector<Silhouette>& silhouettes)
{
    std::vector<bool> shown(silhouettes.size(), false);
    std::optional<QRgb> windowColour;
    for (int cell = 0; cell < ObjectCount; ++cell) {
        const TPoint corner = CellCorner(cell);
        bool found = false;
        for (size_t object = 0; object < silhouettes.size() && !found; ++object) {
            if (!shown[object] &&
                ShowsSilhouette(screen, left + corner.X, top + corner.Y, silhouettes[object], windowColour)) {
                shown[object] = true;
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

int Usage()
{
    std::cerr << "usage: quelvara-board-on-screen --images DIR (--grab | --screenshot FILE.png) [--save FILE.png]\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    std::string images, screenshot, save;
    bool grab = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--images" && hasValue)
            images = argv[++i];
        else if (argument == "--screenshot" && hasValue)
            screenshot = argv[++i];
        else if (argument == "--save" && hasValue)
            save = argv[++i];
        else if (argument == "--grab")
            grab = true;
        else
            return Usage();
    }
    if (images.empty() || grab == !screenshot.empty())
        return Usage();

    std::vector<Silhouette> silhouettes;
    for (int object = 0; object < ObjectCount; ++object) {
        const std::string file = images + "/" +
            ImageFileName(FilePrefixOf(ImageKind::Picture), ObjectRowOf(object), ObjectColumnOf(object));
        std::optional<Silhouette> silhouette = LoadSilhouette(file);
        if (!silhouette) {
            std::cerr << "cannot read a " << ImageWidth << " x " << ImageHeight << " picture from " << file << "\n";
            return 2;
        }
        silhouettes.push_back(std::move(*silhouette));
    }

    QImage screen;
    if (grab) {
        QGuiApplication application(argc, argv);
        QScreen* primary = QGuiApplication::primaryScreen();
        if (primary)
            screen = primary->grabWindow(0).toImage();
    } else {
        screen = QImage(QString::fromStdString(screenshot));
    }
    if (screen.isNull()) {
        std::cerr << "no picture of the screen\n";
        return 2;
    }
    screen = screen.convertToFormat(QImage::Format_RGB32);
    if (!save.empty())
        screen.save(QString::fromStdString(save));

    for (int top = 0; top + BoardHeight <= screen.height(); ++top) {
        for (int left = 0; left + BoardWidth <= screen.width(); ++left) {
            if (BoardAt(screen, left, top, silhouettes)) {
                std::cout << "the board is shown at (" << left << ", " << top << ") of the "
                          << screen.width() << " x " << screen.height() << " screen\n";
                return 0;
            }
        }
    }
    std::cout << "no board on the " << screen.width() << " x " << screen.height() << " screen\n";
    return 1;
}
