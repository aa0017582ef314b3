#include "platform/graphics/TextLayer.h"

#include "platform/graphics/CanvasTarget.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Runs are forgotten once their number has grown well past what was shown
// the last time they were counted: a sweep over the pixels now and then (a
// computer's move writes some 750 texts), not on every few TextOuts. The
// runs kept meanwhile are a megabyte or so at most.
constexpr std::size_t CollectSlack = 8192;

} // namespace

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

TRect TextLayer::Inside(const TRect& area) const
{
    return ClipToSize(area, width_, height_);
}

void TextLayer::Clear(const TRect& area)
{
    if (ids_.empty())
        return;
    const TRect inside = Inside(area);
    for (int y = inside.Top; y < inside.Bottom; ++y)
        std::fill_n(ids_.begin() + std::ptrdiff_t(y) * width_ + inside.Left, inside.Width(), 0);
}

// A run copied in again gets another id: the ids are only ever told apart
// by the pixels that show them, and the spare one goes with the next
// collection.
std::uint32_t TextLayer::NewId(const std::shared_ptr<const TextRun>& run)
{
    runs_.push_back(run);
    return std::uint32_t(runs_.size());
}

void TextLayer::Paint(const TRect& area, std::shared_ptr<const TextRun> run)
{
    const TRect inside = Inside(area);
    if (IsEmpty(inside))
        return;
    Allocate();
    if (runs_.size() > 2 * runsAfterCollecting_ + CollectSlack)
        Collect();
    const std::uint32_t id = NewId(run);
    for (int y = inside.Top; y < inside.Bottom; ++y)
        std::fill_n(ids_.begin() + std::ptrdiff_t(y) * width_ + inside.Left, inside.Width(), id);
}

void TextLayer::CopyFrom(const TextLayer& source, const TRect& sourceArea, TPoint to)
{
    const int width = sourceArea.Width();
    const int height = sourceArea.Height();
    const TRect target{to.X, to.Y, to.X + width, to.Y + height};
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
    copied.reserve(std::size_t(width) * height);
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* from =
            source.ids_.data() + std::ptrdiff_t(sourceArea.Top + row) * source.width_ + sourceArea.Left;
        for (int column = 0; column < width; ++column) {
            auto found = translated.find(from[column]);
            if (found == translated.end())
                found = translated.emplace(from[column], NewId(source.runs_[from[column] - 1])).first;
            copied.push_back(found->second);
        }
    }
    for (int row = 0; row < height; ++row)
        std::copy_n(copied.begin() + std::ptrdiff_t(row) * width, width,
                    ids_.begin() + std::ptrdiff_t(to.Y + row) * width_ + to.X);
}

const TextRun* TextLayer::RunAt(int x, int y) const
{
    if (ids_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return nullptr;
    const std::uint32_t id = ids_[std::size_t(y) * width_ + x];
    return id ? runs_[id - 1].get() : nullptr;
}

bool TextLayer::Shows(const TRect& area) const
{
    if (ids_.empty())
        return false;
    const TRect inside = Inside(area);
    for (int y = inside.Top; y < inside.Bottom; ++y) {
        const auto row = ids_.begin() + std::ptrdiff_t(y) * width_;
        if (std::any_of(row + inside.Left, row + inside.Right, [](std::uint32_t id) { return id; }))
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
