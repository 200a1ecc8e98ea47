#include "addressspacecap.h"
#include "canvas/scribblearea.h"
#include "document/document.h"
#include "document/imagechangecommand.h"
#include "document/maskchangecommand.h"
#include "history/indexedimage.h"
#include "history/layerruns.h"
#include "history/pendingpixels.h"
#include "history/pixelchanges.h"
#include "history/pixelfile.h"
#include "history/pixelwriter.h"
#include "mask/layercolours.h"
#include "temporaryfiles.h"
#include "threadstarvation.h"
#include "unwritabletemp.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <optional>
#include <sys/mount.h>
#include <unistd.h>

// The history's files on the writer's worker: every word comes back, a step's Undo waits for its
// own file, nothing is left behind, and pixels that no file takes stay in memory.
namespace {

const QRgb red = maskColour;
const QRgb green = donorColour;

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
    area.setLayerMode(Layer(layer));
    area.setSelectionMode(SelectionMode(mode));
    auto *command = new MaskChangeCommand(area.document(), area.layerMode(), area.selectionMode(),
                                          MaskChangeCommand::Saving::Announced);
    QImage &target = layer == 0 ? *area.document()->editableLayer(Layer::Mask)
                                : *area.document()->editableLayer(Layer::Donor);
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
                    target.setPixel(x, y, mode == 0 ? area.layerColour() : 0u);
            }
        }
    }
    command->setRect(r);
    area.document()->undoStack()->push(command);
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
    return {area.document()->mask()->copy(), area.document()->donor()->copy(),
            area.document()->maskRect(), area.document()->donorRect(),
            area.document()->donorIsDefault()};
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
    return QDir::temp().entryList({QStringLiteral("vantify-*")}, QDir::Files) +
           openTemporaryFiles().keys();
}

// A 300 x 200 picture of the given form and a copy changed as described by how: "texture" gives
// a disc other photo words, "alpha" does the same to a picture with transparent words and makes
// every word opaque (as a fill writes them), "scattered" changes every third word of a few rows
// and runs of one word, "none" changes nothing, "all" changes every word.
struct Change {
    QImage before;
    QImage after;
};

Change makeChange(QImage::Format format, const QString &how)
{
    QImage before(300, 200, format);
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            before.setPixel(x, y,
                            how == QLatin1String("alpha")
                                ? (x % 7 == 0 ? 0u : qRgba(x, y, x ^ y, (x * y) & 0xff))
                                : qRgb(x * 3, y * 5, (x + y) * 7));
    QImage after = before.copy();
    for (int y = 0; y < after.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(after.scanLine(y));
        for (int x = 0; x < after.width(); ++x) {
            const int dx = x - 150;
            const int dy = y - 100;
            const bool inDisc = dx * dx + dy * dy < 80 * 80;
            if (how == QLatin1String("all") ||
                (how != QLatin1String("scattered") && inDisc && how != QLatin1String("none")))
                row[x] = qRgb(y, x, 99) | (how == QLatin1String("alpha") ? 0u : row[x] & 0x10u);
            else if (how == QLatin1String("scattered") && y % 9 == 0 && (x % 3 == 0 || x > 250))
                row[x] ^= 0x00010101u;
            if (how == QLatin1String("alpha"))
                row[x] |= 0xff000000u;
        }
    }
    return {before, after};
}

// While it lives, the temporary folder is a file system of 16 KB, which fills up after a few
// files; the folder before is back however the test ends. Mounting it needs root.
class FullTemporaryFolder {
public:
    explicit FullTemporaryFolder(const QString &folder)
        : folder(QFile::encodeName(folder))
        , saved(qgetenv("TMPDIR"))
    {
        mounted = geteuid() == 0 && QDir().mkpath(folder) &&
                  mount("tmpfs", this->folder.constData(), "tmpfs", 0, "size=16k") == 0;
        if (mounted)
            qputenv("TMPDIR", this->folder);
    }
    ~FullTemporaryFolder()
    {
        if (!mounted)
            return;
        qputenv("TMPDIR", saved);
        umount2(folder.constData(), MNT_DETACH);
    }
    FullTemporaryFolder(const FullTemporaryFolder &) = delete;
    FullTemporaryFolder &operator=(const FullTemporaryFolder &) = delete;

    bool isMounted() const { return mounted; }

private:
    QByteArray folder;
    QByteArray saved;
    bool mounted = false;
};

} // namespace

class TestUndoFiles : public QObject {
    Q_OBJECT

private slots:
    void wordsComeBackExactly_data();
    void wordsComeBackExactly();
    void undoRightAfterEditsWaitsForItsFile_data();
    void undoRightAfterEditsWaitsForItsFile();
    void closingWithWritesPendingLeavesNoFile();
    void unwritableTemporaryFolderKeepsLargeSteps();
    void fullTemporaryFolderKeepsSteps();
    void changesWithoutMemoryKeepTheImages();
    void changedWordsComeBackExactly_data();
    void changedWordsComeBackExactly();
    void damagedChangesFilePastesNothing_data();
    void damagedChangesFilePastesNothing();
    void damagedLayerFilePastesNothing_data();
    void damagedLayerFilePastesNothing();
    void fillStepUndoneAtOnceAndLater_data();
    void fillStepUndoneAtOnceAndLater();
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
    QTest::addColumn<bool>("threadRefused"); // the writer gets no thread: each file stays

    QTest::newRow("painting the mask") << 0 << 0 << false;
    QTest::newRow("erasing the mask") << 0 << 1 << false;
    QTest::newRow("painting the donor") << 1 << 0 << false;
    QTest::newRow("erasing the donor") << 1 << 1 << false;
    QTest::newRow("painting the mask, no thread for the writer") << 0 << 0 << true;
}

// Several large edits in a row leave their files queued; undoing all of them at once and redoing
// them again gives every state back exactly, whichever thread wrote the files.
void TestUndoFiles::undoRightAfterEditsWaitsForItsFile()
{
    QFETCH(int, layer);
    QFETCH(int, mode);
    QFETCH(bool, threadRefused);
    if (threadRefused && !AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve terabytes of address space");
    std::optional<ThreadStarvation> starvation;
    if (threadRefused) {
        starvation.emplace(qint64(512) << 20);
        QVERIFY(starvation->isActive());
    }

    ScribbleArea area;
    area.document()->setImage(photo());
    stroke(area, 0, 0, QRect(100, 100, 300, 250));
    stroke(area, 1, 0, QRect(380, 50, 200, 200));
    QVector<State> states{capture(area)};
    for (int i = 0; i < 5; ++i) {
        stroke(area, layer, mode, QRect(60 + i * 67, 40 + i * 53, 260, 260));
        states.append(capture(area));
    }
    const int steps = area.document()->undoStack()->count();
    for (int i = states.size() - 2; i >= 0; --i) {
        area.document()->undoStack()->undo();
        QVERIFY2(sameState(capture(area), states.at(i)), qPrintable(QString::number(i)));
    }
    for (int i = 1; i < states.size(); ++i) {
        area.document()->undoStack()->redo();
        QVERIFY2(sameState(capture(area), states.at(i)), qPrintable(QString::number(i)));
    }
    QCOMPARE(area.document()->undoStack()->count(), steps);
}

void TestUndoFiles::closingWithWritesPendingLeavesNoFile()
{
    const QStringList atStart = historyFiles();
    {
        ScribbleArea area;
        area.document()->setImage(photo());
        for (int i = 0; i < 8; ++i)
            stroke(area, i % 2, 0, QRect(i * 40, i * 30, 320, 320));
        area.document()->undoStack()->undo();
    }
    QCOMPARE(historyFiles(), atStart);
}

// No file can be created: the large steps stay in memory, and Undo and Redo restore them.
void TestUndoFiles::unwritableTemporaryFolderKeepsLargeSteps()
{
    UnwritableTemp unwritable;
    ScribbleArea area;
    area.document()->setImage(photo());
    const State start = capture(area);
    stroke(area, 0, 0, QRect(100, 100, 300, 250));
    const State edited = capture(area);
    area.document()->undoStack()->undo();
    QVERIFY(sameState(capture(area), start));
    area.document()->undoStack()->redo();
    QVERIFY(sameState(capture(area), edited));
}

// A temporary folder that fills up after a few kilobytes: the files that fit are read back, the
// steps whose files did not fit come back from memory, and nothing is reported lost.
void TestUndoFiles::fullTemporaryFolderKeepsSteps()
{
    const FullTemporaryFolder full(QDir::temp().filePath(QStringLiteral("full")));
    if (!full.isMounted())
        QSKIP("mounting a small file system needs root on a machine that allows it");
    ScribbleArea area;
    area.document()->setImage(photo());
    QSignalSpy lost(area.document(), &Document::stepNotRestored);
    std::vector<State> states{capture(area)};
    for (int i = 0; i < 6; ++i) {
        stroke(area, i % 3 == 2 ? 1 : 0, i % 4 == 3, QRect(i * 60, i * 40, 260, 260));
        states.push_back(capture(area));
    }
    for (int round = 0; round < 2; ++round) {
        for (int i = 5; i >= 0; --i) {
            area.document()->undoStack()->undo();
            QVERIFY2(sameState(capture(area), states[size_t(i)]), qPrintable(QString::number(i)));
        }
        for (int i = 1; i <= 6; ++i) {
            area.document()->undoStack()->redo();
            QVERIFY2(sameState(capture(area), states[size_t(i)]), qPrintable(QString::number(i)));
        }
    }
    QCOMPARE(lost.count(), 0);
}

// Without memory for the words that differ, both images are held instead, and either side still
// comes back word for word; the target that shared its words with one of them is copied first.
void TestUndoFiles::changesWithoutMemoryKeepTheImages()
{
    if (!AddressSpaceCap::isAvailable())
        QSKIP("sanitizer builds reserve too much address space for a cap");
    // Each side's words are larger than the heap serves from memory it holds (32 MB): they need
    // fresh memory, which the cap refuses.
    QImage before(3000, 3000, QImage::Format_RGB32);
    before.fill(0xff102030);
    QImage after(before.size(), QImage::Format_RGB32);
    after.fill(0xff405060);
    QImage working = after;
    auto changes = std::make_shared<PixelChanges>(before, working, working.rect());
    {
        // Room for nothing the size of the rectangle's words.
        const AddressSpaceCap cap = AddressSpaceCap::above(64 * 1024);
        QVERIFY(cap.isActive());
        QVERIFY(!changes->isValid());
    }
    QVERIFY(changes->pasteInto(working, working.rect(), PixelChanges::Before));
    QVERIFY(working == before);
    QVERIFY(changes->pasteInto(working, working.rect(), PixelChanges::After));
    QVERIFY(working == after);
}

void TestUndoFiles::changedWordsComeBackExactly_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QRect>("r");

    const QRect whole(0, 0, 300, 200);
    QTest::newRow("photo, disc") << QImage::Format_RGB32 << "texture" << whole;
    QTest::newRow("photo, disc cut by the rectangle")
        << QImage::Format_RGB32 << "texture" << QRect(120, 30, 101, 90);
    QTest::newRow("transparent words made opaque")
        << QImage::Format_ARGB32 << "alpha" << QRect(3, 5, 290, 190);
    QTest::newRow("scattered words") << QImage::Format_RGB32 << "scattered" << whole;
    QTest::newRow("nothing changed") << QImage::Format_RGB32 << "none" << whole;
    QTest::newRow("every word changed") << QImage::Format_ARGB32 << "all" << whole;
    QTest::newRow("one column") << QImage::Format_RGB32 << "texture" << QRect(150, 0, 1, 200);
}

// Either side pasted over the other gives it back word for word, from memory and from its file;
// nothing outside the rectangle is touched.
void TestUndoFiles::changedWordsComeBackExactly()
{
    QFETCH(QImage::Format, format);
    QFETCH(QString, how);
    QFETCH(QRect, r);

    const Change change = makeChange(format, how);
    const auto changes = std::make_shared<PixelChanges>(change.before, change.after, r);
    QVERIFY(changes->isValid());
    for (const PixelChanges::Side side : {PixelChanges::Before, PixelChanges::After}) {
        const QImage &from = side == PixelChanges::Before ? change.after : change.before;
        QImage expected = from.copy();
        const QImage &wanted = side == PixelChanges::Before ? change.before : change.after;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                expected.setPixel(x, y, wanted.pixel(x, y));

        QImage pasted = from.copy();
        QVERIFY(changes->pasteInto(pasted, r, side));
        QVERIFY(pasted == expected);

        PixelFile file(changes, side);
        QVERIFY(QFile::exists(file.fileName()));
        pasted = from.copy();
        QVERIFY(file.pasteInto(pasted, r));
        QVERIFY(pasted == expected);
        // A second paste reads the file again from its start.
        pasted = from.copy();
        QVERIFY(file.pasteInto(pasted, r));
        QVERIFY(pasted == expected);
    }
}

namespace {

// Rows of a file cut short at, or with the byte at changed, for each offset (negative: from the
// end).
void addDamageRows(std::initializer_list<int> offsets)
{
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("cut");
    for (const int at : offsets) {
        QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(at))) << at << true;
        QTest::newRow(qPrintable(QStringLiteral("byte changed at %1").arg(at))) << at << false;
    }
}

QByteArray damaged(QByteArray bytes, int at, bool cut)
{
    const int offset = at < 0 ? bytes.size() + at : at;
    if (cut)
        bytes.truncate(offset);
    else
        bytes[offset] = char(bytes.at(offset) ^ 0x40);
    return bytes;
}

} // namespace

void TestUndoFiles::damagedChangesFilePastesNothing_data()
{
    // The signature, the header, the spans' chunk, the words, the end.
    addDamageRows({4, 20, 60, 5000, -30, -5});
}

// A file cut short or with a changed byte pastes nothing: every check is made before the first
// word is written.
void TestUndoFiles::damagedChangesFilePastesNothing()
{
    QFETCH(int, at);
    QFETCH(bool, cut);

    const Change change = makeChange(QImage::Format_RGB32, QStringLiteral("texture"));
    const QRect r = change.before.rect();
    PixelChanges changes(change.before, change.after, r);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QVERIFY(changes.write(&buffer, PixelChanges::After));
    QByteArray bytes = damaged(buffer.data(), at, cut);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QImage target = change.before.copy();
    QVERIFY(!PixelChanges::pasteFile(&file, target, r));
    QVERIFY(target == change.before);
}

void TestUndoFiles::damagedLayerFilePastesNothing_data()
{
    // The signature, the size, the table, the runs, the checksum.
    addDamageRows({2, 6, 18, 40, -20, -2});
}

// The same for the runs of a layer: the words come back exactly from a whole file, and a damaged
// one leaves the layer as it was.
void TestUndoFiles::damagedLayerFilePastesNothing()
{
    QFETCH(int, at);
    QFETCH(bool, cut);

    QImage layer(300, 200, QImage::Format_ARGB32);
    layer.fill(0);
    {
        QPainter painter(&layer);
        painter.fillRect(QRect(20, 30, 200, 100), QColor::fromRgba(red));
        painter.fillRect(QRect(100, 60, 150, 120), QColor::fromRgba(green));
    }
    const QImage indexed = IndexedImage::capture(layer, layer.rect());
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QVERIFY(LayerRuns::write(&buffer, indexed));
    QImage target(layer.size(), layer.format());
    target.fill(0xffabcdef);
    buffer.seek(0);
    QVERIFY(LayerRuns::holdsRuns(&buffer));
    QVERIFY(LayerRuns::pasteFile(&buffer, target, target.rect()));
    QVERIFY(target == layer);

    QByteArray bytes = damaged(buffer.data(), at, cut);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    target.fill(0xffabcdef);
    const QImage before = target.copy();
    QVERIFY(!LayerRuns::pasteFile(&file, target, target.rect()));
    QVERIFY(target == before);
}

void TestUndoFiles::fillStepUndoneAtOnceAndLater_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("writable");

    QTest::newRow("photo") << QImage::Format_RGB32 << "texture" << true;
    QTest::newRow("photo with transparent words") << QImage::Format_ARGB32 << "alpha" << true;
    QTest::newRow("unwritable temporary folder") << QImage::Format_RGB32 << "texture" << false;
}

// A fill's step as "Erase" records it: Undo at once, while its files are still on their way,
// and every later Undo and Redo give back the filled rectangle and the mask word for word (words
// the fill changed outside the rectangle stay). Closing with the writes pending leaves no file.
// Without a temporary folder the steps stay in memory and come back the same way.
void TestUndoFiles::fillStepUndoneAtOnceAndLater()
{
    QFETCH(QImage::Format, format);
    QFETCH(QString, how);
    QFETCH(bool, writable);

    const QStringList atStart = historyFiles();
    const Change change = makeChange(format, how);
    const QRect selection(70, 20, 160, 160);
    QImage undone = change.after.copy();
    for (int y = selection.top(); y <= selection.bottom(); ++y)
        for (int x = selection.left(); x <= selection.right(); ++x)
            undone.setPixel(x, y, change.before.pixel(x, y));
    {
        std::unique_ptr<UnwritableTemp> unwritable(writable ? nullptr : new UnwritableTemp);
        ScribbleArea area;
        area.document()->setImage(new QImage(change.before));
        stroke(area, 0, 0, selection);
        const State selected = capture(area);
        for (int round = 0; round < 2; ++round) {
            area.document()->recordFill(std::make_unique<ImageChangeCommand>(area.document()),
                                        change.after, area.document()->maskRect());
            QVERIFY(*area.document()->image() == change.after);
            for (int i = 0; i < 3; ++i) {
                area.document()->undoStack()->undo();
                QVERIFY(*area.document()->image() == undone);
                QVERIFY(sameState(capture(area), selected));
                area.document()->undoStack()->redo();
                QVERIFY(*area.document()->image() == change.after);
                QVERIFY(area.document()->maskRect().isNull());
            }
            area.document()->undoStack()->undo();
        }
    }
    QCOMPARE(historyFiles(), atStart);
}

QTEST_MAIN(TestUndoFiles)
#include "test_undofiles.moc"
