#include "object/objectfinder.h"

#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <random>

// The object found in a box: scenes of a textured object on a textured background of other
// colours, the box tight or loose; the rim grown and cut to the box; the fallback to the box's
// inscribed ellipse; boxes too small or beyond the photo.
class TestEngineObject : public QObject {
    Q_OBJECT

private slots:
    void findsObjectInScene_data();
    void findsObjectInScene();
    void growsWithinTheBox();
    void fallsBackToInscribedEllipse_data();
    void fallsBackToInscribedEllipse();
    void boxesTooSmallOrOutside_data();
    void boxesTooSmallOrOutside();
    void sameBoxSameObject();
};

namespace {

enum class Shape { Ellipse, Star, Person, Ring };
// Colours: base and spread of the object's and of the background's texture; the background
// takes a second colour below the photo's middle when there is one.
struct Palette {
    QColor object;
    QColor background;
    int spread;
    QColor lowerBackground = QColor();
};

// A shape filling most of rect, as a path.
QPainterPath shapePath(Shape shape, const QRectF &rect)
{
    QPainterPath path;
    switch (shape) {
    case Shape::Ellipse:
        path.addEllipse(rect);
        break;
    case Shape::Ring:
        // An object with a hole that shows the background: found filled.
        path.addEllipse(rect);
        path.addEllipse(rect.adjusted(rect.width() * 0.35, rect.height() * 0.35,
                                      -rect.width() * 0.35, -rect.height() * 0.35));
        break;
    case Shape::Star: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = M_PI * i / 5 - M_PI / 2;
            const double r = i % 2 ? 0.45 : 1.0;
            star << rect.center() + QPointF(std::cos(a) * r * rect.width() / 2,
                                            std::sin(a) * r * rect.height() / 2);
        }
        path.addPolygon(star);
        path.closeSubpath();
        break;
    }
    case Shape::Person: {
        // A head above a body with arms.
        const double w = rect.width();
        const double h = rect.height();
        path.addEllipse(QRectF(rect.left() + w * 0.38, rect.top(), w * 0.24, h * 0.18));
        path.addRoundedRect(QRectF(rect.left() + w * 0.2, rect.top() + h * 0.2, w * 0.6, h * 0.45),
                            w * 0.1, w * 0.1);
        path.addRect(QRectF(rect.left(), rect.top() + h * 0.22, w * 0.16, h * 0.4));
        path.addRect(QRectF(rect.right() - w * 0.16, rect.top() + h * 0.22, w * 0.16, h * 0.4));
        path.addRect(QRectF(rect.left() + w * 0.25, rect.top() + h * 0.6, w * 0.2, h * 0.4));
        path.addRect(QRectF(rect.left() + w * 0.55, rect.top() + h * 0.6, w * 0.2, h * 0.4));
        path.setFillRule(Qt::WindingFill);
        break;
    }
    }
    return path;
}

// The object's pixels: 255 on 0, one byte each.
QImage truthOf(const QSize &size, const QPainterPath &path)
{
    QImage truth(size, QImage::Format_Grayscale8);
    truth.fill(0);
    QPainter painter(&truth);
    painter.fillPath(path, Qt::white);
    return truth;
}

// A texture of a colour: noise of the spread, with soft stripes of half of it.
QRgb textured(const QColor &base, int spread, int x, int y, std::mt19937 &random)
{
    std::uniform_int_distribution<int> noise(-spread, spread);
    const int stripe = int(spread / 2 * std::sin((x + 2 * y) * 0.15));
    auto channel = [&](int c) { return qBound(0, c + stripe + noise(random), 255); };
    return qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
}

QImage scene(const QImage &truth, const Palette &palette)
{
    std::mt19937 random(7);
    QImage photo(truth.size(), QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        const uchar *object = truth.constScanLine(y);
        QRgb *out = reinterpret_cast<QRgb *>(photo.scanLine(y));
        const bool lower = palette.lowerBackground.isValid() && y >= photo.height() / 2;
        const QColor &background = lower ? palette.lowerBackground : palette.background;
        for (int x = 0; x < photo.width(); ++x)
            out[x] = textured(object[x] ? palette.object : background, palette.spread, x, y,
                              random);
    }
    return photo;
}

int countIn(const QImage &truth, const FoundObject &found, bool onObject)
{
    int n = 0;
    for (int y = 0; y < found.mask.rows; ++y)
        for (int x = 0; x < found.mask.cols; ++x)
            n += found.mask.at<uchar>(y, x) &&
                 (truth.constScanLine(found.box.top() + y)[found.box.left() + x] != 0) == onObject;
    return n;
}

int countTruth(const QImage &truth, const QRect &box, bool onObject)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += (truth.constScanLine(y)[x] != 0) == onObject;
    return n;
}

} // namespace

void TestEngineObject::findsObjectInScene_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("object"); // the rectangle the shape fills
    QTest::addColumn<int>("looseness"); // the box's margin around the object, in pixels
    QTest::addColumn<QColor>("objectColour");
    QTest::addColumn<QColor>("backgroundColour");
    QTest::addColumn<int>("spread");
    QTest::addColumn<QColor>("lowerBackground");

    const QSize small(480, 360);
    const QRect middle(140, 80, 200, 200);
    // The textures' noise reaches past half the distance between the colours.
    const QColor red(180, 70, 60), green(90, 140, 80), dark(70, 70, 85), light(170, 160, 140);
    // Orange and blue of about the same luminance: only the hue tells them apart.
    const QColor orange(190, 110, 40), blue(70, 120, 200), none;
    for (const int loose : {0, 40}) {
        const QByteArray box = loose ? ", loose box" : ", tight box";
        QTest::newRow("ellipse, red on green" + box) << int(Shape::Ellipse) << small << middle
                                                     << loose << red << green << 45 << none;
        QTest::newRow("star, dark on light" + box) << int(Shape::Star) << small << middle << loose
                                                   << dark << light << 45 << none;
        QTest::newRow("person, orange on blue" + box)
            << int(Shape::Person) << small << QRect(160, 50, 160, 260) << loose << orange << blue
            << 35 << none;
        QTest::newRow("ring, light on dark" + box) << int(Shape::Ring) << small << middle << loose
                                                   << light << dark << 40 << none;
        // Sky above, ground below: the background's colours have two clusters.
        QTest::newRow("ellipse, red on blue and green" + box)
            << int(Shape::Ellipse) << small << middle << loose << red << blue << 35 << green;
    }
    // Larger than the graph cut's working size: found on the reduced crop, its rim decided at
    // full resolution.
    QTest::newRow("person on 3 MP, reduced") << int(Shape::Person) << QSize(2000, 1500)
                                             << QRect(600, 150, 700, 1200) << 150 << orange
                                             << blue << 35 << none;
    QTest::newRow("star on 3 MP, reduced, tight box")
        << int(Shape::Star) << QSize(2000, 1500) << QRect(400, 200, 1200, 1100) << 0 << dark
        << light << 45 << QColor(150, 120, 90);
}

// At grow 0 the found region covers at least 95 % of the object and at most 3 % of the box's
// background; and it has no hole, also where the object's own hole shows the background.
void TestEngineObject::findsObjectInScene()
{
    QFETCH(int, shape);
    QFETCH(QSize, size);
    QFETCH(QRect, object);
    QFETCH(int, looseness);
    QFETCH(QColor, objectColour);
    QFETCH(QColor, backgroundColour);
    QFETCH(int, spread);
    QFETCH(QColor, lowerBackground);

    const QImage truth = truthOf(size, shapePath(Shape(shape), object));
    const QImage photo = scene(truth, {objectColour, backgroundColour, spread, lowerBackground});
    const QRect box = object.adjusted(-looseness, -looseness, looseness, looseness);
    const FoundObject found = ObjectFinder::find(photo, box, 0);

    QCOMPARE(found.box, box);
    QVERIFY(!found.fellBack);
    QCOMPARE(found.mask.size(), cv::Size(box.width(), box.height()));
    const double covered = countIn(truth, found, true) / double(countTruth(truth, box, true));
    const double spilt = countIn(truth, found, false) / double(countTruth(truth, box, false));
    qInfo("covers %.1f %% of the object and %.1f %% of the box's background", covered * 100,
          spilt * 100);
    QVERIFY2(covered >= 0.95, qPrintable(QString::number(covered)));
    if (Shape(shape) != Shape::Ring)
        QVERIFY2(spilt <= 0.03, qPrintable(QString::number(spilt)));

    // Nothing inside the region is left out: filling its holes changes nothing.
    cv::Mat filled = found.mask.clone();
    cv::Mat framed;
    cv::copyMakeBorder(filled, framed, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::floodFill(framed, cv::Point(0, 0), cv::Scalar(128));
    QCOMPARE(cv::countNonZero(framed == 0), 0);
}

// The grown region is the region found at grow 0 widened by the grow in every direction and
// cut to the box, the box touching the photo's edge too.
void TestEngineObject::growsWithinTheBox()
{
    const QRect object(0, 30, 150, 120);
    const QImage truth = truthOf(QSize(300, 200), shapePath(Shape::Ellipse, object));
    const QImage photo = scene(truth, {QColor(200, 40, 40), QColor(60, 150, 70), 25});
    const QRect box(0, 25, 160, 130);
    const FoundObject tight = ObjectFinder::find(photo, box, 0);
    const FoundObject grown = ObjectFinder::find(photo, box, 4);

    cv::Mat expected;
    cv::dilate(tight.mask, expected, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(9, 9)));
    QCOMPARE(grown.box, box);
    QCOMPARE(cv::countNonZero(grown.mask != expected), 0);
    QVERIFY(cv::countNonZero(grown.mask) > cv::countNonZero(tight.mask));
    // The object reaches the photo's left edge: so does the region.
    QCOMPARE(grown.mask.at<uchar>(65, 0), uchar(255));

    const PixelRegion region = grown.region(photo.size());
    QVERIFY(box.contains(region.bounds()));
    QCOMPARE(region.contains(80, 90), grown.mask.at<uchar>(90 - 25, 80) != 0);
    QCOMPARE(region.contains(box.right(), box.bottom()), grown.mask.at<uchar>(129, 159) != 0);
}

void TestEngineObject::fallsBackToInscribedEllipse_data()
{
    QTest::addColumn<QImage>("photo");
    QTest::addColumn<QRect>("box");

    QImage plain(200, 150, QImage::Format_RGB32);
    plain.fill(qRgb(120, 130, 140));
    QTest::newRow("one colour: nothing in the box") << plain << QRect(50, 40, 81, 61);
    // The box lies inside a large object: the whole box is the object.
    QImage inside = plain;
    QPainter(&inside).fillRect(20, 20, 160, 110, QColor(220, 30, 30));
    QTest::newRow("box inside the object: everything") << inside << QRect(50, 40, 81, 61);
    QTest::newRow("the whole photo, one colour") << plain << plain.rect();
}

// Where the box holds nothing or everything, its inscribed ellipse is taken, not grown.
void TestEngineObject::fallsBackToInscribedEllipse()
{
    QFETCH(QImage, photo);
    QFETCH(QRect, box);

    const FoundObject found = ObjectFinder::find(photo, box, 4);
    QVERIFY(found.fellBack);
    QCOMPARE(found.box, box);
    const cv::Mat &mask = found.mask;
    const int cx = box.width() / 2;
    const int cy = box.height() / 2;
    // The ellipse touches the middle of every side of the box and leaves its corners.
    QCOMPARE(mask.at<uchar>(cy, 0), uchar(255));
    QCOMPARE(mask.at<uchar>(cy, box.width() - 1), uchar(255));
    QCOMPARE(mask.at<uchar>(0, cx), uchar(255));
    QCOMPARE(mask.at<uchar>(box.height() - 1, cx), uchar(255));
    QCOMPARE(mask.at<uchar>(0, 0), uchar(0));
    QCOMPARE(mask.at<uchar>(box.height() - 1, box.width() - 1), uchar(0));
    QCOMPARE(mask.at<uchar>(3, 3), uchar(0));
    const double share = cv::countNonZero(mask) / double(box.width() * box.height());
    QVERIFY2(std::abs(share - M_PI / 4) < 0.02, qPrintable(QString::number(share)));
}

void TestEngineObject::boxesTooSmallOrOutside_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("found"); // null: nothing to look into

    QTest::newRow("a click") << QRect(50, 50, 1, 1) << QRect();
    QTest::newRow("four pixels wide") << QRect(50, 50, 4, 60) << QRect();
    QTest::newRow("four pixels high") << QRect(50, 50, 60, 4) << QRect();
    QTest::newRow("outside the photo") << QRect(300, 50, 60, 60) << QRect();
    QTest::newRow("a sliver inside the photo") << QRect(197, 20, 60, 60) << QRect();
    QTest::newRow("five pixels square") << QRect(50, 50, 5, 5) << QRect(50, 50, 5, 5);
    QTest::newRow("drawn from its bottom right") << QRect(QPoint(120, 90), QPoint(40, 30))
                                                 << QRect(QPoint(40, 30), QPoint(120, 90));
    QTest::newRow("reaching beyond the photo") << QRect(-30, 100, 100, 100)
                                               << QRect(0, 100, 70, 50);
}

void TestEngineObject::boxesTooSmallOrOutside()
{
    QFETCH(QRect, box);
    QFETCH(QRect, found);

    const QImage truth = truthOf(QSize(200, 150), shapePath(Shape::Ellipse, QRect(45, 35, 70, 50)));
    const QImage photo = scene(truth, {QColor(200, 40, 40), QColor(60, 150, 70), 25});
    const FoundObject object = ObjectFinder::find(photo, box, 4);
    QCOMPARE(object.box, found);
    QCOMPARE(object.isEmpty(), found.isNull());
    if (!found.isNull())
        QCOMPARE(object.mask.size(), cv::Size(found.width(), found.height()));
}

// The same box on the same photo finds the same pixels, in any format the photo is held in.
void TestEngineObject::sameBoxSameObject()
{
    const QImage truth = truthOf(QSize(1200, 900), shapePath(Shape::Star, QRect(200, 100, 800, 700)));
    const QImage photo = scene(truth, {QColor(40, 40, 50), QColor(210, 205, 190), 30});
    const QRect box(150, 50, 900, 800);
    const FoundObject first = ObjectFinder::find(photo, box, 4);
    const FoundObject second = ObjectFinder::find(photo, box, 4);
    const FoundObject argb = ObjectFinder::find(photo.convertToFormat(QImage::Format_ARGB32), box, 4);
    QCOMPARE(cv::countNonZero(first.mask != second.mask), 0);
    QCOMPARE(cv::countNonZero(first.mask != argb.mask), 0);
}

QTEST_APPLESS_MAIN(TestEngineObject)
#include "test_engine_object.moc"
