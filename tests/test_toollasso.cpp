#include "document/document.h"
#include "mask/layercolours.h"
#include "test_toolcanvas.h"

#include "tools/lassotool.h"
#include "tools/polygonallassotool.h"

#include <QRandomGenerator>
#include <QUndoStack>

// The free-hand and the polygonal lasso: odd-even fills, one undo step per outline, the close
// zone at several zooms, Escape, deselecting, the donor overlay and the dashed feedback.
class TestToolLasso : public QObject {
    Q_OBJECT

private slots:
    void lassoFillsOddEven_data();
    void lassoFillsOddEven();
    void lassoClickIsOneStep();
    void polygonCloseZone_data();
    void polygonCloseZone();
    void polygonEscapeRecordsNothing();
    void polygonDeselectClearsAndUndoRestores();
    void polygonShowsOutlineAndCloseMarker();
    void outlinesStayInsideTheirBounds_data();
    void outlinesStayInsideTheirBounds();
};

void TestToolLasso::lassoFillsOddEven_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QVector<QPoint>>("path");
    QTest::addColumn<QVector<QPoint>>("filled");
    QTest::addColumn<QVector<QPoint>>("empty");

    // A bow tie: two loops, each enclosed once, meeting at (40, 40).
    const QVector<QPoint> bowTie{{20, 20}, {60, 60}, {60, 20}, {20, 60}};
    // A square traced twice: its inside is enclosed twice and stays empty; the outline is painted.
    const QVector<QPoint> twice{{20, 20}, {60, 20}, {60, 60}, {20, 60},
                                {20, 20}, {60, 20}, {60, 60}, {20, 60}};
    for (const float zoom : {1.0f, 2.0f}) {
        const QByteArray z = " at zoom " + QByteArray::number(double(zoom));
        QTest::newRow("figure eight" + z)
            << zoom << bowTie << QVector<QPoint>{{25, 40}, {55, 40}, {40, 40}, {20, 30}}
            << QVector<QPoint>{{40, 25}, {40, 55}, {10, 40}};
        QTest::newRow("double loop" + z)
            << zoom << twice << QVector<QPoint>{{40, 20}, {60, 40}, {20, 50}}
            << QVector<QPoint>{{40, 40}, {25, 25}, {55, 55}};
    }
}

void TestToolLasso::lassoFillsOddEven()
{
    QFETCH(float, zoom);
    QFETCH(QVector<QPoint>, path);
    QFETCH(QVector<QPoint>, filled);
    QFETCH(QVector<QPoint>, empty);
    ToolCanvas canvas(ToolCanvas::plainPhoto(80, 80), zoom);
    LassoTool lasso(&canvas.area);
    canvas.area.setTool(&lasso);

    canvas.press(path.constFirst());
    QVERIFY(!canvas.area.showsDonor());
    for (int i = 1; i < path.size(); ++i)
        canvas.move(path.at(i));
    QCOMPARE(*canvas.area.document()->mask(),
             ToolCanvas::emptyLayer(QSize(80, 80))); // nothing before release
    canvas.release(path.constLast());
    QVERIFY(canvas.area.showsDonor());

    const QImage &mask = *canvas.area.document()->mask();
    const auto where = [](const QPoint &p) {
        return QByteArray::number(p.x()) + ", " + QByteArray::number(p.y());
    };
    for (const QPoint &p : filled)
        QVERIFY2(mask.pixel(p) == maskColour, where(p).constData());
    for (const QPoint &p : empty)
        QVERIFY2(mask.pixel(p) == 0, where(p).constData());
    QCOMPARE(ToolCanvas::setBounds(mask), QRect(20, 20, 41, 41));
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);

    canvas.area.document()->undoStack()->undo();
    QCOMPARE(mask, ToolCanvas::emptyLayer(QSize(80, 80)));
    QVERIFY(canvas.area.document()->maskRect().isNull());
}

void TestToolLasso::lassoClickIsOneStep()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(40, 30), 1.0f);
    LassoTool lasso(&canvas.area);
    canvas.area.setTool(&lasso);
    canvas.click(QPoint(12, 7));
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
    QCOMPARE(canvas.area.document()->maskRect(), QRect(12, 7, 1, 1));
    QCOMPARE(ToolCanvas::countSet(*canvas.area.document()->mask(), QRect(0, 0, 40, 30)),
             ToolCanvas::countSet(*canvas.area.document()->mask(), QRect(12, 7, 1, 1)));
    canvas.area.document()->undoStack()->undo();
    QVERIFY(canvas.area.document()->maskRect().isNull());
}

void TestToolLasso::polygonCloseZone_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("closes");

    // The zone reaches just under twice the marker's radius: 16 image pixels at zoom 1, 64 at
    // 0.25, 256 at 0.0625 (below the zoom floor of photos that fit at it) and 4 at zoom 4, on
    // both axes.
    QTest::newRow("zoom 1, 15 15") << 1.0f << QPoint(15, 15) << true;
    QTest::newRow("zoom 1, -15 -15") << 1.0f << QPoint(-15, -15) << true;
    QTest::newRow("zoom 1, 16 0") << 1.0f << QPoint(16, 0) << false;
    QTest::newRow("zoom 1, 0 16") << 1.0f << QPoint(0, 16) << false;
    QTest::newRow("zoom 0.25, 60 60") << 0.25f << QPoint(60, 60) << true;
    QTest::newRow("zoom 0.25, 64 0") << 0.25f << QPoint(64, 0) << false;
    QTest::newRow("zoom 0.25, 0 -64") << 0.25f << QPoint(0, -64) << false;
    QTest::newRow("zoom 0.0625, 240 240") << 0.0625f << QPoint(240, 240) << true;
    QTest::newRow("zoom 0.0625, 256 0") << 0.0625f << QPoint(256, 0) << false;
    QTest::newRow("zoom 4, 3 3") << 4.0f << QPoint(3, 3) << true;
    QTest::newRow("zoom 4, 4 0") << 4.0f << QPoint(4, 0) << false;
    QTest::newRow("zoom 4, 0 4") << 4.0f << QPoint(0, 4) << false;
}

void TestToolLasso::polygonCloseZone()
{
    QFETCH(float, zoom);
    QFETCH(QPoint, offset);
    QFETCH(bool, closes);
    // A triangle whose size follows the zoom, so that it looks the same on screen.
    const int u = int(40 / zoom);
    ToolCanvas canvas(ToolCanvas::plainPhoto(5 * u, 5 * u), zoom);
    PolygonalLassoTool polygon(&canvas.area);
    canvas.area.setTool(&polygon);
    const QPoint first(2 * u, 2 * u);

    canvas.click(first);
    QVERIFY(!canvas.area.showsDonor());
    canvas.click(QPoint(4 * u, 2 * u));
    canvas.click(QPoint(4 * u, 4 * u));
    QCOMPARE(canvas.area.document()->undoStack()->count(),
             0); // the clicks' releases record nothing
    canvas.click(first + offset);

    const QImage &mask = *canvas.area.document()->mask();
    const QPoint inside(3 * u + u / 2, 3 * u - u / 4);
    if (closes) {
        QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
        QVERIFY(canvas.area.showsDonor());
        QCOMPARE(mask.pixel(inside), maskColour);
        // The closing click is not a corner: the fill ends at the first vertex.
        QVERIFY(QRect(first, QPoint(4 * u, 4 * u)).contains(ToolCanvas::setBounds(mask)));
        QCOMPARE(mask.pixel(first), maskColour);
    } else {
        QCOMPARE(canvas.area.document()->undoStack()->count(), 0);
        QVERIFY(!canvas.area.showsDonor());
        QCOMPARE(mask, ToolCanvas::emptyLayer(mask.size()));
    }
}

void TestToolLasso::polygonEscapeRecordsNothing()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(80, 60), 1.0f);
    PolygonalLassoTool polygon(&canvas.area);
    canvas.area.setTool(&polygon);

    canvas.click(QPoint(10, 10));
    canvas.click(QPoint(70, 10));
    canvas.move(QPoint(70, 50));
    QVERIFY(!canvas.area.showsDonor());
    QTest::keyClick(&canvas.area, Qt::Key_Escape);
    QVERIFY(canvas.area.showsDonor());
    QCOMPARE(canvas.area.document()->undoStack()->count(), 0);

    // The abandoned corners are gone: the next polygon holds only its own.
    canvas.click(QPoint(40, 30));
    canvas.click(QPoint(60, 30));
    canvas.click(QPoint(60, 50));
    canvas.click(QPoint(40, 30));
    QCOMPARE(canvas.area.document()->undoStack()->count(), 1);
    QVERIFY(QRect(QPoint(40, 30), QPoint(60, 50))
                .contains(ToolCanvas::setBounds(*canvas.area.document()->mask())));
    QCOMPARE(canvas.area.document()->mask()->pixel(55, 35), maskColour);
}

void TestToolLasso::polygonDeselectClearsAndUndoRestores()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(80, 60), 2.0f);
    PolygonalLassoTool polygon(&canvas.area);
    canvas.area.setTool(&polygon);
    canvas.area.setLayerMode(Layer::Donor);
    for (const QPoint &p : {QPoint(10, 10), QPoint(70, 10), QPoint(70, 50), QPoint(10, 50)})
        canvas.click(p);
    QVERIFY(canvas.area.showsDonor()); // painting the donor layer keeps its overlay
    canvas.click(QPoint(10, 10));
    const QImage painted = *canvas.area.document()->donor();
    QCOMPARE(ToolCanvas::countSet(painted, QRect(10, 10, 61, 41)), 61 * 41);

    canvas.area.setSelectionMode(SelectionMode::Deselect);
    for (const QPoint &p : {QPoint(30, 0), QPoint(50, 0), QPoint(50, 59), QPoint(30, 59)})
        canvas.click(p);
    canvas.click(QPoint(30, 0));
    QCOMPARE(ToolCanvas::countSet(*canvas.area.document()->donor(), QRect(30, 0, 21, 60)), 0);
    QCOMPARE(canvas.area.document()->donor()->pixel(29, 20), donorColour);
    QCOMPARE(canvas.area.document()->donor()->pixel(51, 20), donorColour);
    QCOMPARE(canvas.area.document()->undoStack()->count(), 2);

    canvas.area.document()->undoStack()->undo();
    QCOMPARE(*canvas.area.document()->donor(), painted);
}

void TestToolLasso::polygonShowsOutlineAndCloseMarker()
{
    ToolCanvas canvas(ToolCanvas::plainPhoto(100, 80), 1.0f);
    PolygonalLassoTool polygon(&canvas.area);
    canvas.area.setTool(&polygon);

    canvas.click(QPoint(30, 40));
    canvas.move(QPoint(80, 40));
    QImage shot = canvas.area.grab().toImage();
    // The close marker, a white disc, lies on the first corner; the rubber band is dark.
    QVERIFY(qGray(shot.pixel(canvas.at(QPoint(30, 44)))) > 0xc0);
    int dark = 0;
    for (int x = 50; x < 75; ++x)
        dark += qGray(shot.pixel(canvas.at(QPoint(x, 40)))) < 0x60;
    QVERIFY(dark > 5); // dashed, so not every pixel

    canvas.click(QPoint(80, 40));
    canvas.click(QPoint(80, 70));
    canvas.click(QPoint(30, 40));
    // The marker is gone: where it was the canvas looks as a little further down, outside both
    // the polygon and the marker, in the default donor area.
    shot = canvas.area.grab().toImage();
    QCOMPARE(shot.pixel(canvas.at(QPoint(30, 44))), shot.pixel(canvas.at(QPoint(30, 52))));
}

namespace {

// The image pixel of a set layer word outside r, or (-1, -1).
QPoint setOutside(const QImage &layer, const QRect &r)
{
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.pixel(x, y) != 0 && !r.contains(x, y))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

} // namespace

void TestToolLasso::outlinesStayInsideTheirBounds_data()
{
    QTest::addColumn<bool>("polygon");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<quint32>("seed");

    for (const bool polygon : {false, true})
        for (const float zoom : {0.5f, 1.0f, 3.0f})
            for (quint32 seed = 1; seed <= 4; ++seed)
                QTest::newRow(qPrintable(QStringLiteral("%1, zoom %2, seed %3")
                                             .arg(polygon ? "polygon" : "lasso")
                                             .arg(double(zoom))
                                             .arg(seed)))
                    << polygon << zoom << seed;
}

// Random outlines, thin and spiky ones among them, drawn as a user draws them: every pixel an
// outline sets lies inside the recorded bounds, so Undo clears all of them; an outline cleared
// from a full mask is put back whole by Undo.
void TestToolLasso::outlinesStayInsideTheirBounds()
{
    QFETCH(bool, polygon);
    QFETCH(float, zoom);
    QFETCH(quint32, seed);
    const QSize size(90, 70);
    ToolCanvas canvas(ToolCanvas::plainPhoto(size.width(), size.height()), zoom);
    LassoTool lasso(&canvas.area);
    PolygonalLassoTool polygonal(&canvas.area);
    canvas.area.setTool(polygon ? static_cast<AbstractTool *>(&polygonal) : &lasso);
    Document *document = canvas.area.document();
    QImage full(size, QImage::Format_ARGB32);
    full.fill(maskColour);
    QRandomGenerator random(seed);
    // Widget points over the photo: at every zoom each maps to an image pixel.
    const QRect photo = canvas.area.mapRectToWidget(QRect(QPoint(), size));
    auto widgetPoint = [&] {
        return QPoint(photo.left() + random.bounded(photo.width()),
                      photo.top() + random.bounded(photo.height()));
    };
    for (int outline = 0; outline < 12; ++outline) {
        const bool deselect = outline % 3 == 2;
        if (deselect)
            document->setMaskFromImage(full);
        canvas.area.setSelectionMode(deselect ? SelectionMode::Deselect : SelectionMode::Select);
        const QImage before = *document->mask();
        const int corners = random.bounded(2, 7);
        const QPoint first = widgetPoint();
        if (polygon) {
            QTest::mouseClick(&canvas.area, Qt::LeftButton, Qt::NoModifier, first);
            for (int i = 1; i < corners; ++i) {
                // Clear of the close zone, about 16 screen pixels around the first corner.
                QPoint p = widgetPoint();
                while (std::abs(p.x() - first.x()) < 20 && std::abs(p.y() - first.y()) < 20)
                    p = widgetPoint();
                QTest::mouseClick(&canvas.area, Qt::LeftButton, Qt::NoModifier, p);
            }
            QTest::mouseClick(&canvas.area, Qt::LeftButton, Qt::NoModifier, first);
        } else {
            QTest::mousePress(&canvas.area, Qt::LeftButton, Qt::NoModifier, first);
            for (int i = 1; i < corners; ++i)
                QTest::mouseEvent(QTest::MouseMove, &canvas.area, Qt::NoButton, Qt::NoModifier,
                                  widgetPoint());
            QTest::mouseRelease(&canvas.area, Qt::LeftButton, Qt::NoModifier, first);
        }
        const QString which = QStringLiteral("outline %1").arg(outline);
        QVERIFY2(*document->mask() != before, qPrintable(which));
        if (!deselect) {
            const QPoint stray = setOutside(*document->mask(), document->maskRect());
            QVERIFY2(stray == QPoint(-1, -1),
                     qPrintable(QStringLiteral("%1: (%2, %3) outside %4, %5 %6 x %7")
                                    .arg(which)
                                    .arg(stray.x())
                                    .arg(stray.y())
                                    .arg(document->maskRect().x())
                                    .arg(document->maskRect().y())
                                    .arg(document->maskRect().width())
                                    .arg(document->maskRect().height())));
        }
        document->undoStack()->undo();
        QVERIFY2(*document->mask() == before, qPrintable(which));
        if (deselect)
            document->clearMask();
    }
}

QTEST_MAIN(TestToolLasso)
#include "test_toollasso.moc"
