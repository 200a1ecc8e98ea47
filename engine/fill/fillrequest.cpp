#include "fill/fillrequest.h"

#include "fill/guidancemap.h"
#include "mask/defaultdonor.h"
#include "mask/layerrow.h"
#include "mask/layerscan.h"

#include <algorithm>
#include <new>

namespace {

bool hasSetPixel(const QImage &layer, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const LayerRow row(layer, y);
        for (int x = r.left(); x <= r.right(); ++x) {
            if (row.isSet(x))
                return true;
        }
    }
    return false;
}

// The guide luminance of the guidance painted from the lines, one byte per pixel. Without guide
// lines the guidance is a vertical ramp whose every row is one colour: one column is painted and
// its luminance spread along the rows, which spares painting and converting the whole photo.
QImage guidanceLuma(const QSize &size, const QVector<QLine> &lines, const QRect &donorRect)
{
    const bool ramp = lines.isEmpty();
    QImage painted(ramp ? QSize(1, size.height()) : size, QImage::Format_ARGB32);
    QImage luma(size, QImage::Format_Grayscale8);
    if (painted.isNull() || luma.isNull())
        return QImage();
    renderGuidance(painted, lines, donorRect);
    for (int y = 0; y < size.height(); ++y) {
        const auto *word = reinterpret_cast<const QRgb *>(painted.constScanLine(y));
        uchar *value = luma.scanLine(y);
        if (ramp) {
            std::fill_n(value, size.width(), uchar(lumaOf(word[0])));
            continue;
        }
        for (int x = 0; x < size.width(); ++x)
            value[x] = uchar(lumaOf(word[x]));
    }
    return luma;
}

} // namespace

QString fillMethodName(FillMethod method)
{
    return method == FillMethod::Structure ? QStringLiteral("structure")
                                           : QStringLiteral("classic");
}

bool fillMethodNamed(const QString &name, FillMethod &method)
{
    // The name the window shows for the classic method.
    if (name == QLatin1String("texture")) {
        method = FillMethod::Classic;
        return true;
    }
    for (const FillMethod candidate : {FillMethod::Classic, FillMethod::Structure}) {
        if (name == fillMethodName(candidate)) {
            method = candidate;
            return true;
        }
    }
    return false;
}

FillRequest::Readiness FillRequest::prepare(QImage photo, QImage mask, QImage donor,
                                            const QVector<QLine> &lines)
{
    image = std::move(photo);
    this->mask = std::move(mask);
    this->donor = std::move(donor);
    try {
        return prepareLayers(lines);
    } catch (const std::bad_alloc &) {
        return Readiness::OutOfMemory;
    }
}

FillRequest::Readiness FillRequest::prepareLayers(const QVector<QLine> &lines)
{
    maskRect = scanLayer(mask, mask.rect());
    if (maskRect.isNull())
        return Readiness::EmptyMask;
    if (donor.isNull()) {
        // The default donor, as "Load Mask" makes it.
        donor = QImage(image.size(), QImage::Format_Grayscale8);
        if (donor.isNull())
            return Readiness::OutOfMemory;
        donorRect = computeDefaultDonor(mask, maskRect, donor);
        if (donorRect.isNull())
            return Readiness::ThinMask;
    } else {
        // A donor painted by hand: its bounds as painted, then the mask taken out of it.
        donorRect = scanLayer(donor, donor.rect());
        removeMaskFromDonor(mask, donor, donorRect);
    }
    if (donorRect.isNull() || !hasSetPixel(donor, donorRect))
        return Readiness::EmptyDonor;
    return paintGuidance(lines) ? Readiness::Ready : Readiness::OutOfMemory;
}

bool FillRequest::paintGuidance(const QVector<QLine> &lines)
{
    hasGuideLines = !lines.isEmpty();
    try {
        guidance = guidanceLuma(image.size(), lines, donorRect);
    } catch (const std::bad_alloc &) {
        guidance = QImage();
    }
    return !guidance.isNull();
}
