#include "fill/pixelregion.h"

#include <QtTest>

#include <vector>

// The bit set under the magic wand's region: runs added and read back, and the region grown by
// the wand's margin, against a plain reckoning pixel by pixel, on areas whose rows span several
// 64-bit words.
class TestEnginePixelRegion : public QObject {
    Q_OBJECT

private slots:
    void grown_data();
    void grown();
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
    std::vector<std::vector<bool>> in(size_t(size.height()),
                                      std::vector<bool>(size_t(size.width())));
    for (const Run &run : runs) {
        region.addRun(run.y, run.x1, run.x2);
        for (int x = run.x1; x <= run.x2; ++x)
            in[size_t(run.y)][size_t(x)] = true;
    }
    // Every pixel within the radius of one of the region, in rows of characters.
    QStringList expected;
    QRect bounds;
    for (int y = 0; y < size.height(); ++y) {
        QString row(size.width(), QLatin1Char('.'));
        for (int x = 0; x < size.width(); ++x) {
            for (int v = std::max(0, y - radius); v <= std::min(size.height() - 1, y + radius); ++v)
                for (int u = std::max(0, x - radius); u <= std::min(size.width() - 1, x + radius);
                     ++u)
                    if (in[size_t(v)][size_t(u)])
                        row[x] = QLatin1Char('x');
            if (row[x] == QLatin1Char('x'))
                bounds |= QRect(x, y, 1, 1);
        }
        expected.append(row);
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

QTEST_MAIN(TestEnginePixelRegion)
#include "test_engine_pixelregion.moc"
