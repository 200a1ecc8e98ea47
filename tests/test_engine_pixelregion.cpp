#include "mask/layercolours.h"
#include "mask/maskgrowth.h"
#include "mask/pixelregion.h"
#include "runtime/largepages.h"

#include <QtTest>

#include <cstring>
#include <set>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

// The bit set under the magic wand's region: runs added and read back, and the region grown by
// the wand's margin, against a plain reckoning pixel by pixel, on areas whose rows span several
// 64-bit words. Also the large pages such buffers live in, which serve new buffers from released
// ones. And the mask grown from a layer, as "Grow Selection" and --grow grow it.
class TestEnginePixelRegion : public QObject {
    Q_OBJECT

private slots:
    void grown_data();
    void grown();
    void maskGrowsFromEitherLayer_data();
    void maskGrowsFromEitherLayer();
    void largePagesKeepReleasedBlocks();
    void largePagesReserve();
    void largePagesKeepWholeReservations();
};

namespace {

struct Run {
    int y;
    int x1;
    int x2;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Run>)

void TestEnginePixelRegion::grown_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<std::vector<Run>>("runs");
    QTest::addColumn<int>("radius");

    QTest::newRow("empty") << QSize(70, 5) << std::vector<Run>{} << 2;
    QTest::newRow("one pixel in the middle") << QSize(130, 9) << std::vector<Run>{{4, 64, 64}} << 2;
    QTest::newRow("runs meeting at a word boundary")
        << QSize(130, 3) << std::vector<Run>{{1, 60, 63}, {1, 64, 70}} << 0;
    QTest::newRow("corners, cut to the area")
        << QSize(129, 6) << std::vector<Run>{{0, 0, 0}, {5, 128, 128}, {0, 127, 128}} << 2;
    QTest::newRow("gaps closed and kept")
        << QSize(200, 8) << std::vector<Run>{{2, 10, 20}, {2, 25, 30}, {2, 40, 62}, {6, 66, 191}}
        << 2;
    QTest::newRow("a whole row of a width of whole words")
        << QSize(128, 4) << std::vector<Run>{{3, 0, 127}} << 1;
    QTest::newRow("the largest radius")
        << QSize(200, 130) << std::vector<Run>{{70, 100, 100}} << 63;
}

void TestEnginePixelRegion::grown()
{
    QFETCH(QSize, size);
    QFETCH(std::vector<Run>, runs);
    QFETCH(int, radius);

    PixelRegion region(size.width(), size.height());
    for (const Run &run : runs)
        region.addRun(run.y, run.x1, run.x2);
    // The square about every pixel of the region, cut to the area, in rows of characters.
    QStringList expected;
    for (int y = 0; y < size.height(); ++y)
        expected.append(QString(size.width(), QLatin1Char('.')));
    QRect bounds;
    for (const Run &run : runs) {
        for (int x = run.x1; x <= run.x2; ++x) {
            const QRect square = QRect(x - radius, run.y - radius, 2 * radius + 1, 2 * radius + 1) &
                                 QRect(QPoint(), size);
            bounds |= square;
            for (int v = square.top(); v <= square.bottom(); ++v)
                for (int u = square.left(); u <= square.right(); ++u)
                    expected[v][u] = QLatin1Char('x');
        }
    }

    const PixelRegion grown = region.grown(radius);
    QCOMPARE(grown.bounds(), bounds);
    QStringList found;
    for (int y = 0; y < size.height(); ++y)
        found.append(QString(size.width(), QLatin1Char('.')));
    QPoint last(-1, -1);
    grown.forEachRun([&](int y, int x1, int x2) {
        // In order, and each run whole: a neighbour in its row would have joined it.
        QVERIFY(y > last.y() || (y == last.y() && x1 > last.x() + 1));
        last = QPoint(x2, y);
        for (int x = x1; x <= x2; ++x) {
            QVERIFY(grown.contains(x, y));
            found[y][x] = QLatin1Char('x');
        }
    });
    QCOMPARE(found, expected);
}

void TestEnginePixelRegion::maskGrowsFromEitherLayer_data()
{
    QTest::addColumn<bool>("words");
    QTest::addColumn<int>("pixels");

    for (const bool words : {true, false}) {
        const QByteArray layer = words ? "32-bit layer, " : "8-bit mask, ";
        for (const int pixels : {0, 1, 4, 32, 40})
            QTest::newRow(layer + "by " + QByteArray::number(pixels)) << words << pixels;
    }
}

// The masked pixels (of a 32-bit layer only the mask's words, not the donor's) grow into every
// pixel within that many columns and rows, cut to the layer, as a count pixel by pixel finds;
// a growth beyond the largest is the largest; painted back, the layer holds the grown mask.
void TestEnginePixelRegion::maskGrowsFromEitherLayer()
{
    QFETCH(bool, words);
    QFETCH(int, pixels);
    const QSize size(150, 70);
    QImage layer(size, words ? QImage::Format_ARGB32 : QImage::Format_Grayscale8);
    layer.fill(0);
    const QVector<QPoint> masked{{2, 3}, {70, 35}, {71, 35}, {130, 66}, {149, 69}};
    // The words or bytes themselves: setPixel() would take a byte for a colour.
    const auto put = [words](QImage &image, int x, int y, QRgb word) {
        if (words)
            reinterpret_cast<QRgb *>(image.scanLine(y))[x] = word;
        else
            image.scanLine(y)[x] = uchar(word);
    };
    const QRgb set = words ? maskColour : 255u;
    for (const QPoint &p : masked)
        put(layer, p.x(), p.y(), set);
    if (words)
        put(layer, 40, 10, donorColour);
    const QRect bounds(2, 3, 148, 67);

    const int radius = std::min(pixels, maxMaskGrowth);
    QImage expected = layer.copy();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            for (const QPoint &p : masked)
                if (std::abs(p.x() - x) <= radius && std::abs(p.y() - y) <= radius)
                    put(expected, x, y, set);
    const PixelRegion grown = grownMask(layer, bounds, pixels);
    QCOMPARE(grown.bounds(),
             QRect(QPoint(std::max(2 - radius, 0), std::max(3 - radius, 0)), QPoint(149, 69)));
    paintMask(layer, grown);
    QCOMPARE(layer, expected);
}

void TestEnginePixelRegion::largePagesKeepReleasedBlocks()
{
    constexpr size_t MiB = size_t(1) << 20;
    // A released block serves a buffer of its size or smaller, written whole.
    void *block = LargePages::allocate(5 * MiB);
    QVERIFY(block);
    LargePages::release(block);
    void *again = LargePages::allocate(3 * MiB + 1);
    QCOMPARE(again, block);
    std::memset(again, 0x5a, 3 * MiB + 1);
    // Not a block too small; of those large enough, the smallest.
    LargePages::release(again);
    void *larger = LargePages::allocate(7 * MiB);
    QVERIFY(larger != block);
    std::memset(larger, 0x5a, 7 * MiB);
    void *huge = LargePages::allocate(20 * MiB);
    LargePages::release(huge);
    LargePages::release(larger);
    void *smaller = LargePages::allocate(2 * MiB);
    QCOMPARE(smaller, block);
    std::memset(smaller, 0x5a, 2 * MiB);
    LargePages::release(smaller);
    LargePages::release(LargePages::allocate(20 * MiB));

    // At most 128 MiB are kept: of 60 blocks of 4 MiB released, at most 32 come back.
    std::vector<void *> blocks;
    for (int i = 0; i < 60; ++i)
        blocks.push_back(LargePages::allocate(4 * MiB));
    const std::set<void *> first(blocks.begin(), blocks.end());
    for (void *b : blocks)
        LargePages::release(b);
    int reused = 0;
    for (void *&b : blocks) {
        b = LargePages::allocate(4 * MiB);
        reused += int(first.count(b));
    }
    for (void *b : blocks)
        LargePages::release(b);
    QVERIFY(reused > 0);
    QVERIFY2(reused <= 32, qPrintable(QString::number(reused)));

    // An image's memory returns with its last copy.
    const uchar *bits = nullptr;
    {
        QImage image = LargePages::image(QSize(2048, 5000), QImage::Format_Indexed8);
        bits = image.constBits();
    }
    const QImage next = LargePages::image(QSize(2048, 5000), QImage::Format_Indexed8);
    QCOMPARE(next.constBits(), bits);
}

// Whether every page of the block is in memory.
static bool resident(void *block, size_t bytes)
{
    const long page = sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> pages(bytes / size_t(page));
    return mincore(block, bytes, pages.data()) == 0 &&
           std::all_of(pages.begin(), pages.end(), [](unsigned char c) { return (c & 1) != 0; });
}

void TestEnginePixelRegion::largePagesReserve()
{
    // Reserved blocks are in memory before their first buffers write them: larger than any block
    // released before, they cannot come from anywhere else. A much larger kept block does not
    // stand in for one of them (with the others it would push one out of the pool), and blocks
    // too small for large pages are not reserved.
    constexpr size_t MiB = size_t(1) << 20;
    LargePages::release(LargePages::allocate(100 * MiB));
    LargePages::reserve({1 * MiB, 40 * MiB, 40 * MiB});
    std::vector<void *> blocks;
    for (int i = 0; i < 2; ++i) {
        void *block = LargePages::allocate(40 * MiB);
        QVERIFY(block);
        QVERIFY(resident(block, 40 * MiB));
        blocks.push_back(block);
    }
    QVERIFY(blocks[0] != blocks[1]);
    for (void *b : blocks)
        LargePages::release(b);
}

// A photo of 100 megapixels reserves more than the pool keeps of other blocks: all of it is still
// there for its first buffers.
void TestEnginePixelRegion::largePagesKeepWholeReservations()
{
    constexpr size_t MiB = size_t(1) << 20;
    LargePages::reserve({100 * MiB, 100 * MiB});
    void *first = LargePages::allocate(100 * MiB);
    void *second = LargePages::allocate(100 * MiB);
    QVERIFY(first && second);
    QVERIFY(resident(first, 100 * MiB));
    QVERIFY(resident(second, 100 * MiB));
    LargePages::release(first);
    LargePages::release(second);
}

QTEST_MAIN(TestEnginePixelRegion)
#include "test_engine_pixelregion.moc"
