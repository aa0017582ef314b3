#pragma once
// The areas of a surface changed since its window last showed it. They are
// kept as a few rectangles, each grown by the changes next to it: the
// thousands of single pixels of a dragged object become one rectangle, while
// changes far apart (the object, and the text row under the board) stay
// apart and are not shown again as one large rectangle that holds both.
// Internal to the desktop layer.

#include <QRect>

#include <cstdint>
#include <utility>
#include <vector>

class DirtyAreas {
public:
    void Add(const QRect& area)
    {
        if (area.isEmpty())
            return;
        for (QRect& rect : rects_) {
            if (WorthJoining(rect, area)) {
                rect = rect.united(area);
                return;
            }
        }
        rects_.push_back(area);
    }

    // The areas, those that came to overlap joined, and forgets them.
    std::vector<QRect> Take()
    {
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < rects_.size() && !joined; ++i)
                for (std::size_t j = i + 1; j < rects_.size() && !joined; ++j)
                    if (rects_[i].intersects(rects_[j]) || WorthJoining(rects_[i], rects_[j])) {
                        rects_[i] = rects_[i].united(rects_[j]);
                        rects_.erase(rects_.begin() + std::ptrdiff_t(j));
                        joined = true;
                    }
        }
        return std::exchange(rects_, {});
    }

    bool Empty() const { return rects_.empty(); }

private:
    // Two rectangles are shown as one when that shows not much more than
    // both: a quarter more than their pixels, and a few more for the first
    // pixels of an object drawn one by one.
    static constexpr std::int64_t Slack = 64;
    static std::int64_t Pixels(const QRect& rect) { return std::int64_t(rect.width()) * rect.height(); }
    static bool WorthJoining(const QRect& a, const QRect& b)
    {
        return 4 * Pixels(a.united(b)) <= 5 * (Pixels(a) + Pixels(b)) + 4 * Slack;
    }

    std::vector<QRect> rects_;
};
