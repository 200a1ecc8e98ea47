// The window and vantify-fill give the same pixels for the same files and fill method: the photo
// opened in the window, its mask brought by "Load Mask" and grown by "Grow Selection", a donor
// painted by hand, guide lines, the method of the Preferences and "Erase", against the
// command-line filler run on the photo, the mask and the donor layer as files with --grow and
// --method. And the object tool's boxes dragged in the window select the mask that vantify-fill
// --box saves.
#include "document/document.h"
#include "mask/layercolours.h"
#include "test_mainwindow_helpers.h"

#include "document/linechangecommand.h"
#include "document/maskchangecommand.h"
#include "object/objectfinder.h"
#include "tools/objecttool.h"

#include <QPainter>
#include <QSettings>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

using namespace TestWindow;

// QVariant must know the type so that the rows below can hold a FillMethod and QFETCH can read it
// back; the macro belongs at global scope, ahead of the first addColumn with this type.
Q_DECLARE_METATYPE(FillMethod)

namespace {

// Photo and layers share this size, so a layer pixel lies on the photo pixel of the same
// coordinates. The rows depend on it too: lines end at 319 and 239, and QRect(280, 200, 40, 40)
// ends exactly at the right and bottom edges.
const QSize PhotoSize(320, 240);

// Bands, a diagonal structure and grain: every fill of it differs with its donor and guidance.
QImage texturedPhoto()
{
    // Pixels depend on x and y alone, so every call returns the same image and a test can compare
    // against a fresh one instead of reloading the file.
    QImage image(PhotoSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Unsigned arithmetic lets the products wrap without undefined behaviour. The
            // remainder of 41 is 0 to 40, so the grain runs from -20 to 20.
            const uint hash = (uint(x) * 73856093u) ^ (uint(y) * 19349663u);
            const int grain = int((hash >> 7) % 41) - 20;
            // Stripes nine steps of x + 2y wide alternate: a sum of 0 to 8 gives 0, 9 to 17 gives
            // 40. The stripe raises red and lowers green, so it changes the hue as well as the
            // brightness.
            const int stripe = ((x + 2 * y) / 9) % 2 ? 40 : 0;
            // With these numbers the bounds are not reached: red stays within 50 to 230, green
            // within 50 to 130 and blue within 70 to 189 (90 + 79 + 20 at the right edge). They
            // matter once a term is enlarged.
            row[x] = qRgb(qBound(0, 70 + 50 * ((y / 31) % 3) + grain + stripe, 255),
                          qBound(0, 110 + grain - stripe, 255), qBound(0, 90 + x / 4 + grain, 255));
        }
    }
    return image;
}

// The textured photo with a darker object of its own grain on it.
QImage objectPhoto()
{
    QImage image = texturedPhoto();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // An ellipse around (165, 115) with half axes 55 and 45, so it covers x 110 to 220 and
            // y 70 to 160. The box QRect(100, 60, 130, 110) in the rows encloses it with about 10
            // pixels to spare; move both together.
            const double dx = (x - 165) / 55.0;
            const double dy = (y - 115) / 45.0;
            if (dx * dx + dy * dy <= 1.0) {
                const QRgb c = image.pixel(x, y);
                // Each channel is scaled from the photo's own pixel, so the grain survives, only
                // weaker. Blue reaches at most 189 / 3 + 60 = 123.
                image.setPixel(x, y, qRgb(qRed(c) / 3, qGreen(c) / 2, qBlue(c) / 3 + 60));
            }
        }
    return image;
}

QString cornersArgument(const QRect &box)
{
    // QRect's right and bottom are the last pixels inside, so QRect(100, 60, 130, 110) becomes
    // "100,60,229,169". The window test drags between the same two corners.
    return QStringLiteral("%1,%2,%3,%4").arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom());
}

// A layer file as the program writes it: opaque words of one colour on transparent black.
QImage layerOf(const QVector<QRect> &rects, const QVector<QRect> &discs, QRgb colour)
{
    // A new QImage holds undefined pixels, hence the fill with 0. QPainter draws without
    // antialiasing unless told otherwise, so no blended edge pixels arise; the mask comparison
    // counts only pixels that equal the colour exactly.
    QImage layer(PhotoSize, QImage::Format_ARGB32);
    layer.fill(0u);
    QPainter painter(&layer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(colour));
    for (const QRect &rect : rects)
        painter.fillRect(rect, QColor::fromRgba(colour));
    for (const QRect &disc : discs)
        painter.drawEllipse(disc);
    return layer;
}

QString lineArgument(const QLine &line)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(line.x1())
        .arg(line.y1())
        .arg(line.x2())
        .arg(line.y2());
}

} // namespace

// Each test runs the command-line filler as a process, repeats the same input through a real
// window and counts the pixels that differ. The inputs travel as files in one temporary directory,
// under names that every row overwrites.
class TestFillParity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowAndCommandLineAgree_data();
    void windowAndCommandLineAgree();
    void objectBoxesAgree_data();
    void objectBoxesAgree();

private:
    // The window's photo after "Erase", as it was when the fill changed nothing.
    void fillInWindow(const QImage &mask, int grow, const QVector<QRect> &donorRects,
                      const QVector<QLine> &lines, FillMethod method, QImage &filled);

    QTemporaryDir dir;
    // Set once in initTestCase; the filler and the window both open this file in
    // windowAndCommandLineAgree.
    QString photoPath;
};

void TestFillParity::initTestCase()
{
    // A failure here makes Qt Test skip all test functions, so none runs without its photo. PNG is
    // lossless, which lets the tests compare results with texturedPhoto() itself.
    QVERIFY(dir.isValid());
    photoPath = dir.filePath(QStringLiteral("photo.png"));
    QVERIFY(texturedPhoto().save(photoPath));
}

void TestFillParity::windowAndCommandLineAgree_data()
{
    QTest::addColumn<QVector<QRect>>("maskRects");
    QTest::addColumn<QVector<QRect>>("maskDiscs");
    QTest::addColumn<QVector<QRect>>("donorRects"); // none: the default donor
    QTest::addColumn<QVector<QLine>>("lines");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<FillMethod>("method");
    QTest::addColumn<int>("grow");

    const QVector<QRect> none;
    // The disc spans x 130 to 170 and y 90 to 130. Both guide lines cross it, near (150, 117) and
    // (156, 110), and the first painted donor rectangle, x 150 to 259 and y 40 to 129, overlaps
    // part of it.
    const QVector<QRect> disc{QRect(130, 90, 41, 41)};
    const QVector<QRect> painted{QRect(150, 40, 110, 90), QRect(20, 170, 60, 50)};
    const QVector<QLine> oneLine{{0, 110, 319, 125}};
    const QVector<QLine> twoLines{{0, 110, 319, 125}, {140, 0, 175, 239}};
    for (const FillMethod method : {FillMethod::Classic, FillMethod::Structure}) {
        const QString name = fillMethodName(method) + QStringLiteral(": ");
        // The return type is spelled out because a plain auto would drop the reference, and
        // QTestData cannot be copied. The row keeps its own copy of the name, so the temporary
        // string may go.
        auto row = [&name](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(name + what));
        };
        row("default donor, no line")
            << none << disc << none << QVector<QLine>() << 0 << method << 0;
        row("default donor, one line") << none << disc << none << oneLine << 0 << method << 0;
        row("default donor, two lines") << none << disc << none << twoLines << 0 << method << 0;
        row("painted donor over the mask, no line")
            << none << disc << painted << QVector<QLine>() << 0 << method << 0;
        row("painted donor over the mask, one line")
            << none << disc << painted << oneLine << 0 << method << 0;
        row("painted donor over the mask, two lines")
            << none << disc << painted << twoLines << 0 << method << 0;
        row("blocks touching their bounds, one line")
            << QVector<QRect>{QRect(60, 50, 30, 12), QRect(200, 150, 24, 40)} << none << none
            << oneLine << 0 << method << 0;
        row("touching the photo's border, two lines")
            << QVector<QRect>{QRect(0, 100, 36, 30), QRect(280, 200, 40, 40)} << none << none
            << twoLines << 0 << method << 0;
        // The one case expected to fail: a strip two pixels high, not grown and with no painted
        // donor, must make the filler exit with 7. Its grown counterpart below brings a donor and
        // must succeed.
        row("two pixels thick: no default donor")
            << QVector<QRect>{QRect(50, 60, 120, 2)} << none << none << oneLine << 7 << method << 0;
        row("grown by 4, default donor, one line")
            << none << disc << none << oneLine << 0 << method << 4;
        row("two pixels thick grown by 3, painted donor")
            << QVector<QRect>{QRect(50, 60, 120, 2)} << none << painted << QVector<QLine>() << 0
            << method << 3;
    }
}

// The result leaves through a reference because QVERIFY returns from the function without a value
// when it fails, which needs a void function. The image then stays null, and the caller checks for
// that.
void TestFillParity::fillInWindow(const QImage &mask, int grow, const QVector<QRect> &donorRects,
                                  const QVector<QLine> &lines, FillMethod method, QImage &filled)
{
    const QString maskPath = dir.filePath(QStringLiteral("window-mask.png"));
    QVERIFY(mask.save(maskPath));
    MainWindow *window = openWindow(photoPath);
    window->fillMethod = method;
    ScribbleArea *area = window->scribbleArea;
    // The handler is registered before the action is triggered, as it has to be waiting when the
    // file dialog opens.
    whenModal(window, [maskPath](QWidget *modal) { acceptFileDialog(modal, maskPath); });
    window->loadMaskAct->trigger();
    // Growing works on the mask just loaded, so it comes after loading. With 0 the action is left
    // out, while the filler is given --grow 0.
    if (grow > 0) {
        window->growSelection = grow;
        window->growSelectionAct->trigger();
    }

    if (!donorRects.isEmpty()) {
        // As the tools do it: the default donor erased, then the donor painted on its layer.
        area->setLayerMode(Layer::Donor);
        area->setSelectionMode(SelectionMode::Deselect);
        // The order is the same for both commands: create it, change the layer, set its rectangle,
        // push it. QUndoStack runs redo() on push and takes ownership, so the layer must be
        // finished by then and nothing is deleted here.
        auto *erase =
            new MaskChangeCommand(area->document(), area->layerMode(), area->selectionMode());
        area->document()->editableLayer(Layer::Donor)->fill(0u);
        erase->setRect(area->document()->donor()->rect());
        area->document()->undoStack()->push(erase);
        area->setSelectionMode(SelectionMode::Select);
        auto *paint =
            new MaskChangeCommand(area->document(), area->layerMode(), area->selectionMode());
        // Uniting with a null rectangle yields the other one, so the first pass needs no special
        // case. The two painted rectangles of the rows give x 20 to 259 and y 40 to 219.
        QRect touched;
        QPainter painter(area->document()->editableLayer(Layer::Donor));
        for (const QRect &rect : donorRects) {
            painter.fillRect(rect, QColor::fromRgba(donorColour));
            touched |= rect;
        }
        painter.end();
        paint->setRect(touched);
        area->document()->undoStack()->push(paint);
        area->setLayerMode(Layer::Mask);
    }
    if (!lines.isEmpty()) {
        area->document()->editableLines() = lines;
        area->document()->undoStack()->push(new LineChangeCommand(area->document(), {}, lines));
    }

    // The guide ramps' colours come from rand(), which a new process starts afresh.
    std::srand(1);
    child<QPushButton>(window, "vantifyBtn")->click();
    // The macro keeps the event loop running while it waits, for up to a minute. The photo is read
    // only after the pending change is gone, and before the window is closed.
    QTRY_VERIFY_WITH_TIMEOUT(!window->pendingImageChange, 60000);
    filled = area->document()->image()->convertToFormat(QImage::Format_RGB32);
    closeWindow(window);
}

void TestFillParity::windowAndCommandLineAgree()
{
    QFETCH(QVector<QRect>, maskRects);
    QFETCH(QVector<QRect>, maskDiscs);
    QFETCH(QVector<QRect>, donorRects);
    QFETCH(QVector<QLine>, lines);
    QFETCH(int, exitCode);
    QFETCH(FillMethod, method);
    QFETCH(int, grow);

    const QImage mask = layerOf(maskRects, maskDiscs, maskColour);
    const QString maskPath = dir.filePath(QStringLiteral("mask.png"));
    const QString outputPath = dir.filePath(QStringLiteral("filled.png"));
    // All rows write to the same name. A result left by an earlier row would break the check that
    // a failed fill writes no file, and could pass for the output of this one.
    QFile::remove(outputPath);
    QVERIFY(mask.save(maskPath));
    QStringList arguments{photoPath,
                          QStringLiteral("--mask"),
                          maskPath,
                          QStringLiteral("-o"),
                          outputPath,
                          QStringLiteral("--quiet"),
                          QStringLiteral("--method"),
                          fillMethodName(method),
                          QStringLiteral("--grow"),
                          QString::number(grow)};
    // Without a painted donor the option is omitted, which leaves the filler to its default donor
    // just as fillInWindow leaves the window's donor layer alone.
    if (!donorRects.isEmpty()) {
        const QString donorPath = dir.filePath(QStringLiteral("donor.png"));
        QVERIFY(layerOf(donorRects, {}, donorColour).save(donorPath));
        arguments << QStringLiteral("--donor") << donorPath;
    }
    for (const QLine &line : lines)
        arguments << QStringLiteral("--line") << lineArgument(line);
    QProcess filler;
    filler.start(QStringLiteral(VANTIFY_FILL_PATH), arguments);
    QVERIFY(filler.waitForFinished(60000));
    QCOMPARE(filler.exitCode(), exitCode);

    QImage window;
    fillInWindow(mask, grow, donorRects, lines, method, window);
    QVERIFY(!window.isNull());
    const QImage photo = texturedPhoto();
    if (exitCode != 0) {
        // Without a donor area the window's fill finds nothing to copy from.
        QCOMPARE(window, photo);
        QVERIFY(!QFile::exists(outputPath));
        return;
    }
    const QImage commandLine = QImage(outputPath).convertToFormat(QImage::Format_RGB32);
    // Guards against agreement by inaction: if neither side filled anything, the count below would
    // be 0 as well.
    QVERIFY(window != photo);
    int differing = 0;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            differing += window.pixel(x, y) != commandLine.pixel(x, y);
    QCOMPARE(differing, 0);
}

void TestFillParity::objectBoxesAgree_data()
{
    QTest::addColumn<QVector<QRect>>("boxes");
    QTest::addColumn<QVector<QRect>>("maskDiscs"); // none: no mask file

    const QRect object(100, 60, 130, 110);
    QTest::newRow("a box around the object") << QVector<QRect>{object} << QVector<QRect>();
    // The second box ends at x 99, short of the object's left edge at 110, so it holds nothing but
    // texture.
    QTest::newRow("and a box over the texture alone")
        << QVector<QRect>{object, QRect(10, 10, 90, 70)} << QVector<QRect>();
    QTest::newRow("added to a mask") << QVector<QRect>{object}
                                     << QVector<QRect>{QRect(20, 150, 40, 40)};
    QTest::newRow("at the photo's corner") << QVector<QRect>{QRect(240, 170, 80, 70)}
                                           << QVector<QRect>();
}

// The window's mask after Load Mask and the boxes dragged with the object tool, against the mask
// that vantify-fill saves for the same boxes.
void TestFillParity::objectBoxesAgree()
{
    QFETCH(QVector<QRect>, boxes);
    QFETCH(QVector<QRect>, maskDiscs);

    const QString objectPath = dir.filePath(QStringLiteral("object.png"));
    const QString maskPath = dir.filePath(QStringLiteral("object-mask.png"));
    const QString savedPath = dir.filePath(QStringLiteral("saved-mask.png"));
    QVERIFY(objectPhoto().save(objectPath));
    QVERIFY(layerOf({}, maskDiscs, maskColour).save(maskPath));
    // The filled photo is written because -o is given, but only the saved mask is compared.
    QStringList arguments{objectPath, QStringLiteral("-o"), dir.filePath(QStringLiteral("o.png")),
                          QStringLiteral("--save-mask"), savedPath, QStringLiteral("--quiet")};
    if (!maskDiscs.isEmpty())
        arguments << QStringLiteral("--mask") << maskPath;
    for (const QRect &box : boxes)
        arguments << QStringLiteral("--box") << cornersArgument(box);
    QProcess filler;
    filler.start(QStringLiteral(VANTIFY_FILL_PATH), arguments);
    QVERIFY(filler.waitForFinished(60000));
    QCOMPARE(filler.exitCode(), 0);

    // The command line's boxes grow as the window's do by default.
    QSettings().setValue(QStringLiteral("Settings/GrowSelection"), ObjectFinder::defaultGrow);
    MainWindow *window = openWindow(objectPath);
    if (!maskDiscs.isEmpty()) {
        whenModal(window, [maskPath](QWidget *modal) { acceptFileDialog(modal, maskPath); });
        window->loadMaskAct->trigger();
    }
    child<QPushButton>(window, "objectBtn")->click();
    // The boxes go in the order of the --box arguments, and each search must end before the next
    // drag starts, so that the selections add up in the same sequence.
    for (const QRect &box : boxes) {
        dragAt(window, box.topLeft(), box.bottomRight());
        QTRY_VERIFY_WITH_TIMEOUT(!window->objectTool->isSearching(), 30000);
    }
    // Taken as a QImage value, since the document goes away with the window.
    const QImage windowMask = *window->scribbleArea->document()->mask();
    closeWindow(window);

    const QImage saved = QImage(savedPath).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(saved.size(), windowMask.size());
    int differing = 0;
    int set = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            const bool inWindow = windowMask.pixel(x, y) == maskColour;
            set += inWindow;
            differing += inWindow != (saved.pixel(x, y) == maskColour);
        }
    // Two empty masks would agree too, so a real selection is demanded: more than 1000 of the
    // photo's 76800 pixels.
    QVERIFY(set > 1000);
    QCOMPARE(differing, 0);
}

QTEST_MAIN(TestFillParity)
#include "test_fill_parity.moc"
