#pragma once
// The running program with its sounds recorded instead of played, and helpers
// that drag with the real mouse and read the window surface back.

#include "game/Board.h"
#include "game/DragDrop.h"
#include "game/Game.h"
#include "images/ImageSet.h"
#include "platform/desktop/Sound.h"
#include "support/ProgramFixture.h"

#include <QElapsedTimer>
#include <QPoint>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// What the program asked to play, in order.
class RecordingSoundPlayer : public SoundPlayer {
public:
    struct Call {
        std::string fileName;
        unsigned flags;
    };

    bool Play(const std::string& fileName, unsigned flags) override
    {
        calls.push_back({fileName, flags});
        return true;
    }

    std::vector<std::string> FileNames() const
    {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.fileName);
        return names;
    }

    std::vector<Call> calls;
};

// The whole surface, pixel by pixel, to compare before and after.
struct SurfaceCopy {
    int width = 0;
    int height = 0;
    std::vector<TColor> pixels;
    TColor At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

class DragDropTest : public ProgramTest {
protected:
    void SetUp() override { previousPlayer_ = SetSoundPlayer(&sounds); }

    void TearDown() override
    {
        SetSoundPlayer(previousPlayer_);
        ProgramTest::TearDown();
    }

    int CurrentCell() const { return CellOf(TheGame().CurrentObject().ObjectIndex); }

    // Puts the current object's silhouette into the given cell, swapping it
    // with the object there, and draws the board again.
    void PutCurrentObjectInCell(int cell)
    {
        TheGame().SwapCells(cell, CurrentCell());
        ThePainter().DrawBoardCells(TheGame());
    }

    static QPoint CellCentre(int cell)
    {
        const TPoint corner = CellCorner(cell);
        return {corner.X + CellWidth / 2, corner.Y + CellHeight / 2};
    }

    // The centre of the sample box: no control lies there.
    static QPoint SampleBoxCentre() { return {SampleBoxCorner.X + 100, SampleBoxCorner.Y + 100}; }

    // Whether the surface shows the image with its top-left at the corner,
    // pixel for pixel.
    bool SurfaceShows(TPoint corner, const TBitmap& image)
    {
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (SurfacePixel(corner.X + x, corner.Y + y) != image.Canvas()->Pixels(x, y))
                    return false;
        return true;
    }
    bool CellShows(int cell, ImageKind kind, int objectIndex)
    {
        return SurfaceShows(CellCorner(cell), ImageOf(kind, ObjectRowOf(objectIndex), ObjectColumnOf(objectIndex)));
    }

    SurfaceCopy CopySurface()
    {
        SurfaceCopy copy;
        copy.width = Form().ClientWidth();
        copy.height = Form().ClientHeight();
        for (int y = 0; y < copy.height; ++y)
            for (int x = 0; x < copy.width; ++x)
                copy.pixels.push_back(SurfacePixel(x, y));
        return copy;
    }

    // A drag with the left button, as a hand makes it: press, each point of
    // the path, release at the last one.
    void Drag(QPoint from, const std::vector<QPoint>& path)
    {
        gui::Press(Form(), from);
        for (const QPoint& point : path)
            gui::MoveTo(Form(), point);
        gui::Release(Form(), path.empty() ? from : path.back());
    }

    // Points on the straight way from one point to another, the end included.
    static std::vector<QPoint> StepsTo(QPoint from, QPoint to, int steps)
    {
        std::vector<QPoint> points;
        for (int i = 1; i <= steps; ++i)
            points.push_back(from + (to - from) * i / steps);
        return points;
    }

    // Handles events until the condition holds, for at most the given time.
    static bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > milliseconds)
                return false;
            gui::Pump(10);
        }
        return true;
    }

    RecordingSoundPlayer sounds;

private:
    SoundPlayer* previousPlayer_ = nullptr;
};
