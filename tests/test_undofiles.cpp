#include "canvas/maskchangecommand.h"
#include "canvas/pixelfile.h"
#include "canvas/pixelwriter.h"
#include "canvas/scribblearea.h"
#include "unwritabletemp.h"

#include <QDir>
#include <QFile>
#include <QUndoStack>
#include <QtTest>

// The history's files on the writer's worker: every word comes back, a step's Undo waits for its
// own file, nothing is left behind, and a folder that takes no files only skips steps.
namespace {

const QRgb red = ScribbleArea::maskColour;
const QRgb green = ScribbleArea::donorColour;

// Large enough for the worker; each edit writes two files of this size.
const QSize photoSize(640, 480);

QImage *photo()
{
    auto *img = new QImage(photoSize, QImage::Format_RGB32);
    for (int y = 0; y < img->height(); ++y)
        for (int x = 0; x < img->width(); ++x)
            img->setPixel(x, y, qRgb(x * 7, y * 5, (x + y) * 3));
    return img;
}

// A disc inscribed in r, painted into (or erased from) a layer as a tool does: in pieces, each
// announced to the command before it is changed.
void stroke(ScribbleArea &area, int layer, int mode, const QRect &r)
{
    area.setLayerMode(layer);
    area.setSelectionMode(mode);
    auto *command = new MaskChangeCommand(&area, MaskChangeCommand::Saving::Announced);
    QImage &target = layer == 0 ? *area.mask : *area.donor;
    const QPointF centre = QRectF(r).center();
    const double radius = r.width() / 2.0;
    for (int top = r.top(); top <= r.bottom(); top += 37) {
        const QRect piece(r.left(), top, r.width(), 37);
        command->aboutToChange(piece);
        for (int y = piece.top(); y <= std::min(piece.bottom(), r.bottom()); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
                if (target.rect().contains(x, y) &&
                    d.x() * d.x() + d.y() * d.y() <= radius * radius)
                    target.setPixel(x, y, mode == 0 ? area.layerColour : 0u);
            }
        }
    }
    command->setRect(r);
    area.undoStack->push(command);
}

struct State {
    QImage mask;
    QImage donor;
    QRect maskRect;
    QRect donorRect;
    bool donorIsDefault;
};

State capture(const ScribbleArea &area)
{
    return {area.mask->copy(), area.donor->copy(), area.maskRect, area.donorRect,
            area.donorIsDefault};
}

// An earlier default donor comes back on Undo as the one rectangle that bounded its boxes, so its
// pixels are compared only where the donor was painted.
bool sameState(const State &a, const State &b)
{
    return a.mask == b.mask && (a.donorIsDefault || a.donor == b.donor) &&
           a.maskRect == b.maskRect && a.donorRect == b.donorRect &&
           a.donorIsDefault == b.donorIsDefault;
}

// The history's files in the temporary folder, named or not.
QStringList historyFiles()
{
    QStringList files = QDir::temp().entryList({QStringLiteral("vantify-*")}, QDir::Files);
    const QString folder = QDir::tempPath() + QLatin1Char('/');
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd :
         fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.startsWith(folder))
            files.append(target);
    }
    return files;
}

} // namespace

class TestUndoFiles : public QObject {
    Q_OBJECT

private slots:
    void wordsComeBackExactly_data();
    void wordsComeBackExactly();
    void undoRightAfterEditsWaitsForItsFile_data();
    void undoRightAfterEditsWaitsForItsFile();
    void closingWithWritesPendingLeavesNoFile();
    void unwritableTemporaryFolderSkipsLargeSteps();
};

void TestUndoFiles::wordsComeBackExactly_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QVector<QRgb>>("words");
    QTest::addColumn<bool>("onWorker");

    const QVector<QRgb> layer{0u, red, green};
    const QVector<QRgb> odd{0u, red, 0x00ff0000u, 0x80ff0000u, 0x01020304u, 0x7f7f7f7fu};
    // Grey words alone would make a grey PNG, which has no room for their alpha.
    const QVector<QRgb> grey{0u, 0xff000000u, 0x80808080u, 0x00ffffffu};
    QVector<QRgb> many;
    for (uint i = 0; i < 300; ++i)
        many.append(0xff000000u | (i * 0x010305u));
    QVector<QRgb> exactlyTable;
    for (uint i = 0; i < 255; ++i)
        exactlyTable.append(i << 24 | 0x00102030u);
    for (const bool worker : {false, true}) {
        const QByteArray on = worker ? " on the worker" : " at once";
        QTest::newRow("layer words" + on) << QImage::Format_ARGB32 << layer << worker;
        QTest::newRow("odd words" + on) << QImage::Format_ARGB32 << odd << worker;
        QTest::newRow("only 0" + on) << QImage::Format_ARGB32 << QVector<QRgb>{0u} << worker;
        QTest::newRow("grey words" + on) << QImage::Format_ARGB32 << grey << worker;
        QTest::newRow("255 words" + on) << QImage::Format_ARGB32 << exactlyTable << worker;
        QTest::newRow("too many for a table" + on) << QImage::Format_ARGB32 << many << worker;
        QTest::newRow("photo" + on) << QImage::Format_RGB32 << many << worker;
    }
}

void TestUndoFiles::wordsComeBackExactly()
{
    QFETCH(QImage::Format, format);
    QFETCH(QVector<QRgb>, words);
    QFETCH(bool, onWorker);

    QImage source(300, 200, format);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, words.at((x / 3 + y * 7) % words.size()));
    const QRect r(20, 10, 250, 150);
    PixelWriter writer;
    PixelFile file(source, r, onWorker ? &writer : nullptr);
    QImage target(r.size(), format);
    target.fill(0xffabcdef);
    QVERIFY(file.pasteInto(target, target.rect()));
    QVERIFY(target == source.copy(r));
}

void TestUndoFiles::undoRightAfterEditsWaitsForItsFile_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("mode");

    QTest::newRow("painting the mask") << 0 << 0;
    QTest::newRow("erasing the mask") << 0 << 1;
    QTest::newRow("painting the donor") << 1 << 0;
    QTest::newRow("erasing the donor") << 1 << 1;
}

// Several large edits in a row leave their files queued; undoing all of them at once and redoing
// them again gives every state back exactly, whichever thread wrote the files.
void TestUndoFiles::undoRightAfterEditsWaitsForItsFile()
{
    QFETCH(int, layer);
    QFETCH(int, mode);

    ScribbleArea area;
    area.setImage(photo());
    stroke(area, 0, 0, QRect(100, 100, 300, 250));
    stroke(area, 1, 0, QRect(380, 50, 200, 200));
    QVector<State> states{capture(area)};
    for (int i = 0; i < 5; ++i) {
        stroke(area, layer, mode, QRect(60 + i * 67, 40 + i * 53, 260, 260));
        states.append(capture(area));
    }
    const int steps = area.undoStack->count();
    for (int i = states.size() - 2; i >= 0; --i) {
        area.undoStack->undo();
        QVERIFY2(sameState(capture(area), states.at(i)), qPrintable(QString::number(i)));
    }
    for (int i = 1; i < states.size(); ++i) {
        area.undoStack->redo();
        QVERIFY2(sameState(capture(area), states.at(i)), qPrintable(QString::number(i)));
    }
    QCOMPARE(area.undoStack->count(), steps);
}

void TestUndoFiles::closingWithWritesPendingLeavesNoFile()
{
    const QStringList atStart = historyFiles();
    {
        ScribbleArea area;
        area.setImage(photo());
        for (int i = 0; i < 8; ++i)
            stroke(area, i % 2, 0, QRect(i * 40, i * 30, 320, 320));
        area.undoStack->undo();
    }
    QCOMPARE(historyFiles(), atStart);
}

// No file can be created: the edits still happen, their Undo changes nothing, and nothing waits.
void TestUndoFiles::unwritableTemporaryFolderSkipsLargeSteps()
{
    UnwritableTemp unwritable;
    ScribbleArea area;
    area.setImage(photo());
    stroke(area, 0, 0, QRect(100, 100, 300, 250));
    const State edited = capture(area);
    QCOMPARE(area.maskRect, QRect(100, 100, 300, 250));
    area.undoStack->undo();
    QVERIFY(*area.mask == edited.mask);
    QCOMPARE(area.maskRect, edited.maskRect);
    area.undoStack->redo();
    QCOMPARE(area.maskRect, edited.maskRect);
}

QTEST_MAIN(TestUndoFiles)
#include "test_undofiles.moc"
