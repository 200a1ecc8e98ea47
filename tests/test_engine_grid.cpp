// The pixel grid: level steps, level counts, classification, colours and write-back.
#include "fill/classic/pixelgrid.h"
#include "fill/filldriver.h"

#include <QtTest>

// A failed allocation must come back as a null pointer, also in sanitizer builds.
extern "C" const char *__asan_default_options()
{
    // The sanitizer's runtime looks this function up by its plain C name at startup, hence the C
    // linkage. In other builds nothing calls it.
    return "allocator_may_return_null=1";
}

namespace {

// For a 32-bit format the value fills the whole pixel, for an 8-bit format only its lowest byte
// counts, so one helper serves both kinds of layers.
QImage filled(QSize size, QImage::Format format, uint value)
{
    QImage image(size, format);
    image.fill(value);
    return image;
}

} // namespace

// Uses tiny images with hand-picked values, so that single cells can be compared exactly after
// build(), prepareLevel() and writeTo().
class TestEngineGrid : public QObject {
    Q_OBJECT

private slots:
    void levelStep_data();
    void levelStep();
    void halvings_data();
    void halvings();
    void classification_data();
    void classification();
    void imageToMatDropsAlpha();
    void prepareLevelKeepsFilledTargets();
    void writeToMakesTargetsOpaque();
    void unallocatableGridStaysEmpty();
};

void TestEngineGrid::levelStep_data()
{
    QTest::addColumn<int>("gridSize");
    QTest::addColumn<int>("levelSize");
    QTest::addColumn<int>("step");
    QTest::newRow("4000 / 2000") << 4000 << 2000 << 2;
    QTest::newRow("3000 / 750") << 3000 << 750 << 4;
    QTest::newRow("3000 / 375") << 3000 << 375 << 8;
    QTest::newRow("4000 / 250") << 4000 << 250 << 16;
    // 3000 halved four times is 187.5, held as 188 pixels. Truncating the quotient would give 15
    // instead of the 16 that four halvings mean.
    QTest::newRow("3000 / 188 rounds 15.96 up") << 3000 << 188 << 16;
    QTest::newRow("10 / 5") << 10 << 5 << 2;
    QTest::newRow("10 / 3 rounds 3.33 down") << 10 << 3 << 3;
    QTest::newRow("full resolution") << 7 << 7 << 1;
}

void TestEngineGrid::levelStep()
{
    QFETCH(int, gridSize);
    QFETCH(int, levelSize);
    QFETCH(int, step);
    QCOMPARE(PixelGrid::levelStep(gridSize, levelSize), step);
}

void TestEngineGrid::halvings_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("halvings");
    // 50000 pixels are the most that stay at one level; the next row is just above and gets a
    // halving.
    QTest::newRow("50000 pixels, one level") << QSize(250, 200) << 0;
    QTest::newRow("50250 pixels, two levels") << QSize(250, 201) << 1;
    QTest::newRow("50001 pixels, two levels") << QSize(50001, 1) << 1;
    // Each halving quarters the pixels: 12000000, 3000000, 750000, 187500, 46875. The fourth is
    // the first to get to 50000 or below.
    QTest::newRow("4000 x 3000, five levels") << QSize(4000, 3000) << 4;
    // A quarter of 199199 pixels is about 49800, so one halving is enough. Counting with sides
    // rounded up, 501 x 100 = 50100, would ask for a second.
    QTest::newRow("1001 x 199") << QSize(1001, 199) << 1;
    QTest::newRow("tiny") << QSize(1, 1) << 0;
}

void TestEngineGrid::halvings()
{
    QFETCH(QSize, size);
    QFETCH(int, halvings);
    QCOMPARE(fillHalvings(size.width(), size.height()), halvings);
}

void TestEngineGrid::classification_data()
{
    QTest::addColumn<bool>("byteLayers");
    QTest::addColumn<uint>("maskWord");
    QTest::addColumn<uint>("donorWord");
    QTest::addColumn<uint>("guidanceWord");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("guideLuma");

    QTest::newRow("unmasked is known") << false << 0u << 0u << 0xFFFFFFFFu << int(Known) << 255;
    QTest::newRow("masked is a target")
        << false << 0xFFFF0000u << 0u << 0xFF808080u << int(Unfilled) << 128;
    // Only the alpha byte is set here, so the test must look at the whole word and not at the
    // colour.
    QTest::newRow("any non-zero mask word is a target")
        << false << 0x01000000u << 0u << 0u << int(Unfilled) << 0;
    QTest::newRow("donor wins over mask")
        << false << 0xFFFF0000u << 0xFF00FF00u << 0x00808080u << int(Donor) << 128;
    // The reverse case: alpha is zero and a single colour bit makes the cell a donor.
    QTest::newRow("donor without mask") << false << 0u << 0x00000001u << 0u << int(Donor) << 0;
    // Red 32, green 64 and blue 128 give (352 + 1024 + 640) / 32 = 63. The weights add up to 32,
    // so white stays 255.
    QTest::newRow("guide weights 11/16/5") << false << 0u << 0u << 0xFF204080u << int(Known)
                                           << (11 * 0x20 + 16 * 0x40 + 5 * 0x80) / 32;
    // In 8-bit layers the guidance byte is the luma itself, with no weighting.
    QTest::newRow("byte layers: unmasked") << true << 0u << 0u << 200u << int(Known) << 200;
    QTest::newRow("byte layers: masked") << true << 255u << 0u << 7u << int(Unfilled) << 7;
    QTest::newRow("byte layers: donor wins") << true << 255u << 255u << 0u << int(Donor) << 0;
}

void TestEngineGrid::classification()
{
    QFETCH(bool, byteLayers);
    QFETCH(uint, maskWord);
    QFETCH(uint, donorWord);
    QFETCH(uint, guidanceWord);
    QFETCH(int, state);
    QFETCH(int, guideLuma);

    const QImage::Format format = byteLayers ? QImage::Format_Grayscale8 : QImage::Format_ARGB32;
    // OpenCV keeps the channels as blue, green, red, the reverse of the order in which a QRgb is
    // written.
    cv::Mat level0(1, 1, CV_8UC3, cv::Scalar(10, 20, 30));
    PixelGrid grid;
    QVERIFY(grid.build(level0, filled(QSize(1, 1), format, maskWord),
                       filled(QSize(1, 1), format, donorWord),
                       filled(QSize(1, 1), format, guidanceWord)));
    const GridCell *cell = grid.cellAt(0, 0);
    QCOMPARE(int(cell->state), state);
    // Both are equal after build(). They part once a target is filled: state becomes Known while
    // origin still says Unfilled.
    QCOMPARE(int(cell->origin), state);
    QCOMPARE(int(cell->guideLuma), guideLuma);
    QCOMPARE(cell->color, 0xFF1E140Au); // red 30, green 20, blue 10
    // -1 stands for no source chosen yet and, in visitStamp, for not visited.
    QCOMPARE(cell->sourceX, -1);
    QCOMPARE(cell->sourceY, -1);
    QCOMPARE(cell->visitStamp, -1);
    // Coordinates outside the grid give a null pointer, on either side.
    QVERIFY(!grid.cellAt(1, 0));
    QVERIFY(!grid.cellAt(0, -1));
}

void TestEngineGrid::imageToMatDropsAlpha()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(0x80112233u);
    // Fully transparent, yet its colour has to come through: the format is not premultiplied, so
    // the channels are kept as they are.
    image.setPixel(2, 1, 0x00AABBCCu);
    cv::Mat matrix(5, 5, CV_8UC1); // wrong size and type: reallocated
    imageToMat(image, matrix);
    QCOMPARE(matrix.type(), CV_8UC3);
    QCOMPARE(matrix.cols, 3);
    QCOMPARE(matrix.rows, 2);
    QCOMPARE(matrix.at<cv::Vec3b>(0, 0), cv::Vec3b(0x33, 0x22, 0x11));
    // at() takes the row first, so this is the pixel at x = 2, y = 1.
    QCOMPARE(matrix.at<cv::Vec3b>(1, 2), cv::Vec3b(0xCC, 0xBB, 0xAA));
}

void TestEngineGrid::prepareLevelKeepsFilledTargets()
{
    const QSize size(4, 2);
    QImage mask = filled(size, QImage::Format_ARGB32, 0);
    mask.setPixel(1, 0, 0xFFFF0000u);
    mask.setPixel(2, 0, 0xFFFF0000u);
    // Two rows of four columns: cv::Mat takes the height first, QSize the width.
    cv::Mat level0(2, 4, CV_8UC3, cv::Scalar(1, 2, 3));
    PixelGrid grid;
    QVERIFY(grid.build(level0, mask, filled(size, QImage::Format_ARGB32, 0),
                       filled(size, QImage::Format_ARGB32, 0)));
    // As left by a coarser level: one target filled, colours and stamps changed everywhere.
    for (int i = 0; i < 8; ++i) {
        grid.cells[i].visitStamp = 5;
        grid.cells[i].color = 0xFF00FF00u;
    }
    GridCell *filledTarget = grid.cellAt(1, 0);
    filledTarget->state = Known;
    filledTarget->sourceX = 0;
    filledTarget->sourceY = 1;

    // The level is as large as the grid, so the step is 1 and every cell is visited.
    QVERIFY(grid.prepareLevel(cv::Mat(2, 4, CV_8UC3, cv::Scalar(9, 8, 7))));
    for (int i = 0; i < 8; ++i) {
        const GridCell &cell = grid.cells[i];
        QCOMPARE(cell.visitStamp, -1);
        // origin decides, not state: the filled target at (1, 0) is Known by now and still keeps
        // its colour. Other cells take the level's blue 9, green 8, red 7.
        QCOMPARE(cell.color, cell.origin == Unfilled ? 0xFF00FF00u : 0xFF070809u);
    }
    QCOMPARE(int(filledTarget->state), int(Known));
    QCOMPARE(filledTarget->sourceX, 0);
    QCOMPARE(int(grid.cellAt(2, 0)->state), int(Unfilled));

    // A coarse level touches only its own lattice: every 2nd cell here.
    grid.cells[1].visitStamp = 3;
    // Four columns over two give a step of 2, so (0, 0) is on the lattice, while (3, 0) and
    // cells[1], which is (1, 0), are not.
    QVERIFY(grid.prepareLevel(cv::Mat(1, 2, CV_8UC3, cv::Scalar(0, 0, 0))));
    QCOMPARE(grid.cellAt(0, 0)->color, 0xFF000000u);
    QCOMPARE(grid.cellAt(3, 0)->color, 0xFF070809u);
    QCOMPARE(grid.cells[1].visitStamp, 3);
}

// Only the targets within the area are written, opaque; every other pixel keeps its alpha.
void TestEngineGrid::writeToMakesTargetsOpaque()
{
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgba(x * 40, y * 80, 7, x * 50));
    const QImage original = image.copy();
    cv::Mat level0;
    imageToMat(image, level0);
    // The mask covers rows 1 and 2; the donor wins at (2, 1); the area leaves out row 2.
    QImage mask = filled(image.size(), QImage::Format_ARGB32, 0);
    // Copied while the mask is still blank, which gives an empty donor layer of the same size.
    QImage donor = mask.copy();
    for (int x = 0; x < 5; ++x) {
        mask.setPixel(x, 1, 0xFFFF0000u);
        mask.setPixel(x, 2, 0xFFFF0000u);
    }
    donor.setPixel(2, 1, 0xFF00FF00u);
    PixelGrid grid;
    QVERIFY(grid.build(level0, mask, donor, filled(image.size(), QImage::Format_ARGB32, 0)));
    QVERIFY(grid.writeTo(image, QRect(0, 0, 5, 2)));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const bool written = y == 1 && x != 2;
            // No target was filled, so the grid still holds the image's own colours and only alpha
            // may change: at (1, 1) it goes from 50 to 255.
            QCOMPARE(image.pixel(x, y), original.pixel(x, y) | (written ? 0xFF000000u : 0u));
        }
    }
}

void TestEngineGrid::unallocatableGridStaysEmpty()
{
    // A matrix header claiming 10^10 pixels: build must fail before reading any of them.
    uchar pixel[3] = {0, 0, 0};
    // The header borrows the three bytes and allocates nothing. A step of 0 lets OpenCV work out
    // the row length.
    const cv::Mat huge(100000, 100000, CV_8UC3, pixel, 0);
    const QImage layer = filled(QSize(1, 1), QImage::Format_ARGB32, 0);
    PixelGrid grid;
    QVERIFY(!grid.build(huge, layer, layer, layer));
    // A failed build leaves the grid as empty as a new one, with no size that would promise cells.
    QCOMPARE(grid.width, 0);
    QCOMPARE(grid.height, 0);
    QVERIFY(!grid.cells);
}

// QImage and cv::Mat need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestEngineGrid)
#include "test_engine_grid.moc"
