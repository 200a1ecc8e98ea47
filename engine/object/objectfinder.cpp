#include "object/objectfinder.h"
#include "runtime/opencvthreads.h"

#include "mask/maskgrowth.h"
#include "mask/pixelregion.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The graph cut's rounds: its colour models settle after a few.
constexpr int cutIterations = 4;
// The colour models start from k-means: a fixed seed makes every search of a box alike.
constexpr quint64 modelSeed = 0x0b1ec7;
// Less of the box than this is nothing; more is everything.
constexpr double leastShare = 0.01;
constexpr double mostShare = 0.97;
// Pieces smaller than this share of the largest one are specks of background.
constexpr double leastPiece = 0.02;
// The side of the square over which the rim's pixels are compared with the mean colours of
// object and background nearby, in pixels of the reduced crop.
constexpr int rimWindow = 7;

// The box and a margin around it, cut to the photo: the background's colours are learnt from
// what lies around the box.
QRect contextRect(const QRect &box, const QRect &photo)
{
    const int margin = std::max(8, std::max(box.width(), box.height()) / 20);
    return box.adjusted(-margin, -margin, margin, margin) & photo;
}

// The photo's words over r, as a matrix that shares them. The photo is 32-bit: B, G, R, A bytes.
cv::Mat wordsOf(const QImage &photo, const QRect &r)
{
    const cv::Mat all(photo.height(), photo.width(), CV_8UC4, const_cast<uchar *>(photo.constBits()),
                      size_t(photo.bytesPerLine()));
    return all(cv::Rect(r.x(), r.y(), r.width(), r.height()));
}

// The rectangle of the reduced crop that covers r, given in photo pixels.
cv::Rect reducedRect(const QRect &r, const QRect &crop, const cv::Size &reduced)
{
    const double sx = double(reduced.width) / crop.width();
    const double sy = double(reduced.height) / crop.height();
    const int x1 = int(std::floor((r.left() - crop.left()) * sx));
    const int y1 = int(std::floor((r.top() - crop.top()) * sy));
    const int x2 = int(std::ceil((r.right() + 1 - crop.left()) * sx));
    const int y2 = int(std::ceil((r.bottom() + 1 - crop.top()) * sy));
    return cv::Rect(x1, y1, x2 - x1, y2 - y1) & cv::Rect(cv::Point(), reduced);
}

// Outside the box: background. Inside: probably the object, except for the box's outer rows and
// columns that lie on the photo's edge, where nothing of the photo lies beyond to learn the
// background from.
cv::Mat initialLabels(const cv::Size &size, const cv::Rect &box, const QRect &photoBox,
                      const QRect &photo)
{
    cv::Mat labels(size, CV_8U, cv::Scalar(cv::GC_BGD));
    labels(box).setTo(cv::GC_PR_FGD);
    if (photoBox.left() == photo.left())
        labels(cv::Rect(box.x, box.y, 1, box.height)).setTo(cv::GC_BGD);
    if (photoBox.right() == photo.right())
        labels(cv::Rect(box.br().x - 1, box.y, 1, box.height)).setTo(cv::GC_BGD);
    if (photoBox.top() == photo.top())
        labels(cv::Rect(box.x, box.y, box.width, 1)).setTo(cv::GC_BGD);
    if (photoBox.bottom() == photo.bottom())
        labels(cv::Rect(box.x, box.br().y - 1, box.width, 1)).setTo(cv::GC_BGD);
    return labels;
}

// The pieces of a 255-or-0 mask that are not specks.
cv::Mat withoutSpecks(const cv::Mat &object)
{
    cv::Mat pieces, stats, centroids;
    const int n = cv::connectedComponentsWithStats(object, pieces, stats, centroids, 8, CV_32S);
    int largest = 0;
    for (int i = 1; i < n; ++i)
        largest = std::max(largest, stats.at<int>(i, cv::CC_STAT_AREA));
    std::vector<uchar> keep(size_t(n), 0);
    for (int i = 1; i < n; ++i)
        keep[size_t(i)] = stats.at<int>(i, cv::CC_STAT_AREA) >= leastPiece * largest ? 255 : 0;
    cv::Mat kept(object.size(), CV_8U);
    for (int y = 0; y < object.rows; ++y) {
        const int *piece = pieces.ptr<int>(y);
        uchar *out = kept.ptr<uchar>(y);
        for (int x = 0; x < object.cols; ++x)
            out[x] = keep[size_t(piece[x])];
    }
    return kept;
}

// Fills every hole of a 255-or-0 mask: what the mask's outside cannot reach.
void fillHoles(cv::Mat &object)
{
    cv::Mat framed;
    cv::copyMakeBorder(object, framed, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::floodFill(framed, cv::Point(0, 0), cv::Scalar(128));
    object.setTo(255, framed(cv::Rect(1, 1, object.cols, object.rows)) == 0);
}

// Mean colours near every pixel of the reduced crop: of the object's pixels and of the
// background's, with their counts.
struct NearbyColours {
    NearbyColours(const cv::Mat &image, const cv::Mat &object)
    {
        cv::Mat colours, isObject, isBackground;
        image.convertTo(colours, CV_32FC3);
        object.convertTo(isObject, CV_32F, 1.0 / 255.0);
        isBackground = 1.0f - isObject;
        const cv::Size window(rimWindow, rimWindow);
        cv::Mat weighted;
        cv::cvtColor(isObject, weighted, cv::COLOR_GRAY2BGR);
        cv::boxFilter(colours.mul(weighted), objectSum, CV_32F, window, cv::Point(-1, -1), false);
        cv::boxFilter(isObject, objectCount, CV_32F, window, cv::Point(-1, -1), false);
        cv::cvtColor(isBackground, weighted, cv::COLOR_GRAY2BGR);
        cv::boxFilter(colours.mul(weighted), backgroundSum, CV_32F, window, cv::Point(-1, -1),
                      false);
        cv::boxFilter(isBackground, backgroundCount, CV_32F, window, cv::Point(-1, -1), false);
    }

    // Whether a colour is nearer the object's mean than the background's at a pixel; -1 where
    // one of them has no pixel near it.
    int nearerObject(const uchar *bgr, int x, int y) const
    {
        const float no = objectCount.at<float>(y, x);
        const float nb = backgroundCount.at<float>(y, x);
        if (no < 0.5f || nb < 0.5f)
            return -1;
        const cv::Vec3f &so = objectSum.at<cv::Vec3f>(y, x);
        const cv::Vec3f &sb = backgroundSum.at<cv::Vec3f>(y, x);
        float toObject = 0.0f;
        float toBackground = 0.0f;
        for (int c = 0; c < 3; ++c) {
            const float dObject = bgr[c] - so[c] / no;
            const float dBackground = bgr[c] - sb[c] / nb;
            toObject += dObject * dObject;
            toBackground += dBackground * dBackground;
        }
        return toObject < toBackground ? 1 : 0;
    }

    cv::Mat objectSum, objectCount, backgroundSum, backgroundCount;
};

// The reduced crop's object at full resolution over the box. The outline scaled back is exact
// to a pixel of the reduced crop; the pixels within that distance of it are decided again by
// their own colour, against the mean colours of object and background near them.
cv::Mat atFullSize(const QImage &photo, const QRect &box, const QRect &crop,
                   const cv::Mat &reducedImage, const cv::Mat &reducedObject)
{
    cv::Mat soft;
    cv::resize(reducedObject, soft, cv::Size(crop.width(), crop.height()), 0, 0, cv::INTER_LINEAR);
    const cv::Rect inCrop(box.x() - crop.x(), box.y() - crop.y(), box.width(), box.height());
    cv::Mat object = soft(inCrop) >= 128;
    if (reducedObject.size() == soft.size())
        return object;

    const NearbyColours nearby(reducedImage, reducedObject);
    const cv::Mat words = wordsOf(photo, box);
    const double sx = double(reducedObject.cols) / crop.width();
    const double sy = double(reducedObject.rows) / crop.height();
    for (int y = 0; y < box.height(); ++y) {
        const uchar *rim = soft.ptr<uchar>(y + inCrop.y) + inCrop.x;
        const uchar *bgra = words.ptr<uchar>(y);
        uchar *out = object.ptr<uchar>(y);
        const int ry = std::min(int((y + inCrop.y) * sy), reducedObject.rows - 1);
        for (int x = 0; x < box.width(); ++x) {
            if (rim[x] == 0 || rim[x] == 255)
                continue;
            const int rx = std::min(int((x + inCrop.x) * sx), reducedObject.cols - 1);
            const int nearer = nearby.nearerObject(bgra + 4 * x, rx, ry);
            if (nearer >= 0)
                out[x] = nearer ? 255 : 0;
        }
    }
    return object;
}

// The box's inscribed ellipse, 255 on 0.
cv::Mat inscribedEllipse(const cv::Size &size)
{
    cv::Mat ellipse = cv::Mat::zeros(size, CV_8U);
    const cv::Point2f centre((size.width - 1) / 2.0f, (size.height - 1) / 2.0f);
    const float rx = size.width / 2.0f;
    const float ry = size.height / 2.0f;
    for (int y = 0; y < size.height; ++y) {
        const float dy = (y - centre.y) / ry;
        const float half = rx * std::sqrt(std::max(0.0f, 1.0f - dy * dy));
        const int x1 = std::max(0, int(std::ceil(centre.x - half)));
        const int x2 = std::min(size.width - 1, int(std::floor(centre.x + half)));
        if (x1 <= x2)
            ellipse.row(y).colRange(x1, x2 + 1).setTo(255);
    }
    return ellipse;
}

} // namespace

PixelRegion FoundObject::region(const QSize &area) const
{
    PixelRegion region(area.width(), area.height());
    for (int y = 0; y < mask.rows; ++y) {
        const uchar *row = mask.ptr<uchar>(y);
        for (int x = 0; x < mask.cols;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.cols && row[x])
                ++x;
            region.addRun(box.top() + y, box.left() + start, box.left() + x - 1);
        }
    }
    return region;
}

bool ObjectFinder::isTooSmall(const QRect &box)
{
    return box.width() < minimumSide || box.height() < minimumSide;
}

FoundObject ObjectFinder::find(const QImage &photo, const QRect &box, int grow)
{
    keepOpenCvOnCallingThreads();
    FoundObject found;
    const QRect inside = box.normalized() & photo.rect();
    if (isTooSmall(inside))
        return found;
    found.box = inside;
    found.mask = segment(photo.depth() == 32 ? photo : photo.convertToFormat(QImage::Format_RGB32),
                         inside);
    const double share = cv::countNonZero(found.mask) / double(inside.width() * inside.height());
    if (share < leastShare || share > mostShare) {
        found.mask = inscribedEllipse(found.mask.size());
        found.fellBack = true;
        return found;
    }
    if (grow > 0) {
        // Grown within the box: the bytes of the mask, shared, are a layer of the box's size.
        QImage layer(found.mask.data, found.mask.cols, found.mask.rows, int(found.mask.step),
                     QImage::Format_Grayscale8);
        paintMask(layer, grownMask(layer, layer.rect(), grow));
    }
    return found;
}

cv::Mat ObjectFinder::segment(const QImage &photo, const QRect &box)
{
    const QRect crop = contextRect(box, photo.rect());
    const double scale =
        std::min(1.0, std::sqrt(workingPixels / (double(crop.width()) * crop.height())));
    const cv::Size reduced(std::max(1, int(std::lround(crop.width() * scale))),
                           std::max(1, int(std::lround(crop.height() * scale))));
    cv::Mat bgra, image;
    cv::resize(wordsOf(photo, crop), bgra, reduced, 0, 0, cv::INTER_AREA);
    cv::cvtColor(bgra, image, cv::COLOR_BGRA2BGR);

    const cv::Rect reducedBox = reducedRect(box, crop, reduced);
    cv::Mat labels = initialLabels(reduced, reducedBox, box, photo.rect());
    cv::Mat backgroundModel, objectModel;
    cv::theRNG() = cv::RNG(modelSeed);
    try {
        cv::grabCut(image, labels, cv::Rect(), backgroundModel, objectModel, cutIterations,
                    cv::GC_INIT_WITH_MASK);
    } catch (const cv::Exception &) {
        // Too few pixels of one kind to model: nothing is found.
        return cv::Mat::zeros(box.height(), box.width(), CV_8U);
    }
    // The object's labels, certain or probable, are the odd ones.
    cv::Mat object = (labels & 1) * 255;
    cv::Mat kept = cv::Mat::zeros(reduced, CV_8U);
    withoutSpecks(object(reducedBox)).copyTo(kept(reducedBox));
    cv::Mat full = atFullSize(photo, box, crop, image, kept);
    fillHoles(full);
    return full;
}
