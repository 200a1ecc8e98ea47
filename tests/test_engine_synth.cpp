// The texture synthesizer: its generator, spiral, costs, progress, and the rules for targets
// without neighbours, for cancelling and for targets that no candidate fits.
#include "fill/classic/pixelgrid.h"
#include "fill/classic/spiralwalker.h"
#include "fill/classic/texturesynthesizer.h"

#include <QtTest>
#include <cstring>

namespace {

// A grid whose level 0 colour encodes the position, built from 32-bit layers of the given words.
struct Fixture {
    Fixture(QSize size, uint maskWord, uint guidanceWord = 0xFF000000u)
        : level0(size.height(), size.width(), CV_8UC3)
        , mask(size, QImage::Format_ARGB32)
        , donor(size, QImage::Format_ARGB32)
        , guidance(size, QImage::Format_ARGB32)
    {
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                level0.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x), uchar(y), uchar(x * 7 + y));
        mask.fill(maskWord);
        donor.fill(0u);
        guidance.fill(guidanceWord);
    }

    bool build() { return grid.build(level0, mask, donor, guidance); }

    cv::Mat level0;
    QImage mask;
    QImage donor;
    QImage guidance;
    PixelGrid grid;
};

// Runs a level only as far as its first target: the progress reported before the first target
// (a level of more than 50 targets) sets the cancel flag.
bool synthesizeFirstTarget(PixelGrid &grid, const cv::Mat &level, double weight)
{
    std::atomic_bool cancel(false);
    TextureSynthesizer synthesizer(cancel);
    synthesizer.guideWeight = weight;
    QObject::connect(&synthesizer, &TextureSynthesizer::progress, [&cancel] { cancel = true; });
    return synthesizer.synthesize(grid, level);
}

QVector<int> expectedProgress(int first, int last, int offset)
{
    QVector<int> values;
    for (int v = first; v <= last; ++v)
        values.append(v + offset);
    return values;
}

} // namespace

class TestEngineSynth : public QObject {
    Q_OBJECT

private slots:
    void generatorFirstValue();
    void spiralOrder();
    void lumaCost_data();
    void lumaCost();
    void progress_data();
    void progress();
    void targetWithoutNeighbours_data();
    void targetWithoutNeighbours();
    void cancelledSynthesisChangesNothing();
    void levelWithoutSourcesIsPassedOver();
    void guideTermPricesOutEveryCandidate();
    void filledTargetsCopyDonors();
};

void TestEngineSynth::generatorFirstValue()
{
    cv::RNG generator;
    QCOMPARE(unsigned(generator.next()), 130063606u);
}

void TestEngineSynth::spiralOrder()
{
    const QVector<QPoint> expected{{1, 0},  {1, 1},  {0, 1},  {-1, 1}, {-1, 0},  {-1, -1}, {0, -1},
                                   {1, -1}, {2, -1}, {2, 0},  {2, 1},  {2, 2},   {1, 2},   {0, 2},
                                   {-1, 2}, {-2, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-2, -2}, {-1, -2},
                                   {0, -2}, {1, -2}, {2, -2}, {3, -2}};
    SpiralWalker walker;
    QCOMPARE(QPoint(walker.x, walker.y), QPoint(0, 0));
    QVector<QPoint> offsets;
    for (int i = 0; i < expected.size(); ++i) {
        walker.advance();
        offsets.append(QPoint(walker.x, walker.y));
    }
    QCOMPARE(offsets, expected);

    // Ring r holds 8r offsets at Chebyshev distance r, starting at (r, 1 - r).
    SpiralWalker rings;
    for (int ring = 1; ring <= 6; ++ring) {
        for (int i = 0; i < 8 * ring; ++i) {
            rings.advance();
            if (i == 0)
                QCOMPARE(QPoint(rings.x, rings.y), QPoint(ring, 1 - ring));
            QCOMPARE(qMax(qAbs(rings.x), qAbs(rings.y)), ring);
        }
    }
}

void TestEngineSynth::lumaCost_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("difference");
    QTest::addColumn<int>("cost");
    QTest::newRow("0.01, below 5 costs nothing") << 0.01 << 4 << 0;
    QTest::newRow("0.01, 5") << 0.01 << 5 << 1;
    QTest::newRow("0.01, 10") << 0.01 << 10 << 4;
    QTest::newRow("0.01, 255") << 0.01 << 255 << 2601;
    QTest::newRow("0.01, -255") << 0.01 << -255 << 2601;
    QTest::newRow("0.01, -256") << 0.01 << -256 << 2621;
    QTest::newRow("256, 1") << 256.0 << 1 << 1024;
    QTest::newRow("256, -103") << 256.0 << -103 << 1024 * 103 * 103;
    QTest::newRow("256, 255") << 256.0 << 255 << 1024 * 255 * 255;
}

void TestEngineSynth::lumaCost()
{
    QFETCH(double, weight);
    QFETCH(int, difference);
    QFETCH(int, cost);
    QCOMPARE(TextureSynthesizer::lumaCostOf(difference, weight), cost);
}

void TestEngineSynth::progress_data()
{
    QTest::addColumn<int>("targets");
    QTest::addColumn<QVector<int>>("values");
    QTest::newRow("50 targets: none") << 50 << QVector<int>();
    QTest::newRow("99 targets: 0..98, 49..147")
        << 99 << expectedProgress(0, 98, 0) + expectedProgress(0, 98, 49);
    QTest::newRow("100 targets: every 2nd")
        << 100 << expectedProgress(0, 49, 0) + expectedProgress(0, 49, 49);
}

void TestEngineSynth::progress()
{
    QFETCH(int, targets);
    QFETCH(QVector<int>, values);

    // The first `targets` cells row by row are masked, all others are donors.
    Fixture fixture(QSize(20, 10), 0u);
    for (int i = 0; i < targets; ++i)
        fixture.mask.setPixel(i % 20, i / 20, 0xFFFF0000u);
    for (int i = targets; i < 200; ++i)
        fixture.donor.setPixel(i % 20, i / 20, 0xFF00FF00u);
    QVERIFY(fixture.build());

    const std::atomic_bool cancel(false);
    TextureSynthesizer synthesizer(cancel);
    QVector<int> received;
    connect(&synthesizer, &TextureSynthesizer::progress, this,
            [&received](int value) { received.append(value); });
    QVERIFY(synthesizer.synthesize(fixture.grid, fixture.level0));
    QCOMPARE(received, values);
}

void TestEngineSynth::targetWithoutNeighbours_data()
{
    QTest::addColumn<QPoint>("ownSource");
    QTest::addColumn<QPoint>("taken");
    // 28 sources (0, 0) ... (27, 0); 130063606 mod 28 = 22.
    QTest::newRow("first random guess") << QPoint(-1, -1) << QPoint(22, 0);
    QTest::newRow("own previous source") << QPoint(5, 0) << QPoint(5, 0);
}

void TestEngineSynth::targetWithoutNeighbours()
{
    QFETCH(QPoint, ownSource);
    QFETCH(QPoint, taken);

    // A 149-cell row seen through a 100-pixel level (step 1): the cells 100 ... 148 lie on the
    // lattice but not in the level. Cells 0 ... 27 are donors, all others masked. The first of
    // the 72 targets in visiting order, (98, 0), walks 99 positions from 49 to 148 and finds no
    // known cell.
    Fixture fixture(QSize(149, 1), 0xFFFF0000u);
    for (int x = 0; x < 28; ++x)
        fixture.donor.setPixel(x, 0, 0xFF00FF00u);
    QVERIFY(fixture.build());
    GridCell *target = fixture.grid.cellAt(98, 0);
    target->sourceX = ownSource.x();
    target->sourceY = ownSource.y();

    QVERIFY(!synthesizeFirstTarget(fixture.grid, cv::Mat(1, 100, CV_8UC3), 0.01));
    QCOMPARE(QPoint(target->sourceX, target->sourceY), taken);
    QCOMPARE(target->color, fixture.grid.cellAt(taken.x(), taken.y())->color);
    QCOMPARE(int(target->state), int(Known));
    QCOMPARE(int(target->origin), int(Unfilled));
    int known = 0;
    for (int x = 28; x < 149; ++x)
        known += fixture.grid.cellAt(x, 0)->state == Known;
    QCOMPARE(known, 1);
}

void TestEngineSynth::cancelledSynthesisChangesNothing()
{
    Fixture fixture(QSize(30, 20), 0u);
    for (int y = 5; y < 12; ++y)
        for (int x = 8; x < 20; ++x)
            fixture.mask.setPixel(x, y, 0xFFFF0000u);
    for (int x = 0; x < 30; ++x)
        fixture.donor.setPixel(x, 18, 0xFF00FF00u);
    QVERIFY(fixture.build());
    const size_t bytes = sizeof(GridCell) * 30 * 20;
    QByteArray before(reinterpret_cast<const char *>(fixture.grid.cells), int(bytes));

    const std::atomic_bool cancel(true);
    TextureSynthesizer synthesizer(cancel);
    int emitted = 0;
    connect(&synthesizer, &TextureSynthesizer::progress, this, [&emitted] { ++emitted; });
    QVERIFY(!synthesizer.synthesize(fixture.grid, fixture.level0));
    QCOMPARE(emitted, 0);
    QVERIFY(std::memcmp(before.constData(), fixture.grid.cells, bytes) == 0);
}

void TestEngineSynth::levelWithoutSourcesIsPassedOver()
{
    Fixture fixture(QSize(8, 8), 0u);
    fixture.mask.setPixel(3, 3, 0xFFFF0000u);
    QVERIFY(fixture.build());
    const std::atomic_bool cancel(false);
    TextureSynthesizer synthesizer(cancel);
    QVERIFY(!synthesizer.synthesize(fixture.grid, fixture.level0));
    QCOMPARE(int(fixture.grid.cellAt(3, 3)->state), int(Unfilled));
    QCOMPARE(fixture.grid.cellAt(3, 3)->sourceX, -1);
}

void TestEngineSynth::guideTermPricesOutEveryCandidate()
{
    // The targets, an 8 x 8 block at (42, 16), sit among known cells of guide luma 255; the
    // donors (columns 0 ... 9 of rows 10 ... 29) and their surroundings have guide luma 0. At
    // weight 256 the guide term of the first pass's 100 neighbours puts every candidate past the
    // bound, so the first target takes the first random guess, sources[130063606 mod 200] =
    // (6, 10). (The second pass gathers 16 neighbours, too few to reach the bound.)
    Fixture fixture(QSize(60, 40), 0u);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            fixture.guidance.setPixel(x, y, x < 30 ? 0xFF000000u : 0xFFFFFFFFu);
            if (x < 10 && y >= 10 && y < 30)
                fixture.donor.setPixel(x, y, 0xFF00FF00u);
            if (x >= 42 && x < 50 && y >= 16 && y < 24)
                fixture.mask.setPixel(x, y, 0xFFFF0000u);
        }
    }
    QVERIFY(fixture.build());

    QVERIFY(!synthesizeFirstTarget(fixture.grid, fixture.level0, 256.0));
    const GridCell *target = nullptr;
    for (int y = 16; y < 24; ++y) {
        for (int x = 42; x < 50; ++x) {
            if (fixture.grid.cellAt(x, y)->state == Known) {
                QVERIFY(!target);
                target = fixture.grid.cellAt(x, y);
            }
        }
    }
    QVERIFY(target);
    QCOMPARE(QPoint(target->sourceX, target->sourceY), QPoint(6, 10));
    QCOMPARE(target->color, fixture.grid.cellAt(6, 10)->color);
    QCOMPARE(int(fixture.grid.cellAt(6, 10)->state), int(Donor));
}

void TestEngineSynth::filledTargetsCopyDonors()
{
    // After a level every target is known, with the colour of the Donor cell it names.
    Fixture fixture(QSize(40, 30), 0u);
    for (int y = 8; y < 20; ++y)
        for (int x = 10; x < 25; ++x)
            fixture.mask.setPixel(x, y, 0xFFFF0000u);
    for (int y = 0; y < 30; ++y)
        for (int x = 28; x < 40; ++x)
            fixture.donor.setPixel(x, y, 0xFF00FF00u);
    QVERIFY(fixture.build());
    const std::atomic_bool cancel(false);
    TextureSynthesizer synthesizer(cancel);
    QVERIFY(synthesizer.synthesize(fixture.grid, fixture.level0));
    for (int y = 8; y < 20; ++y) {
        for (int x = 10; x < 25; ++x) {
            const GridCell *cell = fixture.grid.cellAt(x, y);
            QCOMPARE(int(cell->state), int(Known));
            const GridCell *source = fixture.grid.cellAt(cell->sourceX, cell->sourceY);
            QVERIFY(source);
            QCOMPARE(int(source->state), int(Donor));
            QCOMPARE(cell->color, source->color);
        }
    }
}

QTEST_GUILESS_MAIN(TestEngineSynth)
#include "test_engine_synth.moc"
