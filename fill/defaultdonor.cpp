#include "defaultdonor.h"

#include "layerrow.h"

#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

void fillLayer(QImage &layer, const QRect &r, uint value)
{
    const int depth = layer.depth();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar *row = layer.scanLine(y);
        for (int x = r.left(); x <= r.right(); ++x)
            setLayerPixel(row, depth, x, value);
    }
}

} // namespace

QRect computeDefaultDonor(const QImage &mask, const QRect &maskRect, QImage &donor)
{
    donor.fill(0u);
    const QRect crop = maskRect.isNull() ? mask.rect() : maskRect & mask.rect();
    if (crop.isEmpty())
        return QRect();

    // The outermost rows and columns stay background, so regions touching them lose that edge.
    cv::Mat luma = cv::Mat::zeros(crop.height(), crop.width(), CV_8UC1);
    for (int y = 1; y < crop.height() - 1; ++y) {
        const LayerRow row(mask, crop.top() + y);
        uchar *value = luma.ptr<uchar>(y);
        for (int x = 1; x < crop.width() - 1; ++x)
            value[x] = uchar(row.luma(crop.left() + x));
    }
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(luma, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    const uint donorValue = layerSetValue(donor, 0xFF00FF00u);
    QRect united;
    for (const std::vector<cv::Point> &contour : contours) {
        const cv::Rect box = cv::boundingRect(contour);
        const int margin = qMax(box.width / 3, box.height / 3);
        QRect r(crop.left() + box.x, crop.top() + box.y, box.width, box.height);
        r.setCoords(qMax(r.left() - margin, 0), qMax(r.top() - margin, 0),
                    qMin(r.right() + margin, mask.width() - 1),
                    qMin(r.bottom() + margin, mask.height() - 1));
        fillLayer(donor, r, donorValue);
        removeMaskFromDonor(mask, donor, r);
        united |= r;
    }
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
