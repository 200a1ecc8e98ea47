// The fill on several threads: every thread count gives the same pixels, word for word, as one
// thread, and reports the same progress, also when cancelled halfway.
#include "fill/classic/pixelgrid.h"
#include "fill/classic/targetsearch.h"
#include "fill/filldriver.h"
#include "fill/fillrequest.h"

#include <QPainter>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Disc {
    QPoint centre;
    int radius;
};

// The sample photo at a size, its mask made of discs, and the donor area either computed from
// the mask or painted as a rectangle, prepared for a fill as the window prepares it.
struct Scene {
    Scene(QSize size, const QVector<Disc> &discs, const QRect &paintedDonor,
          const QVector<QLine> &lines)
        : image(QImage(QStringLiteral(VANTIFY_SOURCE_DIR "/resources/sample.jpg"))
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32))
    {
        QImage mask(size, QImage::Format_ARGB32);
        mask.fill(0u);
        QPainter painter(&mask);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        for (const Disc &disc : discs)
            painter.drawEllipse(disc.centre, disc.radius, disc.radius);
        painter.end();
        QImage donor;
        if (!paintedDonor.isEmpty()) {
            donor = QImage(size, QImage::Format_ARGB32);
            donor.fill(0u);
            QPainter(&donor).fillRect(paintedDonor, QColor(0, 255, 0));
        }
        // The guide lines' shades are drawn from the C library's generator.
        std::srand(1);
        ready = request.prepare(image, mask, donor, lines) == FillRequest::Readiness::Ready;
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

    QImage image;
    FillRequest request;
    bool ready = false;
};

} // namespace

Q_DECLARE_METATYPE(Disc)

class TestFillThreads : public QObject {
    Q_OBJECT

private slots:
    void samePixelsOnEveryThreadCount_data();
    void samePixelsOnEveryThreadCount();
    void sameProgressAndCancel_data();
    void sameProgressAndCancel();
    void staleDecisionIsMadeAfresh_data();
    void staleDecisionIsMadeAfresh();
};

void TestFillThreads::samePixelsOnEveryThreadCount_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<Disc>>("discs");
    QTest::addColumn<QRect>("paintedDonor");
    QTest::addColumn<QVector<QLine>>("lines");

    const QSize sample(600, 400);
    QTest::newRow("small mask, two levels")
        << QSize(300, 200) << QVector<Disc>{{{150, 90}, 6}} << QRect() << QVector<QLine>();
    QTest::newRow("large mask") << sample << QVector<Disc>{{{300, 200}, 75}} << QRect()
                                << QVector<QLine>();
    QTest::newRow("many small masks") << sample
                                      << QVector<Disc>{{{100, 100}, 9},
                                                       {{250, 120}, 14},
                                                       {{420, 300}, 11},
                                                       {{500, 80}, 20},
                                                       {{180, 320}, 7}}
                                      << QRect() << QVector<QLine>();
    QTest::newRow("painted donor")
        << sample << QVector<Disc>{{{365, 200}, 70}} << QRect(0, 0, 250, 400) << QVector<QLine>();
    QTest::newRow("guide lines") << sample << QVector<Disc>{{{300, 200}, 60}} << QRect()
                                 << QVector<QLine>{{0, 190, 599, 215}, {280, 0, 330, 399}};
    QTest::newRow("masks touching the border")
        << sample << QVector<Disc>{{{0, 0}, 40}, {{599, 200}, 35}, {{300, 399}, 50}} << QRect()
        << QVector<QLine>();
    QTest::newRow("one level") << QSize(250, 200) << QVector<Disc>{{{120, 100}, 40}} << QRect()
                               << QVector<QLine>();
    QTest::newRow("many levels") << QSize(1100, 800)
                                 << QVector<Disc>{{{350, 300}, 40}, {{800, 550}, 50}} << QRect()
                                 << QVector<QLine>();
}

void TestFillThreads::samePixelsOnEveryThreadCount()
{
    QFETCH(QSize, size);
    QFETCH(QVector<Disc>, discs);
    QFETCH(QRect, paintedDonor);
    QFETCH(QVector<QLine>, lines);

    const Scene scene(size, discs, paintedDonor, lines);
    QVERIFY(scene.ready);
    const std::atomic_bool cancel(false);
    QImage alone;
    QCOMPARE(scene.fill(alone, 1, cancel), FillOutcome::Written);
    QVERIFY(alone != scene.image);
    for (const int threads : {2, 3, 4, 8}) {
        QImage shared;
        QCOMPARE(scene.fill(shared, threads, cancel), FillOutcome::Written);
        for (int y = 0; y < alone.height(); ++y) {
            if (std::memcmp(alone.constScanLine(y), shared.constScanLine(y),
                            size_t(alone.bytesPerLine())) != 0)
                QFAIL(qPrintable(QStringLiteral("%1 threads: row %2 differs").arg(threads).arg(y)));
        }
    }
}

void TestFillThreads::sameProgressAndCancel_data()
{
    QTest::addColumn<int>("cancelAt");
    QTest::newRow("complete") << -1;
    QTest::newRow("cancelled in the first pass") << 20;
    QTest::newRow("cancelled in the second pass") << 70;
}

// The progress values come in the same order whatever the thread count; a cancel given while
// one is reported stops the fill right there, with the photo as it was.
void TestFillThreads::sameProgressAndCancel()
{
    QFETCH(int, cancelAt);

    const Scene scene(QSize(600, 400), {{{300, 200}, 50}}, QRect(), {});
    QVector<int> expected;
    for (const int threads : {1, 2, 4}) {
        std::atomic_bool cancel(false);
        QVector<int> received;
        const auto progress = [&](int value) {
            received.append(value);
            if (value == cancelAt)
                cancel = true;
        };
        QImage result;
        const FillOutcome outcome = scene.fill(result, threads, cancel, progress);
        QCOMPARE(outcome, cancelAt < 0 ? FillOutcome::Written : FillOutcome::Cancelled);
        if (cancelAt >= 0) {
            QCOMPARE(result, scene.image);
            QCOMPARE(received.last(), cancelAt);
        }
        if (threads == 1)
            expected = received;
        QCOMPARE(received, expected);
    }
    QVERIFY(expected.size() > 2);
}

void TestFillThreads::staleDecisionIsMadeAfresh_data()
{
    QTest::addColumn<int>("markedBy");        // the neighbour's target, after this one; 0: none
    QTest::addColumn<bool>("earlierChanged"); // every earlier target's commit changed its cell
    QTest::addColumn<bool>("guessTried");     // another target tried the skipped guess since
    QTest::addColumn<bool>("commits");

    const int window = TargetSearch::Window;
    QTest::newRow("cell of no target in the window") << 0 << true << false << true;
    QTest::newRow("earlier target, changed") << -1 << true << false << false;
    QTest::newRow("earlier target, unchanged") << -1 << false << false << true;
    QTest::newRow("earliest target of the window") << 1 - window << true << false << false;
    QTest::newRow("next target") << 1 << true << false << true;
    QTest::newRow("last target of the window") << window - 1 << true << false << true;
    QTest::newRow("skipped guess tried since") << 0 << false << true << false;
}

// A decision made ahead is committed only while what it read still holds: the cell of an earlier
// target that it read before that target's commit must be unchanged, and a coherence guess it
// skipped because it had tried it itself must not have been tried by another target since. The
// cells of later targets are read as they are.
void TestFillThreads::staleDecisionIsMadeAfresh()
{
    QFETCH(int, markedBy);
    QFETCH(bool, earlierChanged);
    QFETCH(bool, guessTried);
    QFETCH(bool, commits);

    // A 7 x 5 Donor area with the target (3, 2) and, right of it, the filled target (4, 2)
    // copied from (2, 1): its coherence guess for the target is (1, 1).
    cv::Mat level(5, 7, CV_8UC3, cv::Scalar(10, 20, 30));
    QImage mask(7, 5, QImage::Format_Grayscale8);
    QImage donor(7, 5, QImage::Format_Grayscale8);
    QImage guidance(7, 5, QImage::Format_Grayscale8);
    mask.fill(0);
    donor.fill(255);
    guidance.fill(0);
    for (const int x : {3, 4}) {
        mask.setPixel(x, 2, 255);
        donor.setPixel(x, 2, 0);
    }
    PixelGrid grid;
    QVERIFY(grid.build(level, mask, donor, guidance));
    GridCell *target = grid.cellAt(3, 2);
    GridCell *neighbour = grid.cellAt(4, 2);
    GridCell *guess = grid.cellAt(1, 1);
    neighbour->state = Known;
    neighbour->sourceX = 2;
    neighbour->sourceY = 1;
    const int index = 1000;
    guess->visitStamp = index; // tried by this target in the first pass

    const int lumaCost[512] = {};
    QPoint randomGuesses[TargetSearch::RandomGuesses];
    std::fill(std::begin(randomGuesses), std::end(randomGuesses), QPoint(6, 4));
    TargetSearch::Level shared;
    shared.grid = &grid;
    shared.levelWidth = 7;
    shared.levelHeight = 5;
    shared.lumaCost = lumaCost;
    shared.spiralEnd.advance();
    shared.randomGuesses = randomGuesses;
    TargetSearch search;
    search.setLevel(shared);

    neighbour->mark = markedBy != 0 ? TargetSearch::markOf(index + markedBy) : 0;
    auto speculation = std::make_unique<TargetSearch::Speculation>();
    search.speculate(QPoint(3, 2), index, 16, *speculation);
    neighbour->mark = 0;
    TargetSearch::WindowSet changed;
    changed.clear();
    for (int earlier = index - TargetSearch::Window + 1; earlier < index; ++earlier)
        changed.assign(earlier, earlierChanged);
    if (guessTried)
        guess->visitStamp = index - 3;
    QCOMPARE(search.commit(*speculation, changed, QPoint(3, 2), index), commits);
    QCOMPARE(target->state, commits ? Known : Unfilled);
    if (commits) {
        QCOMPARE(QPoint(target->sourceX, target->sourceY), QPoint(6, 4));
        QCOMPARE(guess->visitStamp, index);
    }
}

QTEST_GUILESS_MAIN(TestFillThreads)
#include "test_fill_threads.moc"
