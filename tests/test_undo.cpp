#include "canvas/scribblearea.h"
#include "document/clearcommand.h"
#include "document/defaultdonorcommand.h"
#include "document/document.h"
#include "document/imagechangecommand.h"
#include "document/linechangecommand.h"
#include "document/maskchangecommand.h"
#include "history/pixelfile.h"
#include "mask/defaultdonor.h"
#include "mask/layercolours.h"
#include "tools/magicwandtool.h"
#include "temporaryfiles.h"
#include "unwritabletemp.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtEndian>
#include <QtTest>

namespace {

const QRgb red = maskColour;
const QRgb green = donorColour;

// Everything an undo step may change.
struct State {
    QImage image;
    QImage mask;
    QImage donor;
    QRect maskRect;
    QRect donorRect;
    bool donorIsDefault;
    QVector<QLine> lines;
};

State capture(const ScribbleArea &area)
{
    return {area.document()->image()->copy(), area.document()->mask()->copy(),
            area.document()->donor()->copy(), area.document()->maskRect(),
            area.document()->donorRect(),     area.document()->donorIsDefault(),
            area.document()->lines()};
}

void compareState(const State &actual, const State &expected)
{
    QCOMPARE(actual.maskRect, expected.maskRect);
    QCOMPARE(actual.donorRect, expected.donorRect);
    QCOMPARE(actual.donorIsDefault, expected.donorIsDefault);
    QCOMPARE(actual.lines, expected.lines);
    QVERIFY2(actual.mask == expected.mask, "mask pixels differ");
    QVERIFY2(actual.donor == expected.donor, "donor pixels differ");
    QVERIFY2(actual.image == expected.image, "image pixels differ");
}

#define COMPARE_STATE(actual, expected)                                                            \
    do {                                                                                           \
        compareState(actual, expected);                                                            \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

QImage *photo(int w, int h)
{
    auto *img = new QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img->setPixel(x, y, qRgb(x * 7, y * 5, (x + y) * 3));
    return img;
}

void fillRect(QImage &layer, const QRect &r, QRgb value)
{
    const QRect inside = r & layer.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            layer.setPixel(x, y, value);
}

// One gesture of a tool: a disc inscribed in r painted into the chosen layer (or erased from it
// in deselect mode), recorded with the command protocol.
void edit(ScribbleArea &area, int layer, int mode, const QRect &r)
{
    area.setLayerMode(Layer(layer));
    area.setSelectionMode(SelectionMode(mode));
    auto *command = new MaskChangeCommand(area.document(), area.layerMode(), area.selectionMode());
    QImage &target = layer == 0 ? *area.document()->editableLayer(Layer::Mask)
                                : *area.document()->editableLayer(Layer::Donor);
    const QPointF centre = QRectF(r).center();
    const double radius = r.width() / 2.0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            if (target.rect().contains(x, y) && d.x() * d.x() + d.y() * d.y() <= radius * radius)
                target.setPixel(x, y, mode == 0 ? area.layerColour() : 0u);
        }
    }
    command->setRect(r);
    area.document()->undoStack()->push(command);
}

void block(ScribbleArea &area, const QRect &r)
{
    area.setLayerMode(Layer::Mask);
    area.setSelectionMode(SelectionMode::Select);
    auto *command = new MaskChangeCommand(area.document(), area.layerMode(), area.selectionMode());
    fillRect(*area.document()->editableLayer(Layer::Mask), r, red);
    // Like a tool's, the recorded rectangle reaches beyond the painted pixels.
    command->setRect(r.adjusted(-1, -1, 1, 1));
    area.document()->undoStack()->push(command);
}

// A click of the magic wand at an image pixel, selecting or deselecting.
void wand(ScribbleArea &area, int mode, const QPoint &seed, int tolerance)
{
    area.setLayerMode(Layer::Mask);
    area.setSelectionMode(SelectionMode(mode));
    MagicWandTool tool(&area);
    tool.setTolerance(tolerance);
    const QPointF at = area.mapToWidget(seed);
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    tool.mousePressEvent(&press);
    tool.mouseReleaseEvent(&release);
}

QSet<QString> pixelFiles()
{
    const QList<QString> targets = openTemporaryFiles().keys();
    return QSet<QString>(targets.begin(), targets.end());
}

// Every set pixel of a layer lies inside its bounds, so that "Erase" and "Clear Selection" reach
// every one.
void verifyBounds(const QImage &layer, const QRect &bounds, const char *what)
{
    for (int y = 0; y < layer.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (row[x] != 0 && !bounds.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("%1 pixel (%2, %3) outside its bounds")
                                     .arg(QLatin1String(what))
                                     .arg(x)
                                     .arg(y)));
        }
    }
}

// What Undo and Redo give back word for word: the photo, the mask, the bounds and the lines; the
// donor when it was painted by hand (a default donor comes back as its own rule says).
void compareRestored(const State &actual, const State &expected)
{
    QCOMPARE(actual.maskRect, expected.maskRect);
    QCOMPARE(actual.donorRect, expected.donorRect);
    // An empty donor comes back as the default one, whoever emptied it.
    QVERIFY(expected.donorRect.isEmpty() || actual.donorIsDefault == expected.donorIsDefault);
    QCOMPARE(actual.lines, expected.lines);
    QVERIFY2(actual.mask == expected.mask, "mask pixels differ");
    QVERIFY2(actual.image == expected.image, "image pixels differ");
    QVERIFY2(expected.donorIsDefault || actual.donor == expected.donor, "donor pixels differ");
}

// A mask as "Load Mask" brings it: a few random blocks.
QImage randomMask(QRandomGenerator &random, const QSize &size)
{
    QImage loaded(size, QImage::Format_ARGB32);
    loaded.fill(0);
    for (int i = random.bounded(3); i >= 0; --i)
        fillRect(loaded,
                 QRect(random.bounded(size.width()), random.bounded(size.height()),
                       random.bounded(2, 25), random.bounded(2, 25)),
                 red);
    return loaded;
}

// What a completed fill records: the image changed under the mask, pushed with the clearing.
void erase(ScribbleArea &area, QRgb colour)
{
    auto command = std::make_unique<ImageChangeCommand>(area.document());
    QImage filled = area.document()->image()->copy();
    fillRect(filled, area.document()->maskRect(), colour);
    area.document()->recordFill(std::move(command), filled, area.document()->maskRect());
}

} // namespace

// The history: every command brings back pixels, bounds and signals exactly, keeps its pixels in
// temporary files and survives files that cannot be written or read.
class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void pastingKeepsWordsUnchanged_data();
    void pastingKeepsWordsUnchanged();
    void editUndoRedo_data();
    void editUndoRedo();
    void defaultDonorMatchesWholePhotoComputation_data();
    void defaultDonorMatchesWholePhotoComputation();
    void blockGivesGrownDonorWithBlockCutOut();
    void paintedDonorComesBackOnUndo();
    void undoBringsBackOneRectangleOverTwoBoxes();
    void defaultDonorFollowsEveryStep_data();
    void defaultDonorFollowsEveryStep();
    void clearMaskIsOneStep();
    void clearMaskOnEmptyLayersStillOneStep();
    void clearLines();
    void historyKeepsItsRules_data();
    void historyKeepsItsRules();
    void loadMaskThenUndoKeepsTheMask();
    void loadMaskOfAnotherSizeChangesNothing();
    void fillIsOneStepWithTheClearing();
    void pushAfterUndoRemovesDiscardedFiles();
    void unwritableTemporaryFolderKeepsSteps();
    void damagedStepChangesNothingAndStays_data();
    void damagedStepChangesNothingAndStays();
    void fileOfAnotherStepIsRefused();
};

void TestUndo::pastingKeepsWordsUnchanged_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("layer") << QImage::Format_ARGB32;
    QTest::newRow("photo") << QImage::Format_RGB32;
}

// A tool may leave any word on a layer until a scan cleans it; the history must not blend them.
void TestUndo::pastingKeepsWordsUnchanged()
{
    QFETCH(QImage::Format, format);
    const QRgb words[] = {0u,         red,        green,      0x00ff0000u,
                          0x80ff0000, 0x01020304, 0xff123456, 0x7f7f7f7fu};
    QImage stored(4, 2, format);
    for (int i = 0; i < 8; ++i)
        stored.setPixel(i % 4, i / 4, words[i]);
    PixelFile file(stored, stored.rect());
    QImage target(10, 10, format);
    target.fill(0xffabcdef);
    QVERIFY(file.pasteInto(target, QRect(3, 4, 4, 2)));
    QVERIFY(target.copy(3, 4, 4, 2) == stored);
    QCOMPARE(target.pixel(2, 4), 0xffabcdefu);
    QCOMPARE(target.pixel(7, 5), 0xffabcdefu);
    // The file is rewound: it pastes again, and never outside the target.
    QVERIFY(file.pasteInto(target, QRect(8, 9, 4, 2)));
    QCOMPARE(target.pixel(9, 9), stored.pixel(1, 0));
    QVERIFY(!file.pasteInto(target, QRect(0, 0, 3, 2))); // not the stored size
}

void TestUndo::editUndoRedo_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("r");
    QTest::addColumn<QRect>("maskAfter");

    // Every row starts from a mask disc at (20, 20, 11, 11) and then a painted donor disc at
    // (45, 5, 11, 11).
    QTest::newRow("marker on the mask")
        << 0 << 0 << QRect(30, 24, 9, 9) << QRect(QPoint(20, 20), QPoint(38, 32));
    QTest::newRow("reaching outside the photo")
        << 0 << 0 << QRect(-4, 35, 12, 12) << QRect(QPoint(0, 20), QPoint(30, 39));
    QTest::newRow("erasing part of the mask")
        << 0 << 1 << QRect(14, 14, 12, 12) << QRect(QPoint(20, 20), QPoint(30, 30));
    QTest::newRow("erasing all of the mask") << 0 << 1 << QRect(18, 18, 15, 15) << QRect();
    QTest::newRow("painting the donor") << 1 << 0 << QRect(15, 25, 11, 11) << QRect(20, 20, 11, 11);
    QTest::newRow("erasing the donor") << 1 << 1 << QRect(40, 0, 12, 12) << QRect(20, 20, 11, 11);
    QTest::newRow("outside the photo") << 0 << 0 << QRect(100, 100, 5, 5) << QRect(20, 20, 11, 11);
}

void TestUndo::editUndoRedo()
{
    QFETCH(int, layer);
    QFETCH(int, mode);
    QFETCH(QRect, r);
    QFETCH(QRect, maskAfter);

    ScribbleArea area;
    area.document()->setImage(photo(60, 40));
    edit(area, 0, 0, QRect(20, 20, 11, 11));
    edit(area, 1, 0, QRect(45, 5, 11, 11));
    const State before = capture(area);
    const int steps = area.document()->undoStack()->count();

    QSignalSpy spy(area.document(), &Document::maskChanged);
    edit(area, layer, mode, r);
    const State after = capture(area);
    QCOMPARE(area.document()->undoStack()->count(), steps + 1);
    QCOMPARE(area.document()->maskRect(), maskAfter);
    QCOMPARE(spy.count(), layer == 0 ? 1 : 0);
    if (layer == 0) {
        QCOMPARE(spy.takeFirst().at(0).toBool(), !maskAfter.isEmpty());
        QVERIFY(area.document()->donorIsDefault());
    }

    area.document()->undoStack()->undo();
    COMPARE_STATE(capture(area), before);
    // The "Erase" button follows the bounds of before the edit.
    QCOMPARE(spy.count(), layer == 0 ? 1 : 0);
    if (layer == 0)
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);

    area.document()->undoStack()->redo();
    COMPARE_STATE(capture(area), after);
    QCOMPARE(spy.count(), layer == 0 ? 1 : 0);
    if (layer == 0)
        QCOMPARE(spy.takeFirst().at(0).toBool(), !maskAfter.isEmpty());
}

void TestUndo::defaultDonorMatchesWholePhotoComputation_data()
{
    QTest::addColumn<QVector<QRect>>("blocks");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QRect>("previousDonor");

    QTest::newRow("one block, loose bounds")
        << QVector<QRect>{{40, 30, 30, 12}} << QRect(39, 29, 32, 14) << QRect();
    QTest::newRow("block against the edge of the bounds")
        << QVector<QRect>{{40, 30, 30, 12}} << QRect(40, 30, 30, 14) << QRect();
    QTest::newRow("two pixels thick in tight bounds")
        << QVector<QRect>{{40, 30, 30, 2}} << QRect(40, 30, 30, 2) << QRect();
    QTest::newRow("growing beyond the photo on every side")
        << QVector<QRect>{{2, 3, 90, 5}, {1, 50, 4, 10}} << QRect(0, 0, 100, 70) << QRect();
    QTest::newRow("old donor far away is cleared")
        << QVector<QRect>{{10, 10, 6, 6}} << QRect(9, 9, 8, 8) << QRect(70, 50, 25, 15);
    QTest::newRow("empty mask, old donor") << QVector<QRect>{} << QRect() << QRect(5, 5, 30, 20);
    QTest::newRow("nothing at all") << QVector<QRect>{} << QRect() << QRect();
}

// The command works on the part of the layers that the bounds allow; the result must be what the
// computation on the whole photo gives.
void TestUndo::defaultDonorMatchesWholePhotoComputation()
{
    QFETCH(QVector<QRect>, blocks);
    QFETCH(QRect, bounds);
    QFETCH(QRect, previousDonor);

    ScribbleArea area;
    area.document()->setImage(photo(100, 70));
    for (const QRect &b : blocks)
        fillRect(*area.document()->editableLayer(Layer::Mask), b, red);
    area.document()->setMaskRect(bounds);
    fillRect(*area.document()->editableLayer(Layer::Donor), previousDonor, green);
    area.document()->setDonorRect(previousDonor);

    QImage expected(100, 70, QImage::Format_ARGB32);
    const QRect expectedRect = computeDefaultDonor(*area.document()->mask(), bounds, expected);

    area.document()->undoStack()->push(new DefaultDonorCommand(area.document()));
    QCOMPARE(area.document()->donorRect(), expectedRect);
    QVERIFY(*area.document()->donor() == expected);
    QVERIFY(area.document()->donorIsDefault());
}

void TestUndo::blockGivesGrownDonorWithBlockCutOut()
{
    ScribbleArea area;
    area.document()->setImage(photo(100, 70));
    const QRect solid(40, 30, 30, 12);
    area.setSelectionMode(SelectionMode::Select);
    auto *command = new MaskChangeCommand(area.document(), area.layerMode(), area.selectionMode());
    fillRect(*area.document()->editableLayer(Layer::Mask), solid, red);
    command->setRect(solid.adjusted(-1, -1, 1, 1));
    area.document()->undoStack()->push(command);

    const QRect grown = solid.adjusted(-10, -10, 10, 10);
    QCOMPARE(area.document()->donorRect(), grown);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 100; ++x)
            QCOMPARE(area.document()->donor()->pixel(x, y),
                     grown.contains(x, y) && !solid.contains(x, y) ? green : 0u);
}

void TestUndo::paintedDonorComesBackOnUndo()
{
    ScribbleArea area;
    area.document()->setImage(photo(60, 40));
    edit(area, 0, 0, QRect(10, 10, 7, 7));
    edit(area, 1, 0, QRect(30, 20, 15, 15));
    QVERIFY(!area.document()->donorIsDefault());
    const State painted = capture(area);

    edit(area, 0, 0, QRect(5, 25, 7, 7));
    QVERIFY(area.document()->donorIsDefault());
    QCOMPARE(area.document()->donor()->pixel(37, 27), 0u); // the painted donor is replaced

    area.document()->undoStack()->undo();
    COMPARE_STATE(capture(area), painted);
}

void TestUndo::undoBringsBackOneRectangleOverTwoBoxes()
{
    ScribbleArea area;
    area.document()->setImage(photo(200, 100));
    block(area, QRect(10, 10, 9, 9));
    block(area, QRect(150, 60, 9, 9));
    // Two separate green boxes.
    QCOMPARE(area.document()->donor()->pixel(8, 8), green);
    QCOMPARE(area.document()->donor()->pixel(80, 40), 0u);
    const QRect spanning = area.document()->donorRect();
    QCOMPARE(spanning, QRect(QPoint(7, 7), QPoint(161, 71)));

    block(area, QRect(100, 20, 9, 9));
    area.document()->undoStack()->undo();
    QCOMPARE(area.document()->donorRect(), spanning);
    QVERIFY(area.document()->donorIsDefault());
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            QCOMPARE(area.document()->donor()->pixel(x, y),
                     spanning.contains(x, y) && area.document()->mask()->pixel(x, y) != red ? green
                                                                                            : 0u);
}

void TestUndo::defaultDonorFollowsEveryStep_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<bool>("withWand");
    QTest::addColumn<bool>("wholePhoto");
    for (uint seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed << false << false;
    // The wand's clicks into an empty mask give the donor their own region.
    for (uint seed = 1; seed <= 8; ++seed)
        QTest::addRow("seed %u with the wand", seed) << seed << true << false;
    // A quarter of the wand's clicks take the whole photo: a mask that covers its box leaves
    // no donor pixel, and the steps after it start from a donor that holds nothing.
    for (uint seed = 1; seed <= 6; ++seed)
        QTest::addRow("seed %u with the wand over the whole photo", seed) << seed << true << true;
}

// A long random history of strokes (and in some rows clicks of the magic wand) that join, split
// and erase blobs, at the photo's border too, with donors painted by hand, clearings, Undo and
// Redo. After every step that computes the default donor, it must be the one computed afresh from
// the whole mask; after the Undo of a mask edit, the earlier donor must come back as the rectangle
// that bounded it.
void TestUndo::defaultDonorFollowsEveryStep()
{
    QFETCH(uint, seed);
    QFETCH(bool, withWand);
    QFETCH(bool, wholePhoto);
    QRandomGenerator random(seed);
    ScribbleArea area;
    area.document()->setImage(photo(120, 80));
    enum Kind { MaskEdit, DonorEdit, Clearing };
    QVector<Kind> kinds;                  // of the steps on the stack
    QVector<State> states{capture(area)}; // after each step, as last seen

    auto verifyFresh = [&area] {
        QImage expected(area.document()->mask()->size(), QImage::Format_ARGB32);
        const QRect united =
            computeDefaultDonor(*area.document()->mask(), area.document()->maskRect(), expected);
        QCOMPARE(area.document()->donorRect(), united);
        QVERIFY(area.document()->donorIsDefault());
        QVERIFY2(*area.document()->donor() == expected,
                 "donor pixels differ from a fresh computation");
    };
    for (int step = 0; step < 80; ++step) {
        const int choice = random.bounded(20);
        const int index = area.document()->undoStack()->index();
        if (choice < 3 && index > 0) {
            area.document()->undoStack()->undo();
            const State &earlier = states.at(index - 1);
            const State now = capture(area);
            QCOMPARE(now.maskRect, earlier.maskRect);
            QCOMPARE(now.donorRect, earlier.donorRect);
            QVERIFY(now.mask == earlier.mask);
            if (kinds.at(index - 1) == MaskEdit && earlier.donorIsDefault) {
                QImage expected(area.document()->mask()->size(), QImage::Format_ARGB32);
                expected.fill(0);
                for (int y = 0; y < expected.height(); ++y)
                    for (int x = 0; x < expected.width(); ++x)
                        if (earlier.donorRect.contains(x, y) &&
                            area.document()->mask()->pixel(x, y) != red)
                            expected.setPixel(x, y, green);
                QVERIFY2(now.donor == expected, "the earlier default donor is not its rectangle");
            } else {
                QVERIFY(now.donor == earlier.donor);
            }
            states[index - 1] = now;
        } else if (choice < 5 && area.document()->undoStack()->canRedo()) {
            area.document()->undoStack()->redo();
            if (kinds.at(index) == MaskEdit)
                verifyFresh();
            COMPARE_STATE(capture(area), states.at(index + 1));
        } else {
            const QRect disc(random.bounded(-10, 120), random.bounded(-10, 80),
                             random.bounded(2, 30), 0);
            const QRect r(disc.topLeft(), QSize(disc.width(), disc.width()));
            Kind kind = MaskEdit;
            if (choice < 6) {
                area.document()->clearMask();
                kind = Clearing;
            } else if (choice < 8) {
                edit(area, 1, random.bounded(2), r);
                kind = DonorEdit;
            } else if (choice < 12) {
                edit(area, 0, 1, r);
            } else if (choice < 14) {
                block(area, r);
            } else if (withWand && choice < 17) {
                const QPoint seed(std::max(r.left(), 0), std::max(r.top(), 0));
                const int tolerance =
                    wholePhoto && random.bounded(4) == 0 ? 255 : random.bounded(5, 60);
                wand(area, random.bounded(2), seed, tolerance);
            } else {
                edit(area, 0, 0, r);
            }
            if (kind == MaskEdit)
                verifyFresh();
            kinds.resize(index);
            kinds.append(kind);
            states.resize(index + 1);
            states.append(capture(area));
        }
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at step %1").arg(step)));
    }
}

void TestUndo::clearMaskIsOneStep()
{
    ScribbleArea area;
    area.document()->setImage(photo(60, 40));
    edit(area, 0, 0, QRect(10, 10, 11, 11));
    edit(area, 1, 0, QRect(40, 5, 11, 11));
    area.document()->editableLines() = {QLine(1, 2, 30, 35), QLine(5, 5, 50, 5)};
    const State before = capture(area);
    const int steps = area.document()->undoStack()->count();
    QSignalSpy maskSpy(area.document(), &Document::maskChanged);
    QSignalSpy linesSpy(area.document(), &Document::linesChanged);

    area.document()->clearMask();
    QCOMPARE(area.document()->undoStack()->count(), steps + 1);
    QVERIFY(area.document()->maskRect().isNull());
    QVERIFY(area.document()->donorRect().isNull());
    QVERIFY(area.document()->lines().isEmpty());
    QCOMPARE(area.document()->mask()->pixel(15, 15), 0u);
    QCOMPARE(area.document()->donor()->pixel(45, 10), 0u);
    QVERIFY(maskSpy.count() >= 1);
    QCOMPARE(maskSpy.last().at(0).toBool(), false);
    QCOMPARE(linesSpy.count(), 1);
    QCOMPARE(linesSpy.takeFirst().at(0).toBool(), false);
    const State cleared = capture(area);

    maskSpy.clear();
    area.document()->undoStack()->undo();
    COMPARE_STATE(capture(area), before);
    QCOMPARE(maskSpy.count(), 1);
    QCOMPARE(maskSpy.takeFirst().at(0).toBool(), true);
    QCOMPARE(linesSpy.count(), 1);
    QCOMPARE(linesSpy.takeFirst().at(0).toBool(), true);

    area.document()->undoStack()->redo();
    COMPARE_STATE(capture(area), cleared);
}

void TestUndo::clearMaskOnEmptyLayersStillOneStep()
{
    ScribbleArea area;
    area.document()->setImage(photo(30, 20));
    const State before = capture(area);
    QSignalSpy spy(area.document(), &Document::maskChanged);

    area.document()->clearMask();
    QCOMPARE(area.document()->undoStack()->count(), 1);
    QVERIFY(spy.count() >= 1);
    for (const QList<QVariant> &emission : qAsConst(spy))
        QCOMPARE(emission.at(0).toBool(), false);

    spy.clear();
    area.document()->undoStack()->undo();
    COMPARE_STATE(capture(area), before);
    QCOMPARE(spy.count(), 0);
}

void TestUndo::clearLines()
{
    ScribbleArea area;
    area.document()->setImage(photo(30, 20));
    area.document()->clearLines();
    QCOMPARE(area.document()->undoStack()->count(), 0);

    const QVector<QLine> drawn{QLine(0, 0, 29, 19), QLine(3, 17, 20, 2)};
    area.document()->editableLines() = drawn;
    QSignalSpy spy(area.document(), &Document::linesChanged);
    area.document()->clearLines();
    QCOMPARE(area.document()->undoStack()->count(), 1);
    QVERIFY(area.document()->lines().isEmpty());
    QCOMPARE(spy.takeFirst().at(0).toBool(), false);

    area.document()->undoStack()->undo();
    QCOMPARE(area.document()->lines(), drawn);
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);
    area.document()->undoStack()->redo();
    QVERIFY(area.document()->lines().isEmpty());
    QCOMPARE(spy.takeFirst().at(0).toBool(), false);
}

void TestUndo::historyKeepsItsRules_data()
{
    QTest::addColumn<uint>("seed");
    for (uint seed = 1; seed <= 16; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// A long random history of every kind of step, with Load Mask and refused photos among them.
// After every step every set pixel lies inside its layer's bounds. Undo and Redo give back the
// layers and the photo word for word as they were seen last; a Load Mask changes the mask beside
// the history, so the states before it are known again only once seen.
void TestUndo::historyKeepsItsRules()
{
    QFETCH(uint, seed);
    QRandomGenerator random(seed);
    ScribbleArea area;
    area.document()->setImage(photo(90, 60));
    QVector<State> states{capture(area)}; // after each step on the stack
    QVector<bool> known{true};            // whether that state is still the one to come back

    for (int step = 0; step < 120; ++step) {
        const int choice = random.bounded(20);
        const int index = area.document()->undoStack()->index();
        const QRect r(random.bounded(-10, 90), random.bounded(-10, 60), random.bounded(2, 30),
                      random.bounded(2, 30));
        if (choice < 4 && index > 0) {
            area.document()->undoStack()->undo();
            if (known.at(index - 1)) {
                compareRestored(capture(area), states.at(index - 1));
            } else {
                // The steps above were recorded over another mask.
                states[index - 1] = capture(area);
                known[index - 1] = true;
                std::fill(known.begin() + index, known.end(), false);
            }
        } else if (choice < 7 && area.document()->undoStack()->canRedo()) {
            area.document()->undoStack()->redo();
            if (known.at(index + 1)) {
                compareRestored(capture(area), states.at(index + 1));
            } else {
                states[index + 1] = capture(area);
                known[index + 1] = true;
            }
        } else if (choice < 8) {
            // An Open that fails leaves everything as it was.
            const State before = capture(area);
            QVERIFY(!area.document()->setImage(random.bounded(2) ? nullptr : new QImage));
            COMPARE_STATE(capture(area), before);
        } else {
            if (choice < 10) {
                area.document()->setMaskFromImage(
                    randomMask(random, area.document()->mask()->size()));
                std::fill(known.begin(), known.end(), false);
            } else if (choice < 11) {
                area.document()->clearMask();
            } else if (choice < 12 && !area.document()->maskRect().isEmpty()) {
                erase(area, qRgb(step, 0, 255 - step));
            } else if (choice < 13) {
                edit(area, 1, random.bounded(2), r);
            } else if (choice < 15) {
                block(area, r);
            } else if (choice < 16) {
                wand(area, random.bounded(2), QPoint(qMax(r.left(), 0), qMax(r.top(), 0)),
                     random.bounded(5, 60));
            } else {
                edit(area, 0, random.bounded(2), r);
            }
            states.resize(index + 1);
            known.resize(index + 1);
            states.append(capture(area));
            known.append(true);
        }
        verifyBounds(*area.document()->mask(), area.document()->maskRect(), "mask");
        verifyBounds(*area.document()->donor(), area.document()->donorRect(), "donor");
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at step %1").arg(step)));
    }
}

void TestUndo::loadMaskThenUndoKeepsTheMask()
{
    ScribbleArea area;
    area.document()->setImage(photo(80, 60));
    edit(area, 1, 0, QRect(50, 30, 21, 21));
    const State before = capture(area);

    // Any 32-bit form is taken; stray words are cleaned.
    QImage loaded(80, 60, QImage::Format_ARGB32_Premultiplied);
    loaded.fill(0);
    fillRect(loaded, QRect(20, 20, 12, 9), red);
    loaded.setPixel(5, 5, 0x80ff0000);
    QSignalSpy spy(area.document(), &Document::maskChanged);
    area.document()->setMaskFromImage(loaded);
    QCOMPARE(area.document()->maskRect(), QRect(20, 20, 12, 9));
    QCOMPARE(area.document()->mask()->format(), QImage::Format_ARGB32);
    QCOMPARE(area.document()->mask()->pixel(5, 5), 0u);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);
    QVERIFY(area.document()->donorIsDefault());
    QCOMPARE(area.document()->donorRect(), QRect(QPoint(18, 18), QPoint(33, 30)));
    const QImage loadedMask = area.document()->mask()->copy();

    area.document()->undoStack()->undo();
    QVERIFY(*area.document()->mask() == loadedMask);
    QCOMPARE(area.document()->maskRect(), QRect(20, 20, 12, 9));
    QCOMPARE(area.document()->donorRect(), before.donorRect);
    QVERIFY(*area.document()->donor() == before.donor);
    QVERIFY(!area.document()->donorIsDefault());
}

void TestUndo::loadMaskOfAnotherSizeChangesNothing()
{
    ScribbleArea area;
    area.document()->setImage(photo(80, 60));
    edit(area, 0, 0, QRect(10, 10, 9, 9));
    const State before = capture(area);
    const int steps = area.document()->undoStack()->count();

    QImage other(60, 80, QImage::Format_ARGB32);
    other.fill(red);
    area.document()->setMaskFromImage(other);
    COMPARE_STATE(capture(area), before);
    QCOMPARE(area.document()->undoStack()->count(), steps);
}

void TestUndo::fillIsOneStepWithTheClearing()
{
    ScribbleArea area;
    area.document()->setImage(photo(60, 40));
    edit(area, 0, 0, QRect(20, 10, 11, 11));
    area.document()->editableLines() = {QLine(0, 0, 59, 39)};
    const State before = capture(area);

    erase(area, 0xff123456);
    const State filled = capture(area);
    QCOMPARE(filled.image.pixel(25, 15), 0xff123456u);
    QVERIFY(filled.maskRect.isNull());
    QVERIFY(filled.lines.isEmpty());

    area.document()->undoStack()->undo();
    COMPARE_STATE(capture(area), before);
    area.document()->undoStack()->redo();
    COMPARE_STATE(capture(area), filled);

    // A cancelled fill: the command is deleted unpushed and the document is as before.
    const State current = capture(area);
    delete new ImageChangeCommand(area.document());
    COMPARE_STATE(capture(area), current);
}

void TestUndo::pushAfterUndoRemovesDiscardedFiles()
{
    const QSet<QString> atStart = pixelFiles();
    {
        ScribbleArea area;
        area.document()->setImage(photo(60, 40));
        edit(area, 0, 0, QRect(5, 5, 9, 9));
        const QSet<QString> first = pixelFiles();
        QVERIFY(first.size() > atStart.size());
        edit(area, 0, 0, QRect(20, 5, 9, 9));
        edit(area, 0, 0, QRect(40, 5, 9, 9));
        const QSet<QString> discarded = pixelFiles() - first;
        QVERIFY(!discarded.isEmpty());

        area.document()->undoStack()->undo();
        area.document()->undoStack()->undo();
        QVERIFY(pixelFiles().contains(discarded)); // still needed for Redo
        edit(area, 0, 0, QRect(30, 25, 9, 9));
        const QSet<QString> now = pixelFiles();
        QVERIFY(now.contains(first));
        QVERIFY(!now.intersects(discarded));
        QCOMPARE(area.document()->undoStack()->count(), 2);
    }
    // The history goes with the area, and its files with it.
    QCOMPARE(pixelFiles(), atStart);
}

// No file can be created: every step keeps its pixels in memory, and Undo and Redo restore them.
void TestUndo::unwritableTemporaryFolderKeepsSteps()
{
    UnwritableTemp unwritable;
    ScribbleArea area;
    area.document()->setImage(photo(60, 40));
    QSignalSpy lost(area.document(), &Document::stepNotRestored);
    const State start = capture(area);
    edit(area, 1, 0, QRect(40, 20, 15, 15));
    const State donorPainted = capture(area);
    edit(area, 0, 0, QRect(10, 10, 9, 9));
    const State edited = capture(area);
    area.document()->clearMask();
    const State cleared = capture(area);
    auto *command = new ImageChangeCommand(area.document());
    area.document()->editableImage()->setPixel(3, 3, 0xff000000);
    command->setRect(QRect(0, 0, 10, 10));
    area.document()->undoStack()->push(command);
    const State filled = capture(area);

    const State states[] = {start, donorPainted, edited, cleared, filled};
    for (int i = 3; i >= 0; --i) {
        area.document()->undoStack()->undo();
        compareState(capture(area), states[i]);
    }
    for (int i = 1; i <= 4; ++i) {
        area.document()->undoStack()->redo();
        compareState(capture(area), states[i]);
    }
    QCOMPARE(lost.count(), 0);
}

namespace {

// What a history file holds, told by its contents: the photo's words as a PNG, or the runs of a
// layer whose table has the donor's word (little-endian), or else the mask's.
QString fileKind(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    if (bytes.contains("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("photo");
    char word[4];
    qToLittleEndian(green, word);
    return bytes.contains(QByteArray(word, 4)) ? QStringLiteral("donor") : QStringLiteral("mask");
}

} // namespace

void TestUndo::damagedStepChangesNothingAndStays_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("damaged");
    QTest::addColumn<bool>("redo");

    const QStringList all{"photo", "mask", "donor"};
    QTest::newRow("marker, every file, Undo") << "marker" << all << false;
    // The donor painted by hand comes back first, and goes again when the mask cannot.
    QTest::newRow("marker, mask files, Undo") << "marker" << QStringList{"mask"} << false;
    QTest::newRow("marker, donor file, Undo") << "marker" << QStringList{"donor"} << false;
    QTest::newRow("marker, every file, Redo") << "marker" << all << true;
    QTest::newRow("clear selection, mask file, Undo") << "clear" << QStringList{"mask"} << false;
    QTest::newRow("clear selection, donor file, Undo") << "clear" << QStringList{"donor"} << false;
    QTest::newRow("erase, photo files, Undo") << "erase" << QStringList{"photo"} << false;
    QTest::newRow("erase, layer files, Undo") << "erase" << QStringList{"mask", "donor"} << false;
    QTest::newRow("erase, photo files, Redo") << "erase" << QStringList{"photo"} << true;
}

// A step whose files are cut short changes nothing at all when they are needed, says so once, and
// stays where it was in the history: the steps around it still undo and redo. A step of several
// parts (a mask edit and its donor, the clearing with the lines, a fill with the clearing) puts
// back the parts it had restored before one failed.
void TestUndo::damagedStepChangesNothingAndStays()
{
    QFETCH(QString, step);
    QFETCH(QStringList, damaged);
    QFETCH(bool, redo);

    ScribbleArea area;
    Document *document = area.document();
    document->setImage(photo(60, 40));
    edit(area, 0, 0, QRect(10, 10, 15, 15));
    edit(area, 1, 0, QRect(35, 5, 20, 20));
    document->undoStack()->push(
        new LineChangeCommand(document, {}, {QLine(0, 0, 59, 39), QLine(5, 30, 50, 30)}));
    const State below = capture(area);
    const QSet<QString> atStart = pixelFiles();
    if (step == QLatin1String("marker"))
        edit(area, 0, 0, QRect(12, 20, 12, 12));
    else if (step == QLatin1String("clear"))
        document->clearMask();
    else
        erase(area, 0xff123456);
    if (redo)
        document->undoStack()->undo();
    int cut = 0;
    const QHash<QString, QString> files = openTemporaryFiles();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!atStart.contains(it.key()) && damaged.contains(fileKind(it.value()))) {
            QVERIFY(QFile::resize(it.value(), 0));
            ++cut;
        }
    }
    QVERIFY(cut > 0);

    const State before = capture(area);
    const int index = document->undoStack()->index();
    const int count = document->undoStack()->count();
    QSignalSpy failed(document, &Document::stepNotRestored);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (redo)
            document->undoStack()->redo();
        else
            document->undoStack()->undo();
        COMPARE_STATE(capture(area), before);
        QCOMPARE(document->undoStack()->index(), index);
        QCOMPARE(document->undoStack()->count(), count);
    }
    QCOMPARE(failed.count(), 2);
    QCOMPARE(failed.at(0).at(0).toBool(), !redo);

    if (redo) {
        // Below the step the history goes on: Undo and Redo of the step before it.
        document->undoStack()->undo();
        document->undoStack()->redo();
        COMPARE_STATE(capture(area), below);
        QVERIFY(document->undoStack()->canRedo());
    } else {
        QVERIFY(!document->undoStack()->canRedo());
    }
}

// Each file knows the step that wrote it: a file of another step of the same size put in its
// place is refused, like a damaged one, and the steps' own files still give back every state.
void TestUndo::fileOfAnotherStepIsRefused()
{
    ScribbleArea area;
    Document *document = area.document();
    document->setImage(photo(60, 40));
    QSet<QString> known = pixelFiles();
    QList<QHash<QString, QString>> stepFiles;
    for (const QRect &r : {QRect(5, 5, 12, 12), QRect(30, 20, 12, 12)}) {
        edit(area, 0, 0, r);
        QHash<QString, QString> files = openTemporaryFiles();
        for (const QString &old : qAsConst(known))
            files.remove(old);
        known += pixelFiles();
        stepFiles.append(files);
    }
    const State edited = capture(area);
    // The second step's file with the most bytes holds its disc.
    QByteArray disc;
    for (const QString &path : stepFiles.at(1)) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (bytes.size() > disc.size())
            disc = bytes;
    }
    for (const QString &path : stepFiles.at(0)) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(disc), qint64(disc.size()));
    }

    QSignalSpy failed(document, &Document::stepNotRestored);
    document->undoStack()->undo();
    const State second = capture(area);
    QCOMPARE(failed.count(), 0);
    document->undoStack()->undo();
    COMPARE_STATE(capture(area), second);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(document->undoStack()->index(), 1);
    document->undoStack()->redo();
    COMPARE_STATE(capture(area), edited);
}

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
