/*
 * Turns layer colours into plain 0x00BBGGRR values and into Qt colours. A system colour resolves
 * to the desktop palette's window-text colour when it is clWindowText, and to the palette's window
 * colour for any other system colour. The palette is read at most once, and only after a GUI
 * application exists.
 */
#include "platform/graphics/QtColors.h"
#include "platform/graphics/Types.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr TColor FallbackButtonFace = 0xF0F0F0;
constexpr TColor FallbackWindowText = 0x000000;

TColor FromQColor(const QColor& color)
{
    return RGBColor(color.red(), color.green(), color.blue());
}

// Desktop colours are looked up once, when a GUI application exists; the
// style does not change while the program runs.
TColor ResolveSystemColor(TColor color)
{
    static bool resolved = false;
    static TColor buttonFace = FallbackButtonFace;
    static TColor windowText = FallbackWindowText;
    // Until a QGuiApplication exists, each call tries again and returns the fallbacks meanwhile;
    // once read, the palette is not read again.
    if (!resolved && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QPalette palette = QGuiApplication::palette();
        buttonFace = FromQColor(palette.color(QPalette::Window));
        windowText = FromQColor(palette.color(QPalette::WindowText));
        resolved = true;
    }
    return color == clWindowText ? windowText : buttonFace;
}

} // namespace

TColor ColorToRGB(TColor color)
{
    // A colour that is not a system colour keeps only its low 24 bits.
    return IsSystemColor(color) ? ResolveSystemColor(color) : (color & 0xFFFFFF);
}

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}
