#include "defaultdonor.h"

#include "layerrow.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

void clearRun(uchar *row, int depth, int from, int to)
{
    if (from > to)
        return;
    if (depth == 32)
        std::fill(reinterpret_cast<quint32 *>(row) + from,
                  reinterpret_cast<quint32 *>(row) + to + 1, 0u);
    else
        std::memset(row + from, 0, size_t(to - from + 1));
}

// Sets the donor pixels from..to of row y to value, or to 0 under painted mask pixels.
void paintRun(const QImage &mask, QImage &donor, int y, int from, int to, uint value)
{
    uchar *row = donor.scanLine(y);
    if (mask.depth() == 32 && donor.depth() == 32) {
        const quint32 *painted = reinterpret_cast<const quint32 *>(mask.constScanLine(y));
        quint32 *words = reinterpret_cast<quint32 *>(row);
        for (int x = from; x <= to; ++x)
            words[x] = painted[x] == 0xFFFF0000u ? 0u : value;
        return;
    }
    const LayerRow maskRow(mask, y);
    const int depth = donor.depth();
    for (int x = from; x <= to; ++x)
        setLayerPixel(row, depth, x, maskRow.isMaskColour(x) ? 0u : value);
}

// Writes every pixel of the donor once: value inside the boxes, 0 outside them and under
// painted mask pixels, as filling each box and then clearing its mask pixels would.
void paintBoxes(const QImage &mask, QImage &donor, std::vector<QRect> boxes, uint value)
{
    std::sort(boxes.begin(), boxes.end(),
              [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    const int depth = donor.depth();
    const int last = donor.width() - 1;
    std::vector<QRect> active;
    std::vector<std::pair<int, int>> spans;
    size_t next = 0;
    for (int y = 0; y < donor.height(); ++y) {
        while (next < boxes.size() && boxes[next].top() <= y)
            active.push_back(boxes[next++]);
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [y](const QRect &r) { return r.bottom() < y; }),
                     active.end());
        spans.clear();
        for (const QRect &r : active)
            spans.emplace_back(r.left(), r.right());
        std::sort(spans.begin(), spans.end());
        uchar *row = donor.scanLine(y);
        int x = 0;
        for (size_t i = 0; i < spans.size();) {
            const int from = spans[i].first;
            int to = spans[i].second;
            // Overlapping or touching spans are painted as one.
            for (++i; i < spans.size() && spans[i].first <= to + 1; ++i)
                to = std::max(to, spans[i].second);
            clearRun(row, depth, x, from - 1);
            paintRun(mask, donor, y, from, to, value);
            x = to + 1;
        }
        clearRun(row, depth, x, last);
    }
}

} // namespace

QRect computeDefaultDonor(const QImage &mask, const QRect &maskRect, QImage &donor)
{
    const QRect crop = maskRect.isNull() ? mask.rect() : maskRect & mask.rect();
    if (crop.isEmpty()) {
        donor.fill(0u);
        return QRect();
    }

    // The outermost rows and columns stay background, so regions touching them lose that edge.
    cv::Mat luma = cv::Mat::zeros(crop.height(), crop.width(), CV_8UC1);
    const bool wide = mask.depth() == 32;
    const int inner = crop.width() - 2;
    for (int y = 1; inner > 0 && y < crop.height() - 1; ++y) {
        uchar *value = luma.ptr<uchar>(y);
        if (!wide) {
            std::memcpy(value + 1, mask.constScanLine(crop.top() + y) + crop.left() + 1,
                        size_t(inner));
            continue;
        }
        const QRgb *words =
            reinterpret_cast<const QRgb *>(mask.constScanLine(crop.top() + y)) + crop.left();
        for (int x = 1; x < crop.width() - 1; ++x)
            value[x] = uchar(lumaOf(words[x]));
    }
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(luma, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    std::vector<QRect> boxes;
    boxes.reserve(contours.size());
    QRect united;
    for (const std::vector<cv::Point> &contour : contours) {
        const cv::Rect box = cv::boundingRect(contour);
        const int margin = qMax(box.width / 3, box.height / 3);
        QRect r(crop.left() + box.x, crop.top() + box.y, box.width, box.height);
        r.setCoords(qMax(r.left() - margin, 0), qMax(r.top() - margin, 0),
                    qMin(r.right() + margin, mask.width() - 1),
                    qMin(r.bottom() + margin, mask.height() - 1));
        boxes.push_back(r);
        united |= r;
    }
    paintBoxes(mask, donor, std::move(boxes), layerSetValue(donor, 0xFF00FF00u));
    return united;
}

void removeMaskFromDonor(const QImage &mask, QImage &donor, const QRect &r)
{
    const QRect inside = r & mask.rect();
    const int depth = donor.depth();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const LayerRow maskRow(mask, y);
        uchar *row = donor.scanLine(y);
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (maskRow.isMaskColour(x))
                setLayerPixel(row, depth, x, 0);
        }
    }
}
