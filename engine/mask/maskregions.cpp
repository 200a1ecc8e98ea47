#include "mask/maskregions.h"

#include "mask/luma.h"
#include "mask/pixelregion.h"
#include "mask/wordruns.h"

#include <algorithm>

namespace {

// Whether a pixel counts as set: any non-zero luminance. Mask words are nearly always 0 or the
// mask colour, which are told apart without computing it.
inline bool isSet(quint32 word)
{
    return word == 0xFFFF0000u || (word != 0 && lumaOf(word) != 0);
}

// The first column from x on, before end, whose pixel is set (want) or not set (!want); end when
// there is none. A run of the word that cannot hold it (0 before a set pixel, the mask colour
// before a clear one) is passed over at once.
int nextWord(const quint32 *words, int x, int end, bool want)
{
    x = wordRunEnd(words, x, end, want ? 0u : 0xFFFF0000u);
    while (x < end && isSet(words[x]) != want)
        ++x;
    return x;
}

int nextByte(const uchar *bytes, int x, int end, bool want)
{
    constexpr int Block = 16;
    for (; want && x + Block <= end; x += Block) {
        uchar any = 0;
        for (int i = 0; i < Block; ++i)
            any |= bytes[x + i];
        if (any)
            break;
    }
    while (x < end && (bytes[x] != 0) != want)
        ++x;
    return x;
}

struct Run {
    int first;
    int last;
    int label;
};

struct Box {
    int left;
    int top;
    int right;
    int bottom;
    void unite(const Box &other)
    {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

// Labels of runs joined into regions: a forest whose roots carry the regions' boxes.
class Labels {
public:
    int add(const Box &box)
    {
        parent.push_back(int(parent.size()));
        boxes.push_back(box);
        return parent.back();
    }
    int root(int label)
    {
        while (parent[size_t(label)] != label) {
            parent[size_t(label)] = parent[size_t(parent[size_t(label)])];
            label = parent[size_t(label)];
        }
        return label;
    }
    // Joins the region of other into that of label (a root); returns label.
    int join(int label, int other)
    {
        other = root(other);
        if (other != label) {
            parent[size_t(other)] = label;
            boxes[size_t(label)].unite(boxes[size_t(other)]);
        }
        return label;
    }
    Box &box(int label) { return boxes[size_t(label)]; }
    template <class Visit> void forEachRegion(const Visit &visit) const
    {
        for (size_t i = 0; i < parent.size(); ++i) {
            if (parent[i] == int(i))
                visit(boxes[i]);
        }
    }

private:
    std::vector<int> parent;
    std::vector<Box> boxes;
};

} // namespace

void MaskRegions::reset(const QSize &size, const QRect &crop)
{
    // An empty rectangle, however it is written, holds nothing.
    cropRect = crop.isEmpty() ? QRect() : crop & QRect(QPoint(0, 0), size);
    regionBoxes.clear();
}

void MaskRegions::find(const QImage &mask, const QRect &crop)
{
    reset(mask.size(), crop);
    if (!cropRect.isEmpty())
        scan(mask, cropRect);
}

void MaskRegions::find(const PixelRegion &mask, const QRect &crop)
{
    reset(QSize(mask.width(), mask.height()), crop);
    if (cropRect.isEmpty())
        return;
    scanRows(cropRect, [&mask](int y, int x, int end, bool want) {
        const quint64 *bits = mask.row(y);
        return std::min(end, want ? mask.nextSet(bits, x) : mask.nextClear(bits, x));
    });
}

void MaskRegions::update(const QImage &mask, const QRect &changed)
{
    // Regions the change can reach: those with a pixel in it or next to it. Each of them lies
    // inside its box, so the area grows by every box it meets until it holds each region it meets
    // whole; what lies outside has not changed.
    if (changed.isEmpty() || cropRect.isEmpty())
        return;
    QRect area = changed.adjusted(-1, -1, 1, 1) & cropRect;
    if (area.isEmpty())
        return;
    for (bool grown = true; grown;) {
        grown = false;
        for (const QRect &box : regionBoxes) {
            if (box.intersects(area) && !area.contains(box)) {
                area |= box;
                grown = true;
            }
        }
    }
    regionBoxes.erase(std::remove_if(regionBoxes.begin(), regionBoxes.end(),
                                     [&area](const QRect &box) { return area.contains(box); }),
                      regionBoxes.end());
    scan(mask, area);
}

// Runs of set pixels row by row; a run joins every run of the row above that touches it, also
// diagonally.
void MaskRegions::scan(const QImage &mask, const QRect &area)
{
    const bool wide = mask.depth() == 32;
    scanRows(area, [&mask, wide](int y, int x, int end, bool want) {
        const uchar *row = mask.constScanLine(y);
        return wide ? nextWord(reinterpret_cast<const quint32 *>(row), x, end, want)
                    : nextByte(row, x, end, want);
    });
}

template <class Next> void MaskRegions::scanRows(const QRect &area, const Next &next)
{
    // A crop at most two pixels across has no inside; QRect would turn the inverted one around.
    const QRect interior = cropRect.adjusted(1, 1, -1, -1);
    if (interior.isEmpty())
        return;
    const QRect inside = area & interior;
    if (inside.isEmpty())
        return;
    const int left = inside.left();
    const int end = inside.right() + 1;
    Labels labels;
    std::vector<Run> above;
    std::vector<Run> here;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        here.clear();
        size_t touching = 0; // the first run above that can touch the next run here
        for (int x = next(y, left, end, true); x < end; x = next(y, x, end, true)) {
            const int first = x;
            x = next(y, x, end, false);
            const int last = x - 1;
            while (touching < above.size() && above[touching].last < first - 1)
                ++touching;
            int label = -1;
            for (size_t k = touching; k < above.size() && above[k].first <= last + 1; ++k)
                label =
                    label < 0 ? labels.root(above[k].label) : labels.join(label, above[k].label);
            const Box box{first, y, last, y};
            if (label < 0)
                label = labels.add(box);
            else
                labels.box(label).unite(box);
            here.push_back({first, last, label});
        }
        std::swap(above, here);
    }
    labels.forEachRegion([this](const Box &box) {
        regionBoxes.emplace_back(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
    });
}
