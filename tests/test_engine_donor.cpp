// The default donor area, the cutting of the mask out of the donor layer and the bounds of a
// layer's pixels.
#include "mask/defaultdonor.h"
#include "mask/layerscan.h"
#include "mask/pixelregion.h"

#include <QRandomGenerator>
#include <QtTest>

#include <opencv2/imgproc.hpp>

namespace {

// The words that painted mask and donor pixels hold in 32-bit layers. Alpha is part of the value,
// so 0x80FF0000 is a different word from Red.
constexpr uint Red = 0xFFFF0000u;
constexpr uint Green = 0xFF00FF00u;

// Makes an empty layer in one of the two depths the engine is tested with: one byte or one 32-bit
// word per pixel. The fill is needed because QImage does not initialise its pixels.
QImage layer(QSize size, bool bytes)
{
    QImage image(size, bytes ? QImage::Format_Grayscale8 : QImage::Format_ARGB32);
    image.fill(0u);
    return image;
}

// The rectangle is not clipped, so callers must keep it inside the image, usually with "&
// mask.rect()". A null rectangle paints nothing, as its bottom is one above its top. The word
// matters only at 32 bits; byte layers get 255.
void paint(QImage &image, const QRect &r, uint word)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (image.depth() == 32)
                image.setPixel(x, y, word);
            else
                image.scanLine(y)[x] = 255;
        }
    }
}

// A mask layer with the blocks painted red.
QImage maskWith(QSize size, bool bytes, const QVector<QRect> &blocks)
{
    QImage mask = layer(size, bytes);
    for (const QRect &block : blocks)
        paint(mask, block, Red);
    return mask;
}

bool isSet(const QImage &image, int x, int y)
{
    // Byte layers are read through the scan line because pixel() turns grey 0 into opaque black,
    // which is not zero.
    return image.depth() == 32 ? image.pixel(x, y) != 0 : image.constScanLine(y)[x] != 0;
}

// The donor must be set exactly inside the boxes, outside the mask.
void verifyDonor(const QImage &donor, const QImage &mask, const QVector<QRect> &boxes)
{
    for (int y = 0; y < donor.height(); ++y) {
        for (int x = 0; x < donor.width(); ++x) {
            bool inBox = false;
            // Boxes may overlap, and one that contains the pixel is enough.
            for (const QRect &box : boxes)
                inBox = inBox || box.contains(x, y);
            const bool expected = inBox && !isSet(mask, x, y);
            // QFAIL returns from this helper only. The failure is recorded, but the calling test
            // goes on.
            if (isSet(donor, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("donor pixel (%1, %2) wrong").arg(x).arg(y)));
            if (expected && donor.depth() == 32)
                QCOMPARE(donor.pixel(x, y), Green);
        }
    }
}

// The default donor found with the contour finder: the outer contours of the non-zero luminance
// regions inside maskRect, whose outermost rows and columns count as background, each contour's
// box grown by a third of its larger side and clamped, filled, then the mask cut out.
QRect contourDonor(const QImage &mask, const QRect &maskRect, QImage &donor)
{
    // A null rectangle, with width and height both 0, stands for the whole mask. One that is empty
    // in only one direction, or lies outside the photo, gives an empty crop and so no donor.
    const QRect crop = maskRect.isNull() ? mask.rect() : maskRect & mask.rect();
    // This comes before the early return, so an empty crop also leaves an empty donor.
    donor.fill(0u);
    if (crop.isEmpty())
        return QRect();
    cv::Mat luma = cv::Mat::zeros(crop.height(), crop.width(), CV_8UC1);
    // Starting at 1 and stopping one short leaves the crop's outer rows and columns at zero. A
    // crop less than three pixels wide or high therefore has nothing to find.
    for (int y = 1; y < crop.height() - 1; ++y) {
        for (int x = 1; x < crop.width() - 1; ++x) {
            const QPoint p = crop.topLeft() + QPoint(x, y);
            const QRgb word = mask.pixel(p);
            // The weights add up to 32. Red gives 11 * 255 / 32 = 87 and counts, while 0x01000001
            // gives 5 * 1 / 32 = 0 and is background despite being a non-zero word.
            luma.at<uchar>(y, x) = uchar(
                mask.depth() == 32 ? (11 * qRed(word) + 16 * qGreen(word) + 5 * qBlue(word)) / 32
                                   : mask.constScanLine(p.y())[p.x()]);
        }
    }
    std::vector<std::vector<cv::Point>> contours;
    // RETR_EXTERNAL returns outer contours only, so a blob inside a ring's hole gets no box of its
    // own. Pixels that touch only diagonally belong to one contour.
    cv::findContours(luma, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    QRect united;
    for (const auto &contour : contours) {
        const cv::Rect b = cv::boundingRect(contour);
        // A 30 x 12 contour grows by max(10, 4) = 10 on each side. Contours up to two pixels in
        // both directions do not grow.
        const int m = qMax(b.width / 3, b.height / 3);
        // Contour coordinates are relative to the crop, hence the added left and top. The - 1
        // turns the exclusive end of cv::Rect into the inclusive corner that QRect expects.
        const QRect r(QPoint(qMax(crop.left() + b.x - m, 0), qMax(crop.top() + b.y - m, 0)),
                      QPoint(qMin(crop.left() + b.x + b.width - 1 + m, mask.width() - 1),
                             qMin(crop.top() + b.y + b.height - 1 + m, mask.height() - 1)));
        paint(donor, r, Green);
        // The boxes are united before the mask is cut out, so the result may include border pixels
        // that the cut then clears.
        united |= r;
    }
    removeMaskFromDonor(mask, donor, donor.rect());
    return united;
}

} // namespace

class TestEngineDonor : public QObject {
    Q_OBJECT

private slots:
    void defaultDonor_data();
    void defaultDonor();
    void replacesEarlierDonor();
    void paintsOverEarlierDonor_data();
    void paintsOverEarlierDonor();
    void matchesContourSearch_data();
    void matchesContourSearch();
    void removeMaskFromDonor();
    void scanLayer_data();
    void scanLayer();
    void scanLayerAroundCleared_data();
    void scanLayerAroundCleared();
};

void TestEngineDonor::defaultDonor_data()
{
    QTest::addColumn<bool>("bytes");
    QTest::addColumn<QVector<QRect>>("blocks");
    QTest::addColumn<QRect>("maskRect");
    QTest::addColumn<QVector<QRect>>("boxes");

    const QRect block(35, 20, 30, 12);
    const QRect grown(25, 10, 50, 32); // by max(30 / 3, 12 / 3) = 10
    for (const bool bytes : {false, true}) {
        const char *kind = bytes ? "8-bit" : "32-bit";
        // The mask rectangle is one pixel larger on each side, so the border that counts as
        // background takes nothing from the block.
        QTest::addRow("%s: 30 x 12 block grown by 10", kind)
            << bytes << QVector<QRect>{block} << block.adjusted(-1, -1, 1, 1)
            << QVector<QRect>{grown};
        QTest::addRow("%s: null mask rectangle searches the whole mask", kind)
            << bytes << QVector<QRect>{block} << QRect() << QVector<QRect>{grown};
        // The block spans (2, 40) to (31, 51). Grown by 10 it would reach from x = -8 to y = 61,
        // which the 100 x 60 photo limits to 0 and 59.
        QTest::addRow("%s: grown box clamped to the photo", kind)
            << bytes << QVector<QRect>{QRect(2, 40, 30, 12)} << QRect(1, 39, 32, 14)
            << QVector<QRect>{QRect(QPoint(0, 30), QPoint(41, 59))};
        // The block spans (10, 10) to (18, 15). Without its border (11, 11) to (17, 14) is left, 7
        // x 4 pixels, which grows by 7 / 3 = 2.
        QTest::addRow("%s: a block on the edge of a tight rectangle loses that edge", kind)
            << bytes << QVector<QRect>{QRect(10, 10, 9, 6)} << QRect(10, 10, 9, 6)
            << QVector<QRect>{QRect(QPoint(11 - 2, 11 - 2), QPoint(17 + 2, 14 + 2))};
        // Both rows are border rows of the rectangle, so no pixel is left to find.
        QTest::addRow("%s: two pixels thick in a tight rectangle: no donor", kind)
            << bytes << QVector<QRect>{QRect(10, 10, 40, 2)} << QRect(10, 10, 40, 2)
            << QVector<QRect>();
        // Each blob grows by its own size: the 6 x 6 one by 2 and the 9 x 3 one by 3.
        QTest::addRow("%s: two distant blobs, two boxes", kind)
            << bytes << QVector<QRect>{QRect(10, 10, 6, 6), QRect(80, 40, 9, 3)}
            << QRect(QPoint(9, 9), QPoint(89, 43))
            << QVector<QRect>{QRect(QPoint(8, 8), QPoint(17, 17)),
                              QRect(QPoint(77, 37), QPoint(91, 45))};
    }
}

void TestEngineDonor::defaultDonor()
{
    QFETCH(bool, bytes);
    QFETCH(QVector<QRect>, blocks);
    QFETCH(QRect, maskRect);
    QFETCH(QVector<QRect>, boxes);

    const QSize size(100, 60);
    const QImage mask = maskWith(size, bytes, blocks);
    QImage donor = layer(size, bytes);

    // Stays null when a row has no boxes, which is what computeDefaultDonor must return in that
    // case.
    QRect united;
    for (const QRect &box : boxes)
        united |= box;
    QCOMPARE(computeDefaultDonor(mask, maskRect, donor), united);
    verifyDonor(donor, mask, boxes);
}

void TestEngineDonor::replacesEarlierDonor()
{
    QImage mask = layer(QSize(50, 50), false);
    QImage donor = layer(QSize(50, 50), false);
    // The donor starts full while the mask is empty, so each pixel has to be cleared, not just
    // those near a box.
    donor.fill(Green);
    QCOMPARE(computeDefaultDonor(mask, QRect(), donor), QRect());
    verifyDonor(donor, mask, {});
}

void TestEngineDonor::paintsOverEarlierDonor_data()
{
    QTest::addColumn<QVector<QRect>>("earlier");
    QTest::addColumn<QVector<QRect>>("blocks");
    QTest::addColumn<QVector<QRect>>("boxes");

    // Rows wider than the runs that are written whole past the caches once they differ.
    const QVector<QRect> block{QRect(1200, 2, 40, 2)};
    // The boxes lie at the two ends of the rows, so the long stretch from x = 20 to 2499 has to go
    // back to zero.
    QTest::newRow("the rectangle over two boxes turned back into them")
        << QVector<QRect>{QRect(0, 0, 2600, 6)} << QVector<QRect>{QRect(5, 2, 6, 2)}
        << QVector<QRect>{QRect(0, 0, 20, 6), QRect(2500, 1, 100, 4)};
    // Each row needs clearing at x = 0 to 2 and from 1500 on, and setting within 1100 to 1399. The
    // stretches between are already zero.
    QTest::newRow("long runs that begin with words that need no change")
        << QVector<QRect>{QRect(1500, 0, 1100, 6), QRect(0, 0, 3, 6)} << block
        << QVector<QRect>{QRect(1100, 0, 300, 6)};
    QTest::newRow("the same boxes again: nothing changes")
        << QVector<QRect>{QRect(1100, 0, 300, 6)} << block
        << QVector<QRect>{QRect(1100, 0, 300, 6)};
    // Each pixel of the box is also mask, so the donor ends up empty and the returned rectangle
    // must be null.
    QTest::newRow("a mask that covers its box leaves no donor")
        << QVector<QRect>{QRect(0, 0, 2600, 6)} << QVector<QRect>{QRect(0, 0, 2600, 6)}
        << QVector<QRect>{QRect(0, 0, 2600, 6)};
}

// Painted over the donor that an earlier mask left, inside its bounds, the default donor is the
// one of the new boxes, and the rectangle returned holds every pixel it set.
void TestEngineDonor::paintsOverEarlierDonor()
{
    QFETCH(QVector<QRect>, earlier);
    QFETCH(QVector<QRect>, blocks);
    QFETCH(QVector<QRect>, boxes);

    const QSize size(2600, 6);
    const QImage mask = maskWith(size, false, blocks);
    QImage donor = layer(size, false);
    // Collects the bounds of the earlier donor. The painting is told about old pixels only through
    // this rectangle, so it must hold all of them.
    QRect held;
    for (const QRect &r : earlier) {
        paint(donor, r, Green);
        held |= r;
    }
    const QRect set =
        paintDefaultDonor(mask, mask.rect(), std::vector<QRect>(boxes.begin(), boxes.end()),
                          donor.rect(), donor, held);
    verifyDonor(donor, mask, boxes);
    // Grows to the exact bounds of the pixels that are set, for comparison with the rectangle
    // returned.
    QRect tight;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (donor.pixel(x, y) != 0)
                tight |= QRect(x, y, 1, 1);
    // The returned rectangle may be larger than the tight one but not smaller. The null case is
    // separate because QRect::contains() is false for a null rectangle.
    QVERIFY2(set.contains(tight) || tight.isNull(), "a set pixel lies outside the rectangle");
    QCOMPARE(set.isNull(), tight.isNull());
}

void TestEngineDonor::matchesContourSearch_data()
{
    QTest::addColumn<bool>("bytes");
    QTest::addColumn<uint>("seed");
    for (const bool bytes : {false, true})
        for (uint seed = 1; seed <= 16; ++seed)
            QTest::addRow("%s, seed %u", bytes ? "8-bit" : "32-bit", seed) << bytes << seed;
}

// Random masks of blobs that touch, also only diagonally, rings with blobs in their holes, single
// pixels, words of zero luminance, at the borders of the photo and of maskRect, inside bounds that
// are null, tight, loose or cutting through blobs.
void TestEngineDonor::matchesContourSearch()
{
    QFETCH(bool, bytes);
    QFETCH(uint, seed);
    // A fixed seed gives the same shapes on each run, so the row's name is enough to repeat a
    // failure.
    QRandomGenerator random(seed);
    const QSize size(90, 70);
    QImage mask = layer(size, bytes);
    // The upper limit of bounded() is exclusive, so there are 1 to 13 shapes.
    const int shapes = random.bounded(1, 14);
    for (int i = 0; i < shapes; ++i) {
        // Shapes may start left of or above the photo and run past its other edges. Each is
        // clipped before painting, which yields blobs cut by the border.
        const QRect r(random.bounded(-5, 90), random.bounded(-5, 70), random.bounded(1, 25),
                      random.bounded(1, 25));
        switch (random.bounded(5)) {
        case 0: // a ring, with a blob in its hole
            paint(mask, r & mask.rect(), Red);
            if (r.width() > 6 && r.height() > 6) {
                paint(mask, r.adjusted(2, 2, -2, -2) & mask.rect(), 0u);
                paint(mask, QRect(r.center(), QSize(1, 1)) & mask.rect(), Red);
            }
            break;
        case 1: // a diagonal line of single pixels
            for (int k = 0; k < r.width(); ++k)
                paint(mask, QRect(r.left() + k, r.top() + k, 1, 1) & mask.rect(), Red);
            break;
        case 2: // words that are not zero but have no luminance, or little
            if (!bytes) {
                // The first word has luminance 0 and is background to the search; the second gives
                // 11 * 32 / 32 = 11 and counts. Byte layers have no such words and take the
                // default case.
                paint(mask, r & mask.rect(), random.bounded(2) ? 0x01000001u : 0x80200000u);
                break;
            }
            Q_FALLTHROUGH();
        default:
            paint(mask, r & mask.rect(), Red);
        }
    }
    QRect maskRect;
    // Case 0 keeps the null rectangle, which searches the whole mask. Two of the four values lead
    // to the default case with arbitrary bounds.
    switch (random.bounded(4)) {
    case 0:
        break;
    case 1: { // the tight bounds (the scan clears stray words, so on a copy)
        QImage scanned = mask.copy();
        maskRect = ::scanLayer(scanned, mask.rect());
        break;
    }
    default:
        // The rectangle may stick out of the photo or have no width or height, and both searches
        // must treat that alike.
        maskRect = QRect(random.bounded(-3, 40), random.bounded(-3, 30), random.bounded(0, 80),
                         random.bounded(0, 60));
    }

    QImage expected = layer(size, bytes);
    QImage donor = layer(size, bytes);
    // The donor starts full so that leftovers would show up. The expected image needs no such
    // fill, as contourDonor() clears it itself.
    donor.fill(bytes ? 255u : Green);
    QCOMPARE(computeDefaultDonor(mask, maskRect, donor), contourDonor(mask, maskRect, expected));
    // The returned bounds alone would not reveal a missing or extra box within them, so the images
    // are compared whole.
    QVERIFY(donor == expected);
}

void TestEngineDonor::removeMaskFromDonor()
{
    QImage mask = layer(QSize(6, 4), false);
    QImage donor = layer(QSize(6, 4), false);
    // With the donor set everywhere, the one pixel lost at (1, 1) stands out, and a cut anywhere
    // else fails the loop below.
    donor.fill(Green);
    mask.setPixel(1, 1, Red);
    mask.setPixel(2, 1, 0x80FF0000u); // not a painted mask pixel
    mask.setPixel(5, 3, Red);         // outside the rectangle
    ::removeMaskFromDonor(mask, donor, QRect(0, 0, 4, 3));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            QCOMPARE(donor.pixel(x, y), x == 1 && y == 1 ? 0u : Green);
}

void TestEngineDonor::scanLayer_data()
{
    QTest::addColumn<bool>("bytes");
    QTest::addColumn<QRect>("set");
    QTest::addColumn<QRect>("scanned");
    QTest::addColumn<QRect>("bounds");
    for (const bool bytes : {false, true}) {
        const char *depth = bytes ? "8-bit" : "32-bit";
        QTest::addRow("%s, empty", depth) << bytes << QRect() << QRect(0, 0, 20, 10) << QRect();
        QTest::addRow("%s, tight", depth)
            << bytes << QRect(5, 6, 3, 2) << QRect(0, 0, 20, 10) << QRect(5, 6, 3, 2);
        QTest::addRow("%s, on the photo's edge", depth)
            << bytes << QRect(0, 8, 20, 2) << QRect(0, 0, 20, 10) << QRect(0, 8, 20, 2);
        // The painted block spans (2, 2) to (11, 6) and the scan (4, 0) to (6, 3). They share (4,
        // 2) to (6, 3), which is 3 x 2 pixels.
        QTest::addRow("%s, only within the rectangle", depth)
            << bytes << QRect(2, 2, 10, 5) << QRect(4, 0, 3, 4) << QRect(4, 2, 3, 2);
    }
}

void TestEngineDonor::scanLayer()
{
    QFETCH(bool, bytes);
    QFETCH(QRect, set);
    QFETCH(QRect, scanned);
    QFETCH(QRect, bounds);
    QImage mask = layer(QSize(20, 10), bytes);
    paint(mask, set, Red);
    // The layer holds only set and empty pixels, so the scan has no stray word to clear and must
    // leave the image equal to this copy.
    const QImage before = mask.copy();
    QCOMPARE(::scanLayer(mask, scanned), bounds);
    QCOMPARE(mask, before);
}

// Pixels known to be cleared are not read, and the bounds are those of a scan that reads them.
void TestEngineDonor::scanLayerAroundCleared_data()
{
    QTest::addColumn<QRect>("cleared");
    QTest::addColumn<QRect>("scanned");
    QTest::addColumn<QRect>("bounds");
    const QRect whole(0, 0, 150, 12);
    QTest::newRow("all of it") << whole << whole << QRect();
    // The mask spans x = 20 to 129 and y = 2 to 9. Clearing x = 30 to 119 leaves a strip on either
    // side, so the bounds stay the same.
    QTest::newRow("the middle, across words")
        << QRect(30, 0, 90, 12) << whole << QRect(20, 2, 110, 8);
    // Clearing x = 0 to 63 leaves 64 to 129, which is 66 columns.
    QTest::newRow("the left, up to a word's end")
        << QRect(0, 0, 64, 12) << whole << QRect(64, 2, 66, 8);
    // The scan ends at x = 119 and the cleared part begins at 100, so 20 to 99 remain, 80 columns.
    QTest::newRow("the right, beyond the rectangle")
        << QRect(100, 0, 50, 12) << QRect(0, 0, 120, 12) << QRect(20, 2, 80, 8);
    // Rows 2 to 6 are cleared, which leaves rows 7 to 9 of the mask.
    QTest::newRow("some rows") << QRect(0, 2, 150, 5) << whole << QRect(20, 7, 110, 3);
    QTest::newRow("none") << QRect() << whole << QRect(20, 2, 110, 8);
}

void TestEngineDonor::scanLayerAroundCleared()
{
    QFETCH(QRect, cleared);
    QFETCH(QRect, scanned);
    QFETCH(QRect, bounds);
    QImage mask = layer(QSize(150, 12), false);
    paint(mask, QRect(20, 2, 110, 8), Red);
    PixelRegion region(mask.width(), mask.height());
    // The region must describe just the pixels cleared below. Both ends of a run are included, and
    // a null rectangle adds no run.
    for (int y = cleared.top(); y <= cleared.bottom(); ++y)
        region.addRun(y, cleared.left(), cleared.right());
    // The pixels have to be cleared for real as well, because the plain scan further down reads
    // them and must find the same bounds.
    paint(mask, cleared, 0);
    const QImage before = mask.copy();
    QCOMPARE(::scanLayer(mask, scanned, region), bounds);
    QCOMPARE(::scanLayer(mask, scanned), bounds);
    QCOMPARE(mask, before);
}

// These tests use images but no windows, so they run without a GUI application or a display.
QTEST_GUILESS_MAIN(TestEngineDonor)
#include "test_engine_donor.moc"
