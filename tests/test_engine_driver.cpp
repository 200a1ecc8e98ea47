// The multi-scale fill driver: outcomes, cancelling, progress, the debug line, and equal results
// from the canvas's 32-bit layers and the command-line filler's 8-bit layers.
#include "addressspacecap.h"
#include "fill/classic/pixelgrid.h"
#include "fill/filldriver.h"
#include "fill/fillrequest.h"
#include "fill/guidancemap.h"
#include "mask/defaultdonor.h"
#include "mask/layerscan.h"
#include "mask/luma.h"

#include <QtTest>

namespace {

// Holds the text of messages logged through Qt while recordMessage is installed. init() empties it
// before each test, so a count taken here belongs to one test alone.
QStringList messages;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messages.append(text);
}

// A 600 x 400 picture (three levels) with a masked disc; the layers are 32-bit or 8-bit.
struct Document : FillRequest {
    // The order of the steps matters: the finished mask gives the bounds, mask and bounds give the
    // donor, and the donor's bounds go into the guidance. 600 x 400 is 240,000 pixels, so two
    // halvings (60,000, then 15,000) bring it below the 50,000 that fit a single level.
    explicit Document(bool bytes, QImage::Format imageFormat = QImage::Format_RGB32)
    {
        image = QImage(600, 400, imageFormat);
        const QImage::Format layerFormat =
            bytes ? QImage::Format_Grayscale8 : QImage::Format_ARGB32;
        mask = QImage(image.size(), layerFormat);
        donor = QImage(image.size(), layerFormat);
        // A new QImage has undefined contents, so the mask is cleared before the disc is drawn and
        // scanned.
        mask.fill(0u);
        for (int y = 0; y < image.height(); ++y) {
            // The cast fits both picture formats in use, RGB32 and ARGB32, which store one 32-bit
            // word per pixel; with a narrower format the loop would write past the row.
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Alpha 200 is visible only in an ARGB32 document, where
                // withoutDonorOnlyAlphaChanges needs a value below 255 to see it rise.
                row[x] = qRgba((x * 7 + y * 3) % 256, (x / 9 + y / 5) % 256, (x ^ y) & 0xFF, 200);
                // The radius is inclusive: (340, 200) gives 1600 and is masked, (341, 200) gives
                // 1681 and is not.
                if ((x - 300) * (x - 300) + (y - 200) * (y - 200) <= 40 * 40) {
                    if (bytes)
                        mask.scanLine(y)[x] = 255;
                    else
                        mask.setPixel(x, y, 0xFFFF0000u);
                }
            }
        }
        maskRect = scanLayer(mask, mask.rect());
        const QRect donorRect = computeDefaultDonor(mask, maskRect, donor);
        // Painted in 32 bits for either kind of document. The byte variant then stores the luma of
        // these same pixels, so that a difference in the results cannot come from different
        // guidance.
        QImage painted(image.size(), QImage::Format_ARGB32);
        renderGuidance(painted, {}, donorRect);
        if (bytes) {
            guidance = QImage(image.size(), QImage::Format_Grayscale8);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    guidance.scanLine(y)[x] = uchar(lumaOf(painted.pixel(x, y)));
        } else {
            guidance = painted;
        }
    }

    FillOutcome fill(const std::atomic_bool &cancel, const std::function<void(int)> &progress,
                     bool debug, const QRect &rect)
    {
        // Copies just the FillRequest part; its QImages share pixels with the document until one
        // side writes. The caller's rectangle and flag go into the copy, so the document's own
        // maskRect stays as scanned.
        FillRequest request = *this;
        request.maskRect = rect;
        request.debug = debug;
        const FillOutcome outcome = runFill(request, cancel, progress);
        // Taken back whatever the outcome, so that a test also notices a change made by a fill
        // that was cancelled or had nothing to do.
        image = request.image;
        return outcome;
    }
};

// Targets of a document with 32-bit layers.
int targetCount(const Document &document)
{
    // A pixel set in both layers is a donor, not a target. Byte layers would be miscounted here,
    // because pixel() returns grey 0 as 0xFF000000, which is not zero.
    int count = 0;
    for (int y = 0; y < document.image.height(); ++y)
        for (int x = 0; x < document.image.width(); ++x)
            count += document.mask.pixel(x, y) != 0 && document.donor.pixel(x, y) == 0;
    return count;
}

} // namespace

class TestEngineDriver : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyMaskRectangleDoesNothing();
    void cancelledFillLeavesImage();
    void progressOnlyFromFinestLevel();
    void progressGoesOnWhenTheClassicMethodTakesOver();
    void byteLayersGiveTheSamePixels();
    void sharedImageIsNotChanged();
    void withoutDonorOnlyTheHoleBecomesOpaque();
    void outOfMemoryInTheLevels();
};

void TestEngineDriver::init()
{
    messages.clear();
    // The handler applies to the whole process, so cleanup() has to remove it; the null pointer
    // passed there brings back Qt's default.
    qInstallMessageHandler(recordMessage);
}

void TestEngineDriver::cleanup()
{
    qInstallMessageHandler(nullptr);
}

void TestEngineDriver::emptyMaskRectangleDoesNothing()
{
    Document document(false);
    const QImage before = document.image.copy();
    const std::atomic_bool cancel(false);
    // Debug is on, yet no line may be logged for a null rectangle, unlike for the cancelled fill
    // in the next test.
    QCOMPARE(document.fill(cancel, {}, true, QRect()), FillOutcome::NothingToFill);
    QCOMPARE(document.image, before);
    QVERIFY(messages.isEmpty());
}

void TestEngineDriver::cancelledFillLeavesImage()
{
    Document document(false);
    const QImage before = document.image.copy();
    // Set before the fill starts, so not even a first progress value may come out, while the debug
    // line is still expected exactly once.
    const std::atomic_bool cancel(true);
    int emitted = 0;
    QCOMPARE(document.fill(
                 cancel, [&emitted](int) { ++emitted; }, true, document.maskRect),
             FillOutcome::Cancelled);
    QCOMPARE(document.image, before);
    QCOMPARE(emitted, 0);
    QCOMPARE(messages.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^vantify took \\d+ milliseconds$"))
                .match(messages.first())
                .hasMatch());
}

void TestEngineDriver::progressOnlyFromFinestLevel()
{
    Document document(false);
    // Having three levels gives the count below its meaning: if the coarser ones emitted too, more
    // than two passes' worth of values would arrive.
    QCOMPARE(fillHalvings(600, 400), 2);
    const int n = targetCount(document);
    // Keeps n / 50 at 1 or more; with fewer than 50 targets it would be 0 and the division for
    // perPass would fail.
    QVERIFY(n > 50);
    QVector<int> received;
    const std::atomic_bool cancel(false);
    QCOMPARE(
        document.fill(
            cancel, [&received](int value) { received.append(value); }, false, document.maskRect),
        FillOutcome::Written);
    // The full-resolution level alone emits at every (n div 50)-th of its n targets per pass.
    const int every = n / 50;
    // Rounded up because target 0 emits as well. With n = 5025, every is 100 and a pass emits at
    // 0, 100, ... 5000, which is 51 times. That makes 102 values, the second pass starting at 49
    // and ending at 50 + 49 = 99.
    const int perPass = (n + every - 1) / every;
    QCOMPARE(received.size(), 2 * perPass);
    QCOMPARE(received.first(), 0);
    QCOMPARE(received.at(perPass), 49);
    QCOMPARE(received.last(), (n - 1) / every + 49);
    QVERIFY(messages.isEmpty());
}

// A donor strip too thin for the structure method's patches: after its preparation has shown
// on the bar, the classic method fills the hole, and the bar does not start again from 0.
void TestEngineDriver::progressGoesOnWhenTheClassicMethodTakesOver()
{
    Document document(false);
    QImage thinDonor(document.image.size(), QImage::Format_ARGB32);
    thinDonor.fill(0u);
    for (int y = 0; y < thinDonor.height(); ++y)
        for (int x = 10; x < 14; ++x)
            thinDonor.setPixel(x, y, 0xFF00FF00u);
    FillRequest request;
    QCOMPARE(request.prepare(document.image, document.mask, thinDonor, {}),
             FillRequest::Readiness::Ready);
    request.method = FillMethod::Structure;
    QVector<int> received;
    const std::atomic_bool cancel(false);
    QCOMPARE(runFill(request, cancel, [&received](int value) { received.append(value); }),
             FillOutcome::Written);
    QVERIFY(received.size() > 10);
    QCOMPARE(received.first(), 0);
    QVERIFY(received.last() >= 95 && received.last() < 100);
    // The classic method's second pass starts one below where its first ended; nothing more.
    for (int i = 1; i < received.size(); ++i)
        QVERIFY2(
            received.at(i) >= received.at(i - 1) - 1,
            qPrintable(QStringLiteral("%1 after %2").arg(received.at(i)).arg(received.at(i - 1))));
}

void TestEngineDriver::byteLayersGiveTheSamePixels()
{
    Document words(false);
    Document bytes(true);
    // A second byte document with the same input shows that a fill is repeatable within one
    // process.
    Document again(true);
    QCOMPARE(bytes.maskRect, words.maskRect);
    const std::atomic_bool cancel(false);
    QCOMPARE(words.fill(cancel, {}, false, words.maskRect), FillOutcome::Written);
    QCOMPARE(bytes.fill(cancel, {}, false, bytes.maskRect), FillOutcome::Written);
    QCOMPARE(again.fill(cancel, {}, false, again.maskRect), FillOutcome::Written);
    // Compared with a fresh, unfilled document; otherwise the equalities below would also hold if
    // no fill had changed anything.
    QVERIFY(words.image != Document(false).image);
    QCOMPARE(bytes.image, words.image);
    QCOMPARE(again.image, words.image);
}

void TestEngineDriver::sharedImageIsNotChanged()
{
    // The canvas's undo step may still share the pixels of the image being filled.
    Document document(false);
    // This plain copy shares the pixel buffer, whereas copy() below makes a separate one. A fill
    // writing into the shared buffer would alter this image but not the reference.
    const QImage shared = document.image;
    const QImage before = document.image.copy();
    const std::atomic_bool cancel(false);
    QCOMPARE(document.fill(cancel, {}, false, document.maskRect), FillOutcome::Written);
    QCOMPARE(shared, before);
    QVERIFY(document.image != before);
}

// With nothing to copy from, the hole only becomes opaque; the pixels around it keep their alpha.
void TestEngineDriver::withoutDonorOnlyTheHoleBecomesOpaque()
{
    Document document(false, QImage::Format_ARGB32);
    document.donor.fill(0u);
    const QImage before = document.image.copy();
    const std::atomic_bool cancel(false);
    QCOMPARE(document.fill(cancel, {}, false, document.maskRect), FillOutcome::Written);
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QRgb opaque = document.mask.pixel(x, y) != 0 ? 0xFF000000u : 0u;
            QCOMPARE(document.image.pixel(x, y), before.pixel(x, y) | opaque);
        }
    }
}

// The grid and the pyramid fit into the address space left, the list of the targets of the
// full-resolution level does not: the fill ends as out of memory with the image as it was.
void TestEngineDriver::outOfMemoryInTheLevels()
{
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    FillRequest request;
    request.image = QImage(4000, 4000, QImage::Format_RGB32);
    request.image.fill(0xFF406080u);
    for (QImage *layer : {&request.mask, &request.donor, &request.guidance})
        *layer = QImage(request.image.size(), QImage::Format_Grayscale8);
    // Everything masked and no donor makes each pixel a target, so the finest level's list reaches
    // its full length.
    request.mask.fill(255);
    request.donor.fill(0);
    request.guidance.fill(0);
    request.maskRect = request.image.rect();
    const QImage before = request.image.copy();
    // 16,000,000 pixels, so the cap leaves 384,000,000 bytes plus 96 MiB (100,663,296). The finest
    // list needs 128,000,000 and exceeds that extra room; the next level's 4,000,000 targets need
    // 32,000,000. The images and the reference copy are allocated before the cap.
    const qint64 pixels = qint64(request.image.width()) * request.image.height();
    const std::atomic_bool cancel(false);
    FillOutcome outcome;
    {
        // 20 bytes a pixel for the grid, 4 for the pyramid, and room for the coarser levels'
        // lists of targets but not for the finest one's (8 bytes a pixel).
        const AddressSpaceCap cap = AddressSpaceCap::above(pixels * 24 + (qint64(96) << 20));
        QVERIFY(cap.isActive());
        outcome = runFill(request, cancel);
    }
    QCOMPARE(outcome, FillOutcome::OutOfMemory);
    QVERIFY(request.image == before);
}

QTEST_GUILESS_MAIN(TestEngineDriver)
#include "test_engine_driver.moc"
