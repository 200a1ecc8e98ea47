// Pins the exact output of whole fills with either method, so that a change to the engine's speed
// or memory use is proven not to change a single pixel.
#include "fill/filldriver.h"
#include "fill/fillrequest.h"
#include "fill/guidancemap.h"
#include "mask/defaultdonor.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QtTest>
#include <cstdlib>

namespace {

// A textured picture: horizontal bands with a diagonal structure and hashed grain.
QImage syntheticPhoto(int width, int height)
{
    // Both this format and QRgb take 32 bits a pixel, which is what lets a scan line be written
    // through the cast below.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Unsigned products wrap around by definition, so the grain depends on the position
            // alone and comes out the same in every run: -20 to 20 once reduced below.
            const uint hash = (uint(x) * 73856093u) ^ (uint(y) * 19349663u);
            const int grain = int((hash >> 7) % 41) - 20;
            // Bands are 37 rows high and repeat after three: rows 0 to 36 are band 0, rows 74 to
            // 110 band 2, and row 111 starts band 0 again.
            const int band = (y / 37) % 3;
            const int stripe = ((x + y) / 11) % 2 ? 30 : 0;
            // Only red can leave the range: band 2 with full grain and a stripe gives 90 + 120 +
            // 20 + 30 = 260, cut to 255.
            row[x] = qRgb(qBound(0, 90 + 60 * band + grain + stripe, 255),
                          qBound(0, 120 + grain - stripe, 255),
                          qBound(0, 60 + 40 * (2 - band) + grain, 255));
        }
    }
    return image;
}

// Red discs on transparent black; returns their bounds.
QRect paintDiscs(QImage &mask, const QVector<QPoint> &centres, int radius)
{
    // A new QImage holds uninitialised pixels, so without this the mask would contain stray marks.
    mask.fill(0u);
    QRect bounds;
    for (const QPoint &centre : centres) {
        for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
            for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
                const QPoint d = QPoint(x, y) - centre;
                // The second test keeps setPixel() inside the image when a disc reaches over its
                // edge.
                if (d.x() * d.x() + d.y() * d.y() <= radius * radius && mask.rect().contains(x, y))
                    mask.setPixel(x, y, 0xFFFF0000u);
            }
        }
        // One pixel wider than the disc on each side: centre 200 with radius 45 covers 155 to 245,
        // the bounds 154 to 246.
        bounds |=
            QRect(centre.x() - radius - 1, centre.y() - radius - 1, 2 * radius + 3, 2 * radius + 3);
    }
    return bounds & mask.rect();
}

// Builds mask, donor and guidance in the order they depend on each other, runs one fill and
// returns the MD5 of the whole picture in hex, so a pixel changed outside the hole shows as well.
// A fill that does not end as Written gives an empty array, which equals none of the expected
// hashes.
QByteArray fillHash(const QImage &image, const QVector<QPoint> &centres, int radius,
                    const QVector<QLine> &lines, FillMethod method = FillMethod::Classic)
{
    QImage mask(image.size(), QImage::Format_ARGB32);
    QImage donor(image.size(), QImage::Format_ARGB32);
    QImage guidance(image.size(), QImage::Format_ARGB32);
    const QRect maskRect = paintDiscs(mask, centres, radius);
    const QRect donorRect = computeDefaultDonor(mask, maskRect, donor);
    // Restarts the std::rand() sequence for every fill, so that numbers drawn from it do not
    // depend on which rows ran before.
    std::srand(1);
    renderGuidance(guidance, lines, donorRect);
    // The window's document after marker strokes: bounds that reach past the mask.
    FillRequest request;
    request.image = image;
    request.mask = mask;
    request.donor = donor;
    request.guidance = guidance;
    request.maskRect = maskRect;
    request.donorRect = donorRect;
    request.hasGuideLines = !lines.isEmpty();
    request.method = method;
    const std::atomic_bool cancel(false);
    if (runFill(request, cancel) != FillOutcome::Written)
        return QByteArray();
    const QImage &filled = request.image;
    QCryptographicHash hash(QCryptographicHash::Md5);
    // All four bytes of a pixel are hashed, the one beside the colours included.
    for (int y = 0; y < filled.height(); ++y)
        hash.addData(reinterpret_cast<const char *>(filled.constScanLine(y)), filled.width() * 4);
    return hash.result().toHex();
}

} // namespace

// Qt Test runs each test once per row of the _data slot of the same name. The two tests differ in
// the method they pass to fillHash(): fills() leaves it at Classic.
class TestEngineReference : public QObject {
    Q_OBJECT

private slots:
    void fills_data();
    void fills();
    void structureFills_data();
    void structureFills();
};

void TestEngineReference::fills_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QVector<QPoint>>("centres");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QVector<QLine>>("lines");
    QTest::addColumn<QByteArray>("expected");

    const QVector<QPoint> twoDiscs{{200, 150}, {470, 330}};
    QTest::newRow("synthetic, three levels") << QString() << twoDiscs << 45 << QVector<QLine>()
                                             << QByteArray("5e6cedc385f305e0c0117e8f6404db67");
    // The first line runs along row 111, where the colour bands change; the second crosses the
    // picture at a slant.
    QTest::newRow("synthetic, guide lines")
        << QString() << twoDiscs << 45 << QVector<QLine>{{0, 111, 639, 111}, {150, 0, 260, 479}}
        << QByteArray("80e93ed70c1600003a85d1e3cedb43e1");
    // The discs overlap, their centres lying about 50 and 75 pixels apart with a radius of 48, so
    // they form one hole. The hash also depends on how the JPEG is decoded.
    QTest::newRow("sample photo, spoon")
        << QString(VANTIFY_SOURCE_DIR "/resources/sample.jpg")
        << QVector<QPoint>{{365, 150}, {370, 200}, {365, 275}} << 48 << QVector<QLine>()
        << QByteArray("9c6d5ddf17af96188cbdff11df30b26e");
}

void TestEngineReference::fills()
{
    QFETCH(QString, photo);
    QFETCH(QVector<QPoint>, centres);
    QFETCH(int, radius);
    QFETCH(QVector<QLine>, lines);
    QFETCH(QByteArray, expected);

    // An empty name selects the synthetic picture. The conversion gives fillHash() the four bytes
    // a pixel it reads.
    const QImage image = photo.isEmpty() ? syntheticPhoto(640, 480)
                                         : QImage(photo).convertToFormat(QImage::Format_RGB32);
    // A photo that cannot be loaded stays null through the conversion and stops here, before any
    // fill.
    QVERIFY(!image.isNull());
    QCOMPARE(fillHash(image, centres, radius, lines), expected);
}

void TestEngineReference::structureFills_data()
{
    QTest::addColumn<QVector<QPoint>>("centres");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QVector<QLine>>("lines");
    QTest::addColumn<QByteArray>("expected");

    // The same discs and guide lines as in fills_data(), so both methods are pinned on equal
    // input.
    const QVector<QPoint> twoDiscs{{200, 150}, {470, 330}};
    QTest::newRow("synthetic") << twoDiscs << 45 << QVector<QLine>()
                               << QByteArray("21798900a9477a34bf4217e6928d7e29");
    QTest::newRow("synthetic, guide lines")
        << twoDiscs << 45 << QVector<QLine>{{0, 111, 639, 111}, {150, 0, 260, 479}}
        << QByteArray("b1fe3cf416c466dcfbeb238d9f35191c");
    // Chunks apart from each other settle their coarsest levels side by side: the pixels are
    // those of the chunks filled one after the other.
    QTest::newRow("synthetic, four small discs apart")
        << QVector<QPoint>{{110, 100}, {510, 95}, {120, 380}, {520, 375}} << 22 << QVector<QLine>()
        << QByteArray("b1f36cd60ce041e3ca260a47a8aca334");
}

void TestEngineReference::structureFills()
{
    QFETCH(QVector<QPoint>, centres);
    QFETCH(int, radius);
    QFETCH(QVector<QLine>, lines);
    QFETCH(QByteArray, expected);

    QCOMPARE(fillHash(syntheticPhoto(640, 480), centres, radius, lines, FillMethod::Structure),
             expected);
}

QTEST_GUILESS_MAIN(TestEngineReference)
#include "test_engine_reference.moc"
