#pragma once
// Which pixels of a surface show text, and which text. The surface itself
// holds the text as pixels; a view that shows the surface larger draws these
// pixels from the text instead, at its own scale, so that text stays crisp
// however large it is shown. Internal to the layer; free of toolkit types,
// like the canvas that keeps it.

#include "platform/graphics/Canvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What a view that shows the surface at another scale made of a run: the
// view's own type, kept with the run so that it is made once per scale.
struct ScaledTextRun;

// One TextOut: the text, how it was written, and the pixels it covers.
struct TextRun {
    std::string text;
    TFont font;
    TColor background = clWhite; // resolved: the brush's colour at the time
    TColor color = clBlack;      // resolved: the font's colour
    TRect extent;                // the opaque background the text is written on
    int baseline = 0;            // the row of the text's baseline
    mutable std::shared_ptr<ScaledTextRun> scaled;
};

class TextLayer {
public:
    // A layer of the given size showing no text; it keeps nothing per pixel
    // until text is written or copied into it.
    void Resize(int width, int height);

    // The pixels of the area no longer show text (something else was drawn).
    void Clear(const TRect& area);
    // The pixels of the area show the run.
    void Paint(const TRect& area, std::shared_ptr<const TextRun> run);
    // The text of the source's area, copied pixel for pixel to the area of the
    // same size whose top-left is `to`; both areas lie within their layers.
    void CopyFrom(const TextLayer& source, const TRect& sourceArea, TPoint to);

    // The run a pixel shows, or nullptr.
    const TextRun* RunAt(int x, int y) const;
    // Whether any pixel of the area shows text.
    bool Shows(const TRect& area) const;

private:
    // Keeps the run under a new id and gives the id.
    std::uint32_t NewId(const std::shared_ptr<const TextRun>& run);
    void Allocate();
    // Forgets the runs that no pixel shows any more.
    void Collect();
    TRect Inside(const TRect& area) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> ids_; // per pixel: 0 for none, else the run's index + 1
    std::vector<std::shared_ptr<const TextRun>> runs_;
    std::size_t runsAfterCollecting_ = 0;
};
