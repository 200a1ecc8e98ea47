/*
 * Draws small pictures as rows of characters, runs RegionGrower::grow() on them and compares the
 * spans it returns with an expected picture written the same way. Qt Test calls grow() once for
 * each row that grow_data() adds, and the column names tie the two together. The spans are marked
 * on a blank text grid, so the result does not depend on the order in which they arrive.
 */
#include "mask/regiongrower.h"

#include <QtTest>

// The magic wand's region: 4-connected pixels within the limit of the seed colour in every
// channel, each found once.
class TestEngineRegion : public QObject {
    Q_OBJECT

private slots:
    void grow_data();
    void grow();
};

namespace {

// A photo drawn from rows of characters: '.' grey 100, '#' grey 160, 'r' red-shifted grey.
QImage photoFrom(const QStringList &rows)
{
    // The first row sets the width, so the list must not be empty and no later row may be shorter.
    QImage img(rows.first().size(), rows.size(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QChar c = rows.at(y).at(x);
            img.setPixel(x, y,
                         c == QLatin1Char('#')   ? qRgb(160, 160, 160)
                         : c == QLatin1Char('r') ? qRgb(130, 100, 100)
                                                 : qRgb(100, 100, 100));
        }
    }
    return img;
}

} // namespace

void TestEngineRegion::grow_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QPoint>("seed");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("region"); // 'x' for every pixel of the region

    const QStringList ring{"......", ".####.", ".#..#.", ".####.", "......"};
    QTest::newRow("outside of a ring")
        << ring << QPoint(0, 0) << 0
        << QStringList{"xxxxxx", "x....x", "x....x", "x....x", "xxxxxx"};
    QTest::newRow("inside of a ring")
        << ring << QPoint(2, 2) << 0
        << QStringList{"......", "......", "..xx..", "......", "......"};
    // The greys differ by 160 - 100 = 60 in every channel, so 59 holds the region to the ring and
    // 60, in the next row, lets it take the whole picture.
    QTest::newRow("the ring itself")
        << ring << QPoint(1, 1) << 59
        << QStringList{"......", ".xxxx.", ".x..x.", ".xxxx.", "......"};
    QTest::newRow("limit reaching the other grey")
        << ring << QPoint(1, 1) << 60
        << QStringList{"xxxxxx", "xxxxxx", "xxxxxx", "xxxxxx", "xxxxxx"};
    // Diagonal neighbours do not connect.
    QTest::newRow("diagonal") << QStringList{"#..", ".#.", "..#"} << QPoint(0, 0) << 0
                              << QStringList{"x..", "...", "..."};
    // One channel differing by 30 decides.
    QTest::newRow("one channel beyond the limit")
        << QStringList{"..r..", "..r.."} << QPoint(0, 0) << 29 << QStringList{"xx...", "xx..."};
    // The limit is inclusive: column 2 differs by 130 - 100 = 30 in red, so it joins and opens the
    // way to columns 3 and 4.
    QTest::newRow("one channel at the limit")
        << QStringList{"..r..", "..r.."} << QPoint(0, 0) << 30 << QStringList{"xxxxx", "xxxxx"};
    // A region that winds back reaches the same rows from several spans, each pixel once.
    QTest::newRow("comb") << QStringList{".#.#.", ".#.#.", "....."} << QPoint(0, 0) << 0
                          << QStringList{"x.x.x", "x.x.x", "xxxxx"};
    // Below zero even the seed's own difference of 0 is too large, so the region is empty.
    QTest::newRow("no limit") << ring << QPoint(2, 2) << -1
                              << QStringList{"......", "......", "......", "......", "......"};
    // Columns run from 0 to 5, so x = 6 is just outside; 255 admits every colour, which leaves the
    // position as the only reason for an empty region.
    QTest::newRow("seed outside") << ring << QPoint(6, 2) << 255
                                  << QStringList{"......", "......", "......", "......", "......"};
}

void TestEngineRegion::grow()
{
    QFETCH(QStringList, rows);
    QFETCH(QPoint, seed);
    QFETCH(int, limit);
    QFETCH(QStringList, region);

    const QImage photo = photoFrom(rows);
    // QImage::pixel() needs a position inside the image; outside it any colour will do, as the
    // expected region is empty.
    const QRgb seedColour = photo.rect().contains(seed) ? photo.pixel(seed) : 0;
    QStringList found;
    for (int y = 0; y < rows.size(); ++y)
        found.append(QString(rows.first().size(), QLatin1Char('.')));
    for (const RegionGrower::Span &span : RegionGrower::grow(photo, seed, seedColour, limit)) {
        // A reversed span would skip the loop below and could go unnoticed.
        QVERIFY(span.x1 <= span.x2);
        for (int x = span.x1; x <= span.x2; ++x) {
            QCOMPARE(found[span.y][x], QLatin1Char('.')); // found once
            found[span.y][x] = QLatin1Char('x');
        }
    }
    QCOMPARE(found, region);
}

QTEST_MAIN(TestEngineRegion)
#include "test_engine_region.moc"
