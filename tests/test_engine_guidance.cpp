// The guidance image painted from the guide lines.
#include "fill/guidancemap.h"
#include "mask/luma.h"

#include <QtTest>
#include <cstdlib>

class TestEngineGuidance : public QObject {
    Q_OBJECT

private slots:
    void withoutLinesARamp();
    void horizontalLine();
    void tooManyLinesPaintNothing();
    void degenerateLines_data();
    void degenerateLines();
};

void TestEngineGuidance::withoutLinesARamp()
{
    QImage guidance(40, 100, QImage::Format_ARGB32);
    guidance.fill(0x12345678u);
    renderGuidance(guidance, {}, QRect(0, 0, 10, 10));
    int previous = -1;
    for (int y = 0; y < guidance.height(); ++y) {
        const int luma = lumaOf(guidance.pixel(0, y));
        QVERIFY(luma >= previous);
        previous = luma;
        for (int x = 0; x < guidance.width(); ++x) {
            QCOMPARE(guidance.pixel(x, y), guidance.pixel(0, y));
            QCOMPARE(qAlpha(guidance.pixel(x, y)), 255);
        }
    }
    QVERIFY(lumaOf(guidance.pixel(0, 0)) <= 3);
    QVERIFY(lumaOf(guidance.pixel(0, 99)) >= 250);
}

void TestEngineGuidance::horizontalLine()
{
    // Colours take rand() draws blue, green, red, each mod 255; stop 0.0 first.
    std::srand(7);
    const int blue = std::rand() % 255;
    const int green = std::rand() % 255;
    const int red = std::rand() % 255;
    const int blue2 = std::rand() % 255;
    const int green2 = std::rand() % 255;
    const int red2 = std::rand() % 255;
    std::srand(7);

    QImage guidance(120, 80, QImage::Format_ARGB32);
    renderGuidance(guidance, {QLine(0, 10, 100, 10)}, QRect(0, 0, 60, 30));
    for (int y = 0; y < guidance.height(); ++y) {
        for (int x = 0; x < guidance.width(); ++x) {
            QCOMPARE(guidance.pixel(x, y), guidance.pixel(0, y));
            QCOMPARE(qAlpha(guidance.pixel(x, y)), 255);
        }
    }
    // The ramp starts on the line with the first colour and runs across it over 60 pixels.
    const QRgb onLine = guidance.pixel(50, 10);
    QVERIFY(qAbs(qRed(onLine) - red) <= 3);
    QVERIFY(qAbs(qGreen(onLine) - green) <= 3);
    QVERIFY(qAbs(qBlue(onLine) - blue) <= 3);
    // The ramp runs upward from the line; below the line it is reflected, reaching the second
    // colour 60 pixels away.
    for (int d = 1; d <= 10; ++d) {
        const QRgb above = guidance.pixel(0, 10 - d);
        const QRgb below = guidance.pixel(0, 10 + d);
        QVERIFY(qAbs(qRed(above) - qRed(below)) <= 2 && qAbs(qGreen(above) - qGreen(below)) <= 2);
    }
    const QRgb far = guidance.pixel(0, 70);
    QVERIFY(qAbs(qRed(far) - red2) <= 3);
    QVERIFY(qAbs(qGreen(far) - green2) <= 3);
    QVERIFY(qAbs(qBlue(far) - blue2) <= 3);
}

void TestEngineGuidance::tooManyLinesPaintNothing()
{
    QVector<QLine> lines;
    for (int i = 0; i < 256; ++i)
        lines.append(QLine(0, i % 30, 30, 29 - i % 30));
    QImage guidance(30, 30, QImage::Format_ARGB32);
    guidance.fill(0xFFFFFFFFu);
    renderGuidance(guidance, lines, QRect(0, 0, 30, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            QCOMPARE(guidance.pixel(x, y), 0u);
}

void TestEngineGuidance::degenerateLines_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QRect>("donorRect");
    QTest::newRow("ends coincide") << QLine(5, 5, 5, 5) << QRect(0, 0, 20, 20);
    QTest::newRow("no donor area") << QLine(0, 5, 20, 5) << QRect();
}

void TestEngineGuidance::degenerateLines()
{
    QFETCH(QLine, line);
    QFETCH(QRect, donorRect);
    QImage guidance(20, 20, QImage::Format_ARGB32);
    renderGuidance(guidance, {line}, donorRect);
    // Whatever the painting library makes of a gradient without length, it covers the image.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            QCOMPARE(qAlpha(guidance.pixel(x, y)), 255);
}

QTEST_GUILESS_MAIN(TestEngineGuidance)
#include "test_engine_guidance.moc"
