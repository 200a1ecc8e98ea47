// Saving an edited JPEG from its own coefficients: blocks the edit did not touch stay exactly as
// they were, those it touched show the new pixels.
#include "files/jpegrecoder.h"
#include "jpegfixture.h"
#include "mask/pixelregion.h"

#include <QBuffer>
#include <QtTest>

#include <cstring>

// Compares JPEGs before and after a save by their stored coefficients as well as by their pixels.
// The main tests encode a generated texture, decode it, paint a disc into that picture and mark
// the same pixels in a PixelRegion, then hand the original bytes, the edited picture and the
// region to recode(). Picture and region have to agree in size and content, which is why
// paintDisc() fills both in one pass. The other tests feed in files that must be refused with an
// error text, and read the quality back from encoded files.
Q_DECLARE_METATYPE(JpegFixture::Coding)

namespace {

const QRgb fillColour = qRgb(250, 20, 20);

// Paints a disc of the fill's colour into the picture and marks its pixels changed.
void paintDisc(QImage &image, PixelRegion &changed, const QPoint &centre, int radius)
{
    // The bounds are clipped to the picture: centre (200, 154) with radius 12 in a 203x157 picture
    // stops at x 202 and y 156. Radius -1 around y 50 would run from 51 to 49, so nothing is
    // painted and the region stays empty, which the "no edit" row relies on.
    for (int y = qMax(0, centre.y() - radius); y <= qMin(image.height() - 1, centre.y() + radius);
         ++y) {
        for (int x = qMax(0, centre.x() - radius);
             x <= qMin(image.width() - 1, centre.x() + radius); ++x) {
            if ((x - centre.x()) * (x - centre.x()) + (y - centre.y()) * (y - centre.y()) <=
                radius * radius) {
                image.setPixel(x, y, fillColour);
                changed.addRun(y, x, x);
            }
        }
    }
}

int changedPixelsIn(const PixelRegion &changed, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += changed.contains(x, y) ? 1 : 0;
    return count;
}

// Sums the differences of red, green and blue, from 0 for equal colours to 765; alpha does not
// count.
int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

QImage decoded(const QByteArray &jpeg)
{
    // A greyscale JPEG may load in an 8-bit format, where setPixel() does not take a QRgb. One
    // 32-bit format for every file lets paintDisc() and the pixel comparisons treat them alike.
    return QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestJpegRecoder : public QObject {
    Q_OBJECT

private slots:
    void keepsEveryBlockOutsideTheEdit_data();
    void keepsEveryBlockOutsideTheEdit();
    void smallEditKeepsTheFileSize_data();
    void smallEditKeepsTheFileSize();
    void keepsTheComments();
    void refusesWhatItCannotTakeOver_data();
    void refusesWhatItCannotTakeOver();
    void estimatesTheQuality_data();
    void estimatesTheQuality();
};

void TestJpegRecoder::keepsEveryBlockOutsideTheEdit_data()
{
    QTest::addColumn<JpegFixture::Coding>("coding");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<int>("radius");
    JpegFixture::Coding coding;
    QTest::newRow("4:2:0") << coding << QPoint(70, 50) << 9;
    QTest::newRow("no edit") << coding << QPoint(70, 50) << -1;
    QTest::newRow("at the right and bottom edges") << coding << QPoint(200, 154) << 12;
    // Settings carry over from row to row until coding is assigned afresh: the 4:4:4 row takes its
    // lumaHeight of 1 from here and adds only lumaWidth.
    coding.lumaHeight = 1;
    QTest::newRow("4:2:2") << coding << QPoint(70, 50) << 9;
    coding.lumaWidth = 1;
    QTest::newRow("4:4:4") << coding << QPoint(33, 120) << 6;
    coding.lumaWidth = 0;
    QTest::newRow("greyscale") << coding << QPoint(100, 80) << 20;
    coding = JpegFixture::Coding();
    coding.progressive = true;
    QTest::newRow("progressive") << coding << QPoint(120, 60) << 15;
    coding = JpegFixture::Coding();
    coding.lumaHeight = 1;
    coding.optimized = true;
    coding.restartRows = 2;
    coding.quality = 75;
    QTest::newRow("optimised tables, restart markers") << coding << QPoint(15, 15) << 30;
    coding = JpegFixture::Coding();
    coding.strayBytes = true;
    QTest::newRow("stray bytes before the scan") << coding << QPoint(70, 50) << 9;
}

void TestJpegRecoder::keepsEveryBlockOutsideTheEdit()
{
    QFETCH(JpegFixture::Coding, coding);
    QFETCH(QPoint, centre);
    QFETCH(int, radius);
    // Odd sides leave partial blocks at the right and at the bottom.
    const QByteArray original = JpegFixture::encode(JpegFixture::texture(203, 157), coding);
    // The edit starts from the decoded file, not from the texture, so outside the disc the edited
    // picture equals what the original already shows.
    const QImage opened = decoded(original);
    QImage edited = opened;
    PixelRegion changed(opened.width(), opened.height());
    paintDisc(edited, changed, centre, radius);

    QString error;
    const QByteArray saved = JpegRecoder::recode(original, edited, changed, &error);
    QVERIFY2(!saved.isEmpty(), qPrintable(error));

    const JpegFixture::Coefficients before = JpegFixture::coefficientsOf(original);
    const JpegFixture::Coefficients after = JpegFixture::coefficientsOf(saved);
    QCOMPARE(after.width, before.width);
    QCOMPARE(after.height, before.height);
    QCOMPARE(after.components.size(), before.components.size());
    QRegion recoded;
    for (size_t c = 0; c < before.components.size(); ++c) {
        const JpegFixture::Component &was = before.components[c];
        const JpegFixture::Component &is = after.components[c];
        QCOMPARE(is.samplingWidth, was.samplingWidth);
        QCOMPARE(is.samplingHeight, was.samplingHeight);
        // Equal coefficients only mean equal pixels when the same quantisation table scales them.
        QCOMPARE(is.quantisation, was.quantisation);
        for (int row = 0; row < was.blocksDown; ++row) {
            for (int column = 0; column < was.blocksAcross; ++column) {
                const QRect area = JpegFixture::footprint(before, int(c), column, row);
                // With 4:2:0 a chroma block stands for 16x16 pixels, so a single painted pixel
                // there is enough to let the whole block differ.
                const int touched = changedPixelsIn(changed, area);
                const bool same =
                    std::memcmp(was.block(column, row), is.block(column, row), 64 * 2) == 0;
                // A touched block may still come out equal. That is accepted unless it is a luma
                // block with at least a quarter of its area painted, 16 of 64 pixels for an 8x8
                // footprint.
                if (touched == 0)
                    QVERIFY2(same, qPrintable(QStringLiteral("component %1, block %2, %3")
                                                  .arg(c)
                                                  .arg(column)
                                                  .arg(row)));
                else
                    recoded += area;
                // A luma block mostly painted over must show it.
                if (c == 0 && touched * 4 >= area.width() * area.height())
                    QVERIFY(!same);
            }
        }
    }

    // Far enough from the blocks made anew that chroma upsampling does not reach, every pixel
    // decodes as before; in the disc, the paint shows as well as when the edited picture is
    // encoded whole with the same settings.
    const QImage shown = decoded(saved);
    const QImage whole = decoded(JpegFixture::encode(edited, coding));
    QRegion near;
    for (const QRect &r : recoded)
        near += r.adjusted(-16, -16, 16, 16);
    qint64 shownError = 0;
    qint64 wholeError = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!near.contains(QPoint(x, y)))
                QCOMPARE(shown.pixel(x, y), opened.pixel(x, y));
            if (changed.contains(x, y)) {
                shownError += distance(shown.pixel(x, y), fillColour);
                wholeError += distance(whole.pixel(x, y), fillColour);
            }
        }
    }
    // The limit is a fifth above the error of the whole encoding, plus one unit per column of the
    // painted bounds so that a tiny wholeError does not make it too tight. A disc of radius 9
    // spans 19 columns: a wholeError of 1000 allows 1219.
    QVERIFY2(shownError <= wholeError * 6 / 5 + changed.bounds().width(),
             qPrintable(QStringLiteral("%1 against %2").arg(shownError).arg(wholeError)));
}

void TestJpegRecoder::smallEditKeepsTheFileSize_data()
{
    QTest::addColumn<JpegFixture::Coding>("coding");
    JpegFixture::Coding coding;
    coding.quality = 92;
    coding.lumaHeight = 1;
    QTest::newRow("4:2:2, standard tables") << coding;
    coding.optimized = true;
    QTest::newRow("4:2:2, optimised tables") << coding;
    coding.lumaHeight = 2;
    coding.optimized = false;
    coding.progressive = true;
    QTest::newRow("4:2:0, progressive") << coding;
}

void TestJpegRecoder::smallEditKeepsTheFileSize()
{
    QFETCH(JpegFixture::Coding, coding);
    const QByteArray original = JpegFixture::encode(JpegFixture::texture(1200, 800), coding);
    QImage edited = decoded(original);
    PixelRegion changed(edited.width(), edited.height());
    paintDisc(edited, changed, QPoint(600, 400), 20);
    const QByteArray saved = JpegRecoder::recode(original, edited, changed);
    QVERIFY(!saved.isEmpty());
    // Relative to the original and checked in both directions. The disc covers about 0.13 % of the
    // 1200x800 picture, so its own blocks weigh little in the total.
    const double growth = double(saved.size() - original.size()) / original.size();
    QVERIFY2(qAbs(growth) <= 0.01,
             qPrintable(QStringLiteral("%1 -> %2 bytes").arg(original.size()).arg(saved.size())));
}

void TestJpegRecoder::keepsTheComments()
{
    JpegFixture::Coding coding;
    coding.comments = {QByteArrayLiteral("Harbour at dawn"), QByteArray(3000, 'c')};
    const QByteArray original = JpegFixture::encode(JpegFixture::texture(96, 64), coding);
    QImage edited = decoded(original);
    PixelRegion changed(edited.width(), edited.height());
    paintDisc(edited, changed, QPoint(40, 30), 6);
    const QByteArray saved = JpegRecoder::recode(original, edited, changed);
    for (const QByteArray &comment : coding.comments) {
        // A JPEG comment segment stores its length high byte first and counts the two length bytes
        // themselves. "Harbour at dawn" has 15 bytes and gives 00 11; the 3000-byte comment gives
        // 3002, or 0B BA, so both bytes matter.
        const int length = comment.size() + 2;
        const QByteArray segment = QByteArrayLiteral("\xFF\xFE") + char(length >> 8) +
                                   char(length & 0xFF) + comment;
        QVERIFY2(saved.contains(segment), comment.left(20).constData());
    }
}

void TestJpegRecoder::refusesWhatItCannotTakeOver_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    const QImage picture = JpegFixture::texture(64, 48);
    const QByteArray jpeg = JpegFixture::encode(picture, JpegFixture::Coding());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // The PNG holds the right picture at the right size, so only its format can be the reason for
    // refusing it.
    QTest::newRow("not a JPEG") << png << picture.size();
    QTest::newRow("cut short") << jpeg.left(jpeg.size() / 2) << picture.size();
    // The sides are swapped but the pixel count is the same, so comparing counts alone would not
    // notice the mismatch.
    QTest::newRow("another size") << jpeg << QSize(48, 64);
    QTest::newRow("no bytes") << QByteArray() << picture.size();
}

void TestJpegRecoder::refusesWhatItCannotTakeOver()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QImage edited(size, QImage::Format_RGB32);
    edited.fill(fillColour);
    PixelRegion changed(size.width(), size.height());
    // Row 3, columns 3 to 9, lies inside both sizes used, so the region is neither empty nor out
    // of bounds in any row.
    changed.addRun(3, 3, 9);
    QString error;
    // A refusal has two signs that belong together: an empty result and a filled error text.
    QVERIFY(JpegRecoder::recode(file, edited, changed, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestJpegRecoder::estimatesTheQuality_data()
{
    QTest::addColumn<int>("quality");
    for (const int quality : {30, 75, 92, 100})
        QTest::addRow("%d", quality) << quality;
}

void TestJpegRecoder::estimatesTheQuality()
{
    QFETCH(int, quality);
    JpegFixture::Coding coding;
    coding.quality = quality;
    const QByteArray jpeg = JpegFixture::encode(JpegFixture::texture(32, 32), coding);
    // The estimate must hit the encoder's setting exactly, not just come near it; bytes that are
    // no JPEG give -1.
    QCOMPARE(JpegRecoder::estimateQuality(jpeg), quality);
    QCOMPARE(JpegRecoder::estimateQuality(QByteArray("no JPEG at all")), -1);
}

QTEST_GUILESS_MAIN(TestJpegRecoder)
#include "test_jpegrecoder.moc"
