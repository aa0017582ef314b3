#include "platform/graphics/TextLayer.h"

#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Where a surface coordinate lands at a scale; the same rounding as the view
// that shows the surface, so that the scaled run fits its pixels exactly.
int Scaled(int coordinate, double scale)
{
    return int(std::lround(coordinate * scale));
}

// Runs are forgotten once their number has grown well past what was shown
// the last time they were counted: a sweep over the pixels now and then (a
// computer's move writes some 750 texts), not on every few TextOuts. The
// runs kept meanwhile are a megabyte or so at most.
constexpr std::size_t CollectSlack = 8192;

} // namespace

const QImage& TextRun::AtScale(double scale) const
{
    if (scaledFor_ == scale && !scaled_.isNull())
        return scaled_;
    const int left = Scaled(extent.left(), scale);
    const int top = Scaled(extent.top(), scale);
    const int width = std::max(1, Scaled(extent.left() + extent.width(), scale) - left);
    const int height = std::max(1, Scaled(extent.top() + extent.height(), scale) - top);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(background));
    {
        // The text is laid out as at its own size and drawn through the
        // scale: its outlines are rendered at the larger size, not enlarged
        // from small pixels.
        QPainter painter(&image);
        painter.translate(-left, -top);
        painter.scale(scale, scale);
        painter.setClipRect(extent);
        painter.setFont(ToQFont(font));
        painter.setPen(ToQColor(color));
        painter.drawText(extent.left(), baseline, QString::fromUtf8(text));
    }
    scaled_ = image;
    scaledFor_ = scale;
    return scaled_;
}

void TextLayer::Resize(int width, int height)
{
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    ids_.clear();
    runs_.clear();
    runsAfterCollecting_ = 0;
}

void TextLayer::Allocate()
{
    if (ids_.empty())
        ids_.assign(std::size_t(width_) * height_, 0);
}

void TextLayer::Clear(const QRect& area)
{
    if (ids_.empty())
        return;
    const QRect inside = area.intersected(QRect(0, 0, width_, height_));
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::fill_n(ids_.begin() + std::ptrdiff_t(y) * width_ + inside.left(), inside.width(), 0);
}

// A run copied in again gets another id: the ids are only ever told apart
// by the pixels that show them, and the spare one goes with the next
// collection.
std::uint32_t TextLayer::NewId(const std::shared_ptr<const TextRun>& run)
{
    runs_.push_back(run);
    return std::uint32_t(runs_.size());
}

void TextLayer::Paint(const QRect& area, std::shared_ptr<const TextRun> run)
{
    const QRect inside = area.intersected(QRect(0, 0, width_, height_));
    if (inside.isEmpty())
        return;
    Allocate();
    if (runs_.size() > 2 * runsAfterCollecting_ + CollectSlack)
        Collect();
    const std::uint32_t id = NewId(run);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::fill_n(ids_.begin() + std::ptrdiff_t(y) * width_ + inside.left(), inside.width(), id);
}

void TextLayer::CopyFrom(const TextLayer& source, const QRect& sourceArea, QPoint to)
{
    const QRect target(to, sourceArea.size());
    if (!source.Shows(sourceArea)) {
        Clear(target);
        return;
    }
    Allocate();
    if (runs_.size() > 2 * runsAfterCollecting_ + CollectSlack)
        Collect();
    // The source's ids, translated to this layer's once each, are gathered
    // before any is written: the source may be this layer itself.
    std::unordered_map<std::uint32_t, std::uint32_t> translated{{0, 0}};
    std::vector<std::uint32_t> copied;
    copied.reserve(std::size_t(sourceArea.width()) * sourceArea.height());
    for (int row = 0; row < sourceArea.height(); ++row) {
        const std::uint32_t* from = source.ids_.data() + std::ptrdiff_t(sourceArea.top() + row) * source.width_ +
                                    sourceArea.left();
        for (int column = 0; column < sourceArea.width(); ++column) {
            auto found = translated.find(from[column]);
            if (found == translated.end())
                found = translated.emplace(from[column], NewId(source.runs_[from[column] - 1])).first;
            copied.push_back(found->second);
        }
    }
    for (int row = 0; row < sourceArea.height(); ++row)
        std::copy_n(copied.begin() + std::ptrdiff_t(row) * sourceArea.width(), sourceArea.width(),
                    ids_.begin() + std::ptrdiff_t(to.y() + row) * width_ + to.x());
}

const TextRun* TextLayer::RunAt(int x, int y) const
{
    if (ids_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return nullptr;
    const std::uint32_t id = ids_[std::size_t(y) * width_ + x];
    return id ? runs_[id - 1].get() : nullptr;
}

bool TextLayer::Shows(const QRect& area) const
{
    if (ids_.empty())
        return false;
    const QRect inside = area.intersected(QRect(0, 0, width_, height_));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto row = ids_.begin() + std::ptrdiff_t(y) * width_;
        if (std::any_of(row + inside.left(), row + inside.left() + inside.width(), [](std::uint32_t id) { return id; }))
            return true;
    }
    return false;
}

void TextLayer::Collect()
{
    std::vector<std::uint32_t> renumbered(runs_.size() + 1, 0);
    for (const std::uint32_t id : ids_)
        renumbered[id] = id; // marks the ids still shown
    std::vector<std::shared_ptr<const TextRun>> kept;
    for (std::uint32_t id = 1; id <= runs_.size(); ++id) {
        if (!renumbered[id])
            continue;
        kept.push_back(runs_[id - 1]);
        renumbered[id] = std::uint32_t(kept.size());
    }
    for (std::uint32_t& id : ids_)
        id = renumbered[id];
    runs_ = std::move(kept);
    runsAfterCollecting_ = runs_.size();
}
