// Under a dark desktop theme the game keeps the light classic colours: the
// window colour, and with it every silhouette, stays light, and so do its
// controls, as a dark theme would otherwise turn a set of dark pictures into
// a board that looks placed from the start. This program has a main of its
// own: the dark style and palette are the application's before the game's
// layer starts, as a desktop's theme is.

#include "support/ProgramFixture.h"

#include "game/Board.h"
#include "images/ImageSet.h"
#include "platform/desktop/NativeWidget.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QPalette DarkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    return dark;
}

// A style whose own palette is dark, as dark desktop themes have.
class DarkStyle : public QProxyStyle {
public:
    DarkStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    QPalette standardPalette() const override { return DarkPalette(); }
};

// The window colour the application had from the theme, before the game's
// layer started.
QColor themeWindowColour;

bool IsLight(TColor color)
{
    return RedOf(color) >= 0xC0 && GreenOf(color) >= 0xC0 && BlueOf(color) >= 0xC0;
}

class DarkThemeTest : public ProgramTest {};

TEST_F(DarkThemeTest, TheWindowTheSilhouettesAndTheControlsKeepTheLightClassicColours)
{
    ASSERT_LT(themeWindowColour.lightness(), 0x60) << "the theme was not dark";
    ASSERT_TRUE(Start());
    const TColor face = ColorToRGB(clBtnFace);
    EXPECT_TRUE(IsLight(face)) << std::hex << face;
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    EXPECT_EQ(SurfacePixel(620, 10), face);

    // Each silhouette is the window colour where its picture is not white.
    for (int object = 0; object < ObjectCount; ++object) {
        const PixelView picture = ImageOf(ImageKind::Picture, ObjectRowOf(object), ObjectColumnOf(object)).View();
        const TBitmap& silhouette = ImageOf(ImageKind::PictureSilhouette, ObjectRowOf(object), ObjectColumnOf(object));
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                ASSERT_EQ(silhouette.Canvas()->Pixels(x, y), picture.IsShape(x, y) ? face : clWhite)
                    << "object " << object << " at " << x << ", " << y;
    }

    // The screen shows light buttons and light group boxes with dark text.
    const QImage screen = gui::GrabClientArea(Form());
    const TRect button = Form().ComputerPlacesButton->BoundsRect();
    EXPECT_TRUE(IsLight(gui::ColorAt(screen, button.Left + 4, button.Top + 4)));
    const TRect group = Form().ObjectTypeGroup->BoundsRect();
    EXPECT_TRUE(IsLight(gui::ColorAt(screen, group.Right - 6, group.Bottom - 6)));
    EXPECT_EQ(WidgetOf(*Form().SilentCheckBox)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "These tests need a display; run them under xvfb-run.\n");
        return 1;
    }
    const QTemporaryDir configuration;
    setenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    QApplication::setStyle(new DarkStyle);
    QApplication::setPalette(DarkPalette());
    themeWindowColour = QApplication::palette().color(QPalette::Window);
    Application->Initialize();
    return RUN_ALL_TESTS();
}
