// The structure method: it changes the hole's pixels only, takes colours from the donor area
// only, gives the same pixels on any number of threads, carries an edge across the hole, keeps
// grain as sharp as the photo's, takes out the seams between its copies, keeps each side of a
// guide line to its own side, reports rising progress, stops on Cancel and leaves the image as it
// was when memory runs out.
#include "addressspacecap.h"
#include "fill/filldriver.h"
#include "fill/fillrequest.h"
#include "fill/structure/fillchunks.h"
#include "fill/structure/patchlevel.h"
#include "fill/structure/seamblender.h"
#include "mask/layerrow.h"
#include "runtime/workerteam.h"

#include <QPainter>
#include <QtTest>
#include <cstdlib>

Q_DECLARE_METATYPE(cv::Rect)

namespace {

// Grain of +-12 levels from a hash of the position, so that patches are never all alike.
int grain(int x, int y)
{
    const uint hash = (uint(x) * 73856093u) ^ (uint(y) * 19349663u);
    return int((hash >> 7) % 25) - 12;
}

QRgb grained(QColor colour, int x, int y)
{
    const int g = grain(x, y);
    return qRgb(qBound(0, colour.red() + g, 255), qBound(0, colour.green() + g, 255),
                qBound(0, colour.blue() + g, 255));
}

// A photo whose pixels come from colourAt(x, y).
template <class Colour> QImage paintedPhoto(QSize size, const Colour &colourAt)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, colourAt(x, y));
    return image;
}

// Bands and diagonal stripes with grain.
QImage texturedPhoto(QSize size)
{
    return paintedPhoto(size, [](int x, int y) {
        const int band = (y / 29) % 3;
        const int stripe = ((x + y) / 9) % 2 ? 40 : 0;
        return grained(QColor(70 + 60 * band + stripe, 120 - stripe / 2, 60 + 40 * (2 - band)), x,
                       y);
    });
}

// A photo with a mask (discs and thick polylines), the default donor or a painted one, and guide
// lines, prepared as the window prepares it; the hole is painted magenta, a colour the photo
// never has, so that a pixel left unfilled shows.
struct Scene {
    Scene(const QImage &photo, const QVector<QRect> &discs, const QVector<QPolygon> &wires,
          int wireWidth, const QRect &paintedDonor = QRect(), const QVector<QLine> &lines = {})
        : before(photo)
    {
        QImage mask(photo.size(), QImage::Format_ARGB32);
        mask.fill(0u);
        QPainter painter(&mask);
        painter.setBrush(QColor(255, 0, 0));
        painter.setPen(Qt::NoPen);
        for (const QRect &disc : discs)
            painter.drawEllipse(disc);
        painter.setPen(QPen(QColor(255, 0, 0), wireWidth));
        painter.setBrush(Qt::NoBrush);
        for (const QPolygon &wire : wires)
            painter.drawPolyline(wire);
        painter.end();
        QImage donor;
        if (!paintedDonor.isEmpty()) {
            donor = QImage(photo.size(), QImage::Format_ARGB32);
            donor.fill(0u);
            QPainter(&donor).fillRect(paintedDonor, QColor(0, 255, 0));
        }
        std::srand(1);
        ready = request.prepare(photo, mask, donor, lines) == FillRequest::Readiness::Ready;
        request.method = FillMethod::Structure;
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                if (inHole(x, y))
                    request.image.setPixel(x, y, qRgb(255, 0, 255));
        before = request.image;
    }

    bool inHole(int x, int y) const
    {
        return LayerRow(request.mask, y).isSet(x) && !LayerRow(request.donor, y).isSet(x);
    }

    FillOutcome fill(QImage &result, int threads, const std::atomic_bool &cancel,
                     const std::function<void(int)> &progress = {}) const
    {
        FillRequest own = request;
        own.threads = threads;
        const FillOutcome outcome = runFill(own, cancel, progress);
        result = own.image;
        return outcome;
    }

    QImage filled(int threads = 2) const
    {
        QImage result;
        const std::atomic_bool cancel(false);
        return fill(result, threads, cancel) == FillOutcome::Written ? result : QImage();
    }

    QImage before;
    FillRequest request;
    bool ready = false;
};

// A scene of a textured photo with a disc and a sagging wire across a wide photo, which the fill
// cuts into tiles.
Scene discAndWire()
{
    const QPolygon wire(QVector<QPoint>{{20, 60}, {400, 110}, {800, 125}, {1180, 70}});
    return Scene(texturedPhoto(QSize(1200, 260)), {QRect(500, 150, 70, 60)}, {wire}, 7);
}

// Two flat colours with grain, split where side(x, y) changes.
template <class Side> QImage splitPhoto(QSize size, const Side &side)
{
    return paintedPhoto(size, [&side](int x, int y) {
        return grained(side(x, y) ? QColor(200, 190, 60) : QColor(40, 60, 150), x, y);
    });
}

// True when the pixel is nearer to the first colour of splitPhoto than to the second.
bool looksLikeFirst(QRgb pixel)
{
    return qRed(pixel) > 120;
}

// Four discs far enough apart that none reads the pixels another one fills.
Scene discsApart()
{
    return Scene(texturedPhoto(QSize(640, 480)),
                 {QRect(80, 70, 50, 50), QRect(480, 60, 56, 50), QRect(90, 350, 50, 60),
                  QRect(490, 340, 60, 56)},
                 {}, 1);
}

} // namespace

class TestEngineStructure : public QObject {
    Q_OBJECT

private slots:
    void onlyTheHoleChanges_data();
    void onlyTheHoleChanges();
    void coloursComeFromTheDonorOnly();
    void samePixelsOnEveryThreadCount_data();
    void samePixelsOnEveryThreadCount();
    void waveHoldsChunksThatTouchNone_data();
    void waveHoldsChunksThatTouchNone();
    void edgeRunsThroughTheHole();
    void grainStaysSharp();
    void fillMeetsThePhotoWithoutAStep();
    void seamBetweenCopiesIsSpread_data();
    void seamBetweenCopiesIsSpread();
    void guideLineKeepsEachSide();
    void progressRisesAndCancelStops();
    void outOfMemoryLeavesTheImage();
};

void TestEngineStructure::onlyTheHoleChanges_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<QRect>>("discs");
    QTest::addColumn<QVector<QPolygon>>("wires");
    QTest::addColumn<QRect>("donor");

    const QVector<QRect> twoDiscs{QRect(80, 60, 70, 90), QRect(150, 120, 50, 40)};
    QTest::newRow("two touching discs, default donor")
        << QSize(320, 240) << twoDiscs << QVector<QPolygon>() << QRect();
    QTest::newRow("disc at the corner")
        << QSize(200, 160) << QVector<QRect>{QRect(-20, -20, 70, 60)} << QVector<QPolygon>()
        << QRect();
    QTest::newRow("painted donor over half the mask")
        << QSize(320, 240) << twoDiscs << QVector<QPolygon>() << QRect(0, 0, 120, 240);
    QTest::newRow("wire across a wide photo, in tiles")
        << QSize(1500, 200) << QVector<QRect>()
        << QVector<QPolygon>{QPolygon(
               QVector<QPoint>{QPoint(10, 40), QPoint(700, 150), QPoint(1490, 60)})}
        << QRect();
}

void TestEngineStructure::onlyTheHoleChanges()
{
    QFETCH(QSize, size);
    QFETCH(QVector<QRect>, discs);
    QFETCH(QVector<QPolygon>, wires);
    QFETCH(QRect, donor);

    const Scene scene(texturedPhoto(size), discs, wires, 9, donor);
    QVERIFY(scene.ready);
    const QImage result = scene.filled();
    QVERIFY(!result.isNull());
    int holePixels = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (!scene.inHole(x, y)) {
                QCOMPARE(result.pixel(x, y), scene.before.pixel(x, y));
                continue;
            }
            ++holePixels;
            QVERIFY2(result.pixel(x, y) != qRgb(255, 0, 255),
                     qPrintable(QStringLiteral("(%1, %2) left unfilled").arg(x).arg(y)));
        }
    }
    QVERIFY(holePixels > 0);
}

// The donor area is one flat colour far from the hole, the rest of the photo has others: every
// hole pixel must come out in the donor's colour exactly.
void TestEngineStructure::coloursComeFromTheDonorOnly()
{
    const QRect donor(250, 20, 60, 50);
    const QImage photo = paintedPhoto(QSize(320, 200), [&donor](int x, int y) {
        if (donor.contains(x, y))
            return qRgb(30, 160, 70);
        return (x / 6 + y / 8) % 2 ? qRgb(200, 40, 40) : qRgb(40, 40, 200);
    });
    const Scene scene(photo, {QRect(40, 80, 60, 70)}, {}, 0, donor);
    QVERIFY(scene.ready);
    const QImage result = scene.filled();
    QVERIFY(!result.isNull());
    for (int y = 80; y < 150; ++y)
        for (int x = 40; x < 100; ++x)
            if (scene.inHole(x, y))
                QCOMPARE(result.pixel(x, y), qRgb(30, 160, 70));
}

void TestEngineStructure::samePixelsOnEveryThreadCount_data()
{
    QTest::addColumn<bool>("apart");
    QTest::addColumn<int>("threads");
    QTest::newRow("disc and wire, 2 threads") << false << 2;
    QTest::newRow("disc and wire, 4 threads") << false << 4;
    QTest::newRow("disc and wire, 15 threads") << false << 15;
    // Discs apart from each other settle their coarsest levels side by side.
    QTest::newRow("discs apart, 2 threads") << true << 2;
    QTest::newRow("discs apart, 15 threads") << true << 15;
}

void TestEngineStructure::samePixelsOnEveryThreadCount()
{
    QFETCH(bool, apart);
    QFETCH(int, threads);
    const Scene scene = apart ? discsApart() : discAndWire();
    QVERIFY(scene.ready);
    const QImage alone = scene.filled(1);
    QVERIFY(!alone.isNull());
    QCOMPARE(scene.filled(threads), alone);
}

void TestEngineStructure::waveHoldsChunksThatTouchNone_data()
{
    // Three chunks: a first one, a second one (varied) and a third one far from both; the wave
    // from the first one ends where a chunk reads or writes another one's pixels, or where the
    // crops outgrow the budget.
    QTest::addColumn<cv::Rect>("secondCrop");
    QTest::addColumn<cv::Rect>("secondCore");
    QTest::addColumn<double>("budget");
    QTest::addColumn<int>("end");
    const cv::Rect farCrop(400, 0, 100, 100);
    QTest::newRow("apart") << farCrop << cv::Rect(430, 30, 40, 40) << 1e6 << 3;
    QTest::newRow("reads the first one's core")
        << cv::Rect(50, 0, 100, 100) << cv::Rect(110, 30, 30, 30) << 1e6 << 1;
    QTest::newRow("writes into the first one's crop")
        << cv::Rect(90, 0, 100, 100) << cv::Rect(95, 30, 30, 30) << 1e6 << 1;
    QTest::newRow("crops beyond the budget")
        << farCrop << cv::Rect(430, 30, 40, 40) << 25000.0 << 2;
    QTest::newRow("the first one alone beyond it")
        << farCrop << cv::Rect(430, 30, 40, 40) << 10.0 << 1;
}

void TestEngineStructure::waveHoldsChunksThatTouchNone()
{
    QFETCH(cv::Rect, secondCrop);
    QFETCH(cv::Rect, secondCore);
    QFETCH(double, budget);
    QFETCH(int, end);
    const std::vector<FillChunk> chunks{{cv::Rect(0, 0, 100, 100), cv::Rect(30, 30, 40, 40)},
                                        {secondCrop, secondCore},
                                        {cv::Rect(0, 300, 100, 100), cv::Rect(30, 330, 40, 40)}};
    QCOMPARE(int(FillChunks::wave(chunks, 0, budget)), end);
}

// A dark top and a light bottom: the edge between them must run on straight through a disc on
// it, every hole pixel more than two rows off the edge taking its own side's colour.
void TestEngineStructure::edgeRunsThroughTheHole()
{
    const QImage photo = splitPhoto(QSize(300, 200), [](int, int y) { return y >= 100; });
    const Scene scene(photo, {QRect(110, 60, 80, 80)}, {}, 0);
    QVERIFY(scene.ready);
    const QImage result = scene.filled();
    QVERIFY(!result.isNull());
    for (int y = 60; y < 140; ++y)
        for (int x = 110; x < 190; ++x)
            if (scene.inHole(x, y) && std::abs(y - 100) > 2)
                QCOMPARE(looksLikeFirst(result.pixel(x, y)), y >= 100);
}

// Grain without any structure: patches never agree on where its grains lie, so a blend of all
// their votes would smooth the hole. Its steps from pixel to pixel must stay about as large as
// the photo's.
void TestEngineStructure::grainStaysSharp()
{
    const QImage photo = paintedPhoto(QSize(240, 200), [](int x, int y) {
        const int g = 2 * grain(x, y);
        return qRgb(120 + g, 110 + g, 90 + g);
    });
    const Scene scene(photo, {QRect(80, 60, 80, 80)}, {}, 0);
    QVERIFY(scene.ready);
    const QImage result = scene.filled();
    QVERIFY(!result.isNull());
    double inside = 0;
    double outside = 0;
    int insidePairs = 0;
    int outsidePairs = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x + 1 < 240; ++x) {
            const int step = std::abs(qGreen(result.pixel(x + 1, y)) - qGreen(result.pixel(x, y)));
            if (scene.inHole(x, y) && scene.inHole(x + 1, y)) {
                inside += step;
                ++insidePairs;
            } else if (!scene.inHole(x, y) && !scene.inHole(x + 1, y)) {
                outside += step;
                ++outsidePairs;
            }
        }
    }
    QVERIFY((inside / insidePairs) / (outside / outsidePairs) > 0.85);
}

// Shading that changes across the whole photo under a checked texture: the source patches that
// match the texture lie a period or more away and carry other shades. Across the rim of the hole,
// the steps from the photo into the fill must be about those within the photo.
void TestEngineStructure::fillMeetsThePhotoWithoutAStep()
{
    const QImage photo = paintedPhoto(QSize(260, 220), [](int x, int y) {
        const int g = grain(x, y) + ((x % 23 < 8) != (y % 17 < 6) ? 30 : 0);
        return qRgb(40 + x * 2 / 3 + g, 60 + y * 2 / 3 + g, 150 - x / 3 + g);
    });
    const Scene scene(photo, {QRect(90, 70, 90, 80)}, {}, 0);
    QVERIFY(scene.ready);
    const QImage result = scene.filled();
    QVERIFY(!result.isNull());
    const auto step = [&result](int x0, int y0, int x1, int y1) {
        const QRgb a = result.pixel(x0, y0);
        const QRgb b = result.pixel(x1, y1);
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    };
    double across = 0;
    double within = 0;
    int acrossPairs = 0;
    int withinPairs = 0;
    for (int y = 40; y < 180; ++y) {
        for (int x = 60; x < 210; ++x) {
            const bool here = scene.inHole(x, y);
            if (here != scene.inHole(x + 1, y)) {
                across += step(x, y, x + 1, y);
                ++acrossPairs;
            } else if (!here) {
                within += step(x, y, x + 1, y);
                ++withinPairs;
            }
        }
    }
    QVERIFY((across / acrossPairs) / (within / withinPairs) < 1.18);
}

void TestEngineStructure::seamBetweenCopiesIsSpread_data()
{
    QTest::addColumn<int>("around");
    QTest::addColumn<bool>("donorAround");
    QTest::newRow("donor around") << 120 << true;
    // Pixels that are not donor pixels do not steer the colours: the hole keeps its own.
    QTest::newRow("other pixels around") << 200 << false;
}

// Two copies meet in the middle of the hole, 40 levels apart, each with the same fine texture;
// the sources show the texture's steps only. Rebuilt, the hole is the texture about the copies'
// mean, which meets a donor of that mean without a step: the jump is gone, the texture stays,
// the same on one thread or four; Cancel leaves the pixels as they were.
void TestEngineStructure::seamBetweenCopiesIsSpread()
{
    QFETCH(int, around);
    QFETCH(bool, donorAround);
    const cv::Rect inside(20, 15, 40, 30);
    const auto texture = [](int x, int y) { return float((x * 7 + y * 13) % 5 * 3); };
    cv::Mat bgr(60, 80, CV_8UC3, cv::Scalar::all(around));
    cv::Mat hole = cv::Mat::zeros(bgr.size(), CV_8U);
    hole(inside).setTo(1);
    for (int y = inside.y; y < inside.br().y; ++y)
        for (int x = inside.x; x < inside.br().x; ++x)
            bgr.at<cv::Vec3b>(y, x) = cv::Vec3b::all(uchar((x < 40 ? 100 : 140) + texture(x, y)));
    const cv::Mat donor = donorAround ? cv::Mat(1 - hole) : cv::Mat(cv::Mat::zeros(bgr.size(), CV_8U));
    const std::atomic_bool noCancel(false);
    PatchLevel level;
    QVERIFY(level.build(bgr, hole, donor, cv::Mat(), nullptr, noCancel));
    // The steps of the texture, zero outside the hole.
    const auto shown = [&](int x, int y) { return hole.at<uchar>(y, x) ? texture(x, y) : 0.0f; };
    cv::Mat across(level.box.size(), CV_32FC3);
    cv::Mat down(level.box.size(), CV_32FC3);
    for (int by = 0; by < level.box.height; ++by) {
        for (int bx = 0; bx < level.box.width; ++bx) {
            const int x = bx + level.box.x;
            const int y = by + level.box.y;
            across.at<cv::Vec3f>(by, bx) = cv::Vec3f::all(shown(x + 1, y) - shown(x, y));
            down.at<cv::Vec3f>(by, bx) = cv::Vec3f::all(shown(x, y + 1) - shown(x, y));
        }
    }

    cv::Mat alone = bgr.clone();
    QVERIFY(SeamBlender::blend(alone, level, across, down, inside, nullptr, noCancel));
    for (int y = 0; y < bgr.rows; ++y) {
        for (int x = 0; x < bgr.cols; ++x) {
            const int expected = inside.contains(cv::Point(x, y)) ? 120 + int(texture(x, y))
                                                                  : around;
            for (int k = 0; k < 3; ++k)
                QVERIFY2(std::abs(alone.at<cv::Vec3b>(y, x)[k] - expected) <= 1,
                         qPrintable(QStringLiteral("(%1, %2): %3 for %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(alone.at<cv::Vec3b>(y, x)[k])
                                        .arg(expected)));
        }
    }

    WorkerTeam team(4);
    cv::Mat shared = bgr.clone();
    QVERIFY(SeamBlender::blend(shared, level, across, down, inside, &team, noCancel));
    QCOMPARE(cv::norm(shared, alone, cv::NORM_INF), 0.0);

    const std::atomic_bool cancel(true);
    cv::Mat cancelled = bgr.clone();
    QVERIFY(!SeamBlender::blend(cancelled, level, across, down, inside, &team, cancel));
    QCOMPARE(cv::norm(cancelled, bgr, cv::NORM_INF), 0.0);
}

// The split between the two colours is hidden from top to bottom, off the hole's middle (where a
// fill without guidance puts it), so nothing but the guide line along it says where it lies.
void TestEngineStructure::guideLineKeepsEachSide()
{
    const QImage photo = splitPhoto(QSize(240, 120), [](int x, int) { return x >= 120; });
    const QPolygon column(QVector<QPoint>{{105, -10}, {105, 130}});
    const Scene scene(photo, {}, {column}, 70, QRect(), {QLine(120, 0, 120, 119)});
    QVERIFY(scene.ready);
    const QImage result = scene.filled();
    QVERIFY(!result.isNull());
    for (int y = 0; y < 120; ++y) {
        for (int x = 70; x < 141; ++x) {
            if (scene.inHole(x, y) && std::abs(x - 120) > 2)
                QVERIFY2(looksLikeFirst(result.pixel(x, y)) == (x >= 120),
                         qPrintable(QStringLiteral("(%1, %2) on the wrong side").arg(x).arg(y)));
        }
    }
}

void TestEngineStructure::progressRisesAndCancelStops()
{
    const Scene scene = discAndWire();
    QVERIFY(scene.ready);
    QImage result;
    QVector<int> received;
    const std::atomic_bool keepOn(false);
    QCOMPARE(scene.fill(result, 2, keepOn, [&received](int value) { received.append(value); }),
             FillOutcome::Written);
    QVERIFY(received.size() > 10);
    QVERIFY(std::is_sorted(received.begin(), received.end()));
    QVERIFY(received.first() >= 0 && received.last() <= 100 && received.last() >= 95);

    // Cancel halfway: the fill ends without writing a pixel.
    std::atomic_bool cancel(false);
    int reports = 0;
    const auto cancelHalfway = [&](int value) {
        ++reports;
        if (value >= 50)
            cancel = true;
    };
    QCOMPARE(scene.fill(result, 2, cancel, cancelHalfway), FillOutcome::Cancelled);
    QCOMPARE(result, scene.before);
    QVERIFY(reports < received.size());
}

// The photo's copy and the list of pending pixels fit into the address space left, the crop's
// levels do not.
void TestEngineStructure::outOfMemoryLeavesTheImage()
{
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    const QSize size(3000, 3000);
    const Scene scene(texturedPhoto(size), {QRect(600, 600, 1800, 1800)}, {}, 0);
    QVERIFY(scene.ready);
    const qint64 pixels = qint64(size.width()) * size.height();
    QImage result;
    const std::atomic_bool cancel(false);
    FillOutcome outcome;
    {
        const AddressSpaceCap cap = AddressSpaceCap::above(pixels * 5 + (qint64(64) << 20));
        QVERIFY(cap.isActive());
        outcome = scene.fill(result, 1, cancel);
    }
    QCOMPARE(outcome, FillOutcome::OutOfMemory);
    QCOMPARE(result, scene.before);
}

QTEST_GUILESS_MAIN(TestEngineStructure)
#include "test_engine_structure.moc"
