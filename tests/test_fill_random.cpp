/*
 * Turns each data row, which holds only a seed and a size, into a complete fill case and checks it
 * at two depths. makeCase draws the photo, mask, donor area and guide lines from the seed.
 * checkGrid runs one synthesis directly on a PixelGrid and inspects its cells, then checkFill
 * sends the same case through runFill twice and compares pixels. The case stays const throughout:
 * request() hands out a copy of the photo because the fill writes its result into the request's
 * image.
 */
#include "mask/defaultdonor.h"
#include "fill/classic/pixelgrid.h"
#include "fill/classic/texturesynthesizer.h"
#include "fill/filldriver.h"
#include "fill/fillrequest.h"
#include "fill/guidancemap.h"
#include "mask/layerscan.h"

#include <QPainter>
#include <QSet>
#include <QtTest>

#include <random>

// Random photos, masks, donor areas and guide lines: after every fill the grid keeps its
// invariants, pixels outside the mask never change, filled pixels come from the donor area, and
// a fill on several threads gives the same pixels as on one.
class TestFillRandom : public QObject {
    Q_OBJECT

private slots:
    void randomCases_data();
    void randomCases();

private:
    struct Case {
        QImage image, mask, donor, guidance;
        QVector<QLine> lines;
        QRect maskRect;

        // A request on a copy of the photo.
        FillRequest request() const
        {
            FillRequest request;
            request.image = image.copy();
            request.mask = mask;
            request.donor = donor;
            request.guidance = guidance;
            request.maskRect = maskRect;
            request.hasGuideLines = !lines.isEmpty();
            return request;
        }
    };
    static Case makeCase(quint32 seed, int width, int height);
    static void checkGrid(const Case &c);
    static void checkFill(const Case &c, int threads);
};

void TestFillRandom::randomCases_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // The seed is fixed and std::mt19937's sequence is set by the standard, so each run gets the
    // same 300 sizes. Both numbers are drawn before the overrides below, so changing an override
    // leaves the sizes of later rows alone.
    std::mt19937 sizes(20261215);
    for (quint32 seed = 0; seed < 300; ++seed) {
        int w = 1 + int(sizes() % 48);
        int h = 1 + int(sizes() % 48);
        // The special shapes cannot collide: the seeds they pick end in 1, 2, 3 and 4 in turn.
        // Seed 64, for instance, is 60 + 4 and gets 251 x 200, which no other override touches.
        if (seed % 10 == 1)
            w = 1; // 1 x N
        if (seed % 10 == 2)
            h = 1; // N x 1
        if (seed % 50 == 3)
            w = h = 1;
        if (seed % 60 == 4) { // just over one level's pixels: two levels
            w = 251;
            h = 200;
        }
        QTest::addRow("seed %u, %d x %d", seed, w, h) << seed << w << h;
    }
}

TestFillRandom::Case TestFillRandom::makeCase(quint32 seed, int width, int height)
{
    std::mt19937 rng(seed);
    // Gives 0 to n - 1, and 0 without drawing a number when n is not positive.
    auto below = [&rng](int n) { return n > 0 ? int(rng() % quint32(n)) : 0; };
    Case c;
    // Odd seeds make an opaque photo, even seeds one with random alpha. The checks therefore force
    // alpha to 255 wherever they expect an opaque colour.
    c.image = QImage(width, height, seed % 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            c.image.setPixel(x, y, qRgba(below(256), below(256), below(256), below(256)));

    c.mask = QImage(width, height, QImage::Format_ARGB32);
    c.mask.fill(0);
    QPainter painter(&c.mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QRgb(0xffff0000)));
    for (int blobs = 1 + below(3); blobs > 0; --blobs) {
        // A blob can miss the photo: at width 1 it starts at x = -2 and is 1 to 3 wide, so it
        // reaches column 0 only when 3 wide. An empty mask is thus a valid case, which checkFill
        // expects to end as NothingToFill.
        const QRect blob(below(width) - 2, below(height) - 2, 1 + below(width / 2 + 3),
                         1 + below(height / 2 + 3));
        if (below(2))
            painter.drawEllipse(blob);
        else
            painter.drawRect(blob); // may reach past every border
    }
    painter.end();
    c.maskRect = scanLayer(c.mask, c.mask.rect());

    c.donor = QImage(width, height, QImage::Format_ARGB32);
    c.donor.fill(0);
    switch (below(3)) {
    case 0: // no donor at all
        break;
    case 1:
        computeDefaultDonor(c.mask, c.maskRect, c.donor);
        break;
    default: {
        QPainter donorPainter(&c.donor);
        donorPainter.fillRect(below(width), below(height), 1 + below(width), 1 + below(height),
                              QColor(QRgb(0xff00ff00)));
        donorPainter.end();
        removeMaskFromDonor(c.mask, c.donor, c.donor.rect());
    }
    }
    const QRect donorRect = scanLayer(c.donor, c.donor.rect());

    // Draws of 0 and 1 give no line, 2 gives one and 3 gives two, so about half the cases run
    // without guide lines.
    for (int n = below(4) - 1; n > 0; --n)
        c.lines.append(QLine(below(width), below(height), below(width), below(height)));
    c.guidance = QImage(width, height, QImage::Format_ARGB32);
    renderGuidance(c.guidance, c.lines, donorRect);
    return c;
}

// One synthesis at full resolution, then every target must be Known with a colour copied from a
// Donor cell inside the grid.
void TestFillRandom::checkGrid(const Case &c)
{
    cv::Mat level;
    imageToMat(c.image, level);
    PixelGrid grid;
    QVERIFY(grid.build(level, c.mask, c.donor, c.guidance));
    QVERIFY(grid.prepareLevel(level));
    std::atomic_bool cancel(false);
    TextureSynthesizer synthesizer(cancel);
    if (!c.lines.isEmpty())
        synthesizer.guideWeight = 256.0;
    // The result is only looked at once a target with a donor turns up below; without one, either
    // value is accepted.
    const bool filled = synthesizer.synthesize(grid, level);

    bool anyDonor = false;
    for (int i = 0; i < grid.width * grid.height; ++i)
        anyDonor = anyDonor || grid.cells[i].origin == Donor;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const GridCell *cell = grid.cellAt(x, y);
            // Only cells that began as Unfilled may change state.
            QVERIFY(cell->origin == cell->state || cell->origin == Unfilled);
            if (cell->origin != Unfilled || !anyDonor) {
                QCOMPARE(cell->color, c.image.pixel(x, y) | 0xff000000u);
                continue;
            }
            QVERIFY(filled);
            QCOMPARE(cell->state, Known);
            const GridCell *source = grid.cellAt(cell->sourceX, cell->sourceY);
            QVERIFY2(source,
                     qPrintable(QStringLiteral("target %1,%2 has no source").arg(x).arg(y)));
            // The source must be an original Donor cell, not another filled target whose colour
            // was itself copied.
            QCOMPARE(source->state, Donor);
            QCOMPARE(cell->color, source->color);
        }
    }
}

void TestFillRandom::checkFill(const Case &c, int threads)
{
    // The finished image no longer tells where a pixel was copied from, so membership in this set
    // of colours stands in for the source check of checkGrid.
    QSet<QRgb> donorColours;
    for (int y = 0; y < c.image.height(); ++y)
        for (int x = 0; x < c.image.width(); ++x)
            if (c.donor.pixel(x, y) != 0)
                donorColours.insert(c.image.pixel(x, y) | 0xff000000u);

    FillRequest request = c.request();
    std::atomic_bool cancel(false);
    const FillOutcome outcome = runFill(request, cancel);
    const QImage &filled = request.image;
    if (c.maskRect.isEmpty()) {
        QCOMPARE(outcome, FillOutcome::NothingToFill);
        QCOMPARE(filled, c.image);
        return;
    }
    QCOMPARE(outcome, FillOutcome::Written);
    for (int y = 0; y < c.image.height(); ++y) {
        for (int x = 0; x < c.image.width(); ++x) {
            const QRgb before = c.image.pixel(x, y);
            const QRgb after = filled.pixel(x, y);
            // A pixel that lies in both layers counts as donor and has to stay as it was.
            const bool target = c.mask.pixel(x, y) != 0 && c.donor.pixel(x, y) == 0;
            // A target becomes opaque; with nothing to copy from it keeps its colour.
            if (!target)
                QCOMPARE(after, before);
            else if (donorColours.isEmpty())
                QCOMPARE(after, before | 0xff000000u);
            else
                QVERIFY2(
                    donorColours.contains(after),
                    qPrintable(QStringLiteral("pixel %1,%2 not from the donor").arg(x).arg(y)));
        }
    }

    // Again, on several threads: the very same pixels.
    FillRequest again = c.request();
    again.threads = threads;
    runFill(again, cancel);
    QCOMPARE(again.image, filled);
}

void TestFillRandom::randomCases()
{
    QFETCH(quint32, seed);
    QFETCH(int, width);
    QFETCH(int, height);

    const Case c = makeCase(seed, width, height);
    checkGrid(c);
    // A failed QVERIFY returns from checkGrid only, so the failure has to be asked for here.
    if (QTest::currentTestFailed())
        return;
    // Two to four threads, depending on the seed: seed 7 gives 2 + 1 = 3.
    checkFill(c, 2 + int(seed % 3));
}

QTEST_MAIN(TestFillRandom)
#include "test_fill_random.moc"
