/*
 * Runs the main window and its helpers against a real settings store and checks what is read on
 * construction and written on close. The usual path is to put a value under "Settings/", build a
 * MainWindow, close it and read the key back; roundTrip() holds the last three steps. The store is
 * the state the tests share, so it is emptied before each run of a test. The placing of the first
 * window and the loading of a translation are also tested by calling WindowPlace and Startup
 * directly.
 */
#include "document/document.h"
#include "test_mainwindow_helpers.h"

#include "app/sliderspinbox.h"
#include "app/startup.h"
#include "app/windowplace.h"
#include "tools/magicwandtool.h"
#include "tools/markertool.h"

#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

// Settings are read when the window is built and stored when it is closed.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each data row, not once per test function. A _data slot runs
    // earlier, once, before the init() of its first row.
    void init();
    void firstStartDefaults();
    void storedValuesAreBroughtIntoRange_data();
    void storedValuesAreBroughtIntoRange();
    void storedFillMethodIsKnown_data();
    void storedFillMethodIsKnown();
    void storedMarkerSizeIsTheMarkers_data();
    void storedMarkerSizeIsTheMarkers();
    void debugIsNeverWritten();
    void firstPlace_data();
    void firstPlace();
    void windowKeepsItsPlace_data();
    void windowKeepsItsPlace();
    void unusablePlaceIsNotTaken_data();
    void unusablePlaceIsNotTaken();
    void translationFallback_data();
    void translationFallback();

private:
    // Builds a window on the stored settings, closes it and returns what it stored.
    static QVariant roundTrip(const QString &key);
};

void TestSettings::initTestCase()
{
    // A QSettings built without arguments finds its store by these two names, so they must be set
    // before the first one is created.
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
}

void TestSettings::init()
{
    // Removes the entries of this application's own store, so no row sees values left by the one
    // before.
    QSettings().clear();
}

void TestSettings::firstStartDefaults()
{
    auto *window = new MainWindow;
    QCOMPARE(window->lastQuality, 80);
    QCOMPARE(window->markerSizeBox->slider->value(), 20);
    QVERIFY(window->autoAdjustMarkerSize);
    QCOMPARE(window->localeName, QLocale::system().name());
    QVERIFY(!window->debugMode);
    QCOMPARE(window->magicWandTool->tolerance, 32.0f);
    QCOMPARE(window->toleranceBox->slider->value(), 32);
    QVERIFY(window->fillMethod == FillMethod::Classic);
    QCOMPARE(window->growSelection, 4);
    window->close();

    // No sync() is needed: QSettings objects on the same store within a process see each other's
    // changes at once.
    QSettings settings;
    QCOMPARE(settings.value("Settings/DefaultQuality").toInt(), 80);
    QCOMPARE(settings.value("Settings/MarkerSize").toInt(), 20);
    QCOMPARE(settings.value("Settings/MagicWandTolerance").toInt(), 32);
    QCOMPARE(settings.value("Settings/AutoAdjustMarkerSize").toBool(), true);
    QCOMPARE(settings.value("Settings/Locale").toString(), QLocale::system().name());
    // The method is stored as a word, not as the number of the enum value.
    QCOMPARE(settings.value("Settings/FillMethod").toString(), QStringLiteral("classic"));
    QCOMPARE(settings.value("Settings/GrowSelection").toInt(), 4);
}

void TestSettings::storedValuesAreBroughtIntoRange_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("writtenBack");

    QTest::newRow("marker size above the range") << "MarkerSize"
                                                 << "700" << 500;
    // Text that is no number ends at the lowest size, 1, and not at the default of 20.
    QTest::newRow("marker size not a number") << "MarkerSize"
                                              << "abc" << 1;
    QTest::newRow("marker size negative") << "MarkerSize"
                                          << "-3" << 1;
    // 1e12 does not fit an int, so the limit of 255 has to be applied before the value is
    // converted to one.
    QTest::newRow("tolerance far above int") << "MagicWandTolerance"
                                             << "1e12" << 255;
    // NaN compares false with everything, so a clamp made of plain comparisons can let it through;
    // 0 is expected.
    QTest::newRow("tolerance not a number") << "MagicWandTolerance"
                                            << "nan" << 0;
    QTest::newRow("tolerance negative") << "MagicWandTolerance"
                                        << "-40.5" << 0;
    // The fraction is dropped, not rounded: rounding would give 13.
    QTest::newRow("tolerance fraction") << "MagicWandTolerance"
                                        << "12.9" << 12;
    QTest::newRow("growth above the range") << "GrowSelection"
                                            << "40" << 32;
    QTest::newRow("growth negative") << "GrowSelection"
                                     << "-3" << 0;
}

void TestSettings::storedFillMethodIsKnown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("method");

    QTest::newRow("classic") << "classic"
                             << "classic";
    QTest::newRow("structure") << "structure"
                               << "structure";
    QTest::newRow("a method this version does not know") << "dreamy"
                                                         << "classic";
    // The comparison is case-sensitive, so "Structure" counts as unknown.
    QTest::newRow("another case") << "Structure"
                                  << "classic";
    QTest::newRow("the window's name of the classic method") << "texture"
                                                             << "classic";
}

// The method is written back as read; one this version does not know is the classic one.
void TestSettings::storedFillMethodIsKnown()
{
    QFETCH(QString, stored);
    QFETCH(QString, method);

    QSettings().setValue("Settings/FillMethod", stored);
    QCOMPARE(roundTrip("FillMethod").toString(), method);
}

void TestSettings::storedValuesAreBroughtIntoRange()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(int, writtenBack);

    QSettings().setValue("Settings/" + key, stored);
    QCOMPARE(roundTrip(key).toInt(), writtenBack);
}

void TestSettings::storedMarkerSizeIsTheMarkers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("size");

    QTest::newRow("1") << "1" << 1;
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("negative") << "-5" << 1;
    QTest::newRow("not a number") << "abc" << 1;
    QTest::newRow("24") << "24" << 24;
    QTest::newRow("above the range") << "700" << 500;
}

// Without automatic sizing the marker paints, and its outline shows, what the box shows.
void TestSettings::storedMarkerSizeIsTheMarkers()
{
    QFETCH(QString, stored);
    QFETCH(int, size);

    QSettings().setValue("Settings/MarkerSize", stored);
    // Automatic sizing is on by default, so it is switched off before the window reads its
    // settings.
    QSettings().setValue("Settings/AutoAdjustMarkerSize", false);
    // At 600 x 600 the largest dab, 500 wide, fits whole around the click at (300, 300), so its
    // width is not cut by the edge.
    MainWindow *window = TestWindow::openWindow(TestWindow::writePhoto("plain.png", 600, 600));
    QCOMPARE(window->markerSizeBox->slider->value(), size);
    QCOMPARE(window->markerSizeBox->spinBox->value(), size);
    QCOMPARE(window->markerTool->markerSize, size);

    ScribbleArea *area = window->scribbleArea;
    // The outline's width in screen pixels: adding 0.5 before the cut to int rounds to the
    // nearest, and a tiny marker still gets 1. Size 1 at zoom 0.25 gives int(0.75) = 0, raised to
    // 1.
    const int across = qMax(int(size * area->zoomFactor() + 0.5f), 1);
    // A brush too large for a cursor is outlined on the canvas under a cross.
    if (across > MarkerTool::largestCursor)
        QCOMPARE(area->cursor().shape(), Qt::CrossCursor);
    else
        QCOMPARE(area->cursor().pixmap().width(), across);
    TestWindow::clickAt(window, QPoint(300, 300));
    QRect dab;
    // Grows a rectangle over every painted mask pixel, so its width is the dab's in image pixels,
    // whatever the zoom. With nothing painted it stays null, and the width of 0 fails the
    // comparison.
    for (int y = 0; y < area->document()->mask()->height(); ++y)
        for (int x = 0; x < area->document()->mask()->width(); ++x)
            if (area->document()->mask()->pixel(x, y) != 0)
                dab |= QRect(x, y, 1, 1);
    QCOMPARE(dab.width(), size);
    TestWindow::closeWindow(window);
}

void TestSettings::debugIsNeverWritten()
{
    // A key that was not stored reads as an invalid QVariant.
    QVERIFY(!roundTrip("Debug").isValid());

    // A value already in the store is obeyed, and is still there after the window has closed.
    QSettings().setValue("Settings/Debug", true);
    auto *window = new MainWindow;
    QVERIFY(window->debugMode);
    window->close();
    QCOMPARE(QSettings().value("Settings/Debug").toBool(), true);
}

void TestSettings::firstPlace_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("place");

    // Four fifths of each side, centred: 1600 gives 1280, with (1600 - 1280) / 2 = 160 left of it.
    QTest::newRow("large screen") << QRect(0, 0, 1600, 1000) << QRect(160, 100, 1280, 800);
    // The origin of the available area is added: 1920 + (2560 - 2048) / 2 = 2176 and 40 + (1400 -
    // 1120) / 2 = 180.
    QTest::newRow("screen right of another, below a panel")
        << QRect(1920, 40, 2560, 1400) << QRect(2176, 180, 2048, 1120);
    // Four fifths would be 720 x 560, below the minimum of 800 x 600, so the minimum is taken and
    // centred.
    QTest::newRow("small screen: the minimum size")
        << QRect(0, 0, 900, 700) << QRect(50, 50, 800, 600);
}

void TestSettings::firstPlace()
{
    QFETCH(QRect, available);
    QFETCH(QRect, place);
    QCOMPARE(WindowPlace::firstPlace(available, QSize(800, 600)), place);
}

void TestSettings::windowKeepsItsPlace_data()
{
    QTest::addColumn<bool>("maximised");

    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

void TestSettings::windowKeepsItsPlace()
{
    QFETCH(bool, maximised);
    const QRect place(30, 20, 820, 610);

    auto *window = new MainWindow;
    window->setGeometry(place);
    if (maximised)
        window->showMaximized();
    else
        window->show();
    // The window system applies size and state asynchronously, so they are checked only once the
    // window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->isMaximized(), maximised);
    window->close();

    // This window is never shown, so its state and place can come only from what the first one
    // stored.
    window = new MainWindow;
    QCOMPARE(window->isMaximized(), maximised);
    // The normal geometry is the place a maximised window returns to, so it has to survive in both
    // rows.
    QCOMPARE(window->normalGeometry(), place);
    if (!maximised)
        QCOMPARE(window->geometry(), place);
    window->close();
    // The other settings keep their keys and values beside it.
    QCOMPARE(QSettings().value("Settings/MarkerSize").toInt(), 20);
}

void TestSettings::unusablePlaceIsNotTaken_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("firstPlace");

    // An invalid variant stands for no entry: the test then writes nothing at all.
    QTest::newRow("nothing stored") << QVariant() << true;
    QTest::newRow("not a window's place") << QVariant(QByteArray("garbage")) << true;
    // Saved on a screen that is gone: wherever it lands, it is on a screen there is.
    auto *away = new MainWindow;
    away->setGeometry(QRect(20000, 15000, 820, 610));
    QTest::newRow("off every screen") << QVariant(away->saveGeometry()) << false;
    // It was needed only for its saved geometry, and is deleted without being shown or closed.
    delete away;
}

void TestSettings::unusablePlaceIsNotTaken()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, firstPlace);

    if (stored.isValid())
        QSettings().setValue("Settings/WindowGeometry", stored);
    auto *window = new MainWindow;
    // Checked before show(), because the place is already chosen while the window is built.
    QVERIFY(WindowPlace::onScreen(window->frameGeometry()));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (firstPlace)
        QCOMPARE(window->geometry(), WindowPlace::firstPlace(available, window->minimumSize()));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Checked again, as the window system may move the window and adds its frame when showing it.
    QVERIFY(WindowPlace::onScreen(window->frameGeometry()));
    window->close();
}

// The value to test must be in the store before the call, since the window reads it while being
// built. A key the window did not store and nobody set comes back invalid.
QVariant TestSettings::roundTrip(const QString &key)
{
    auto *window = new MainWindow;
    window->close();
    return QSettings().value("Settings/" + key);
}

void TestSettings::translationFallback_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("English is built in") << "en" << false;
    QTest::newRow("language with a catalogue") << "de" << true;
    QTest::newRow("country falls back to its language") << "de_CH" << true;
    QTest::newRow("no catalogue") << "fi_FI" << false;
}

void TestSettings::translationFallback()
{
    QFETCH(QString, locale);
    QFETCH(bool, loaded);

    // The translator is not installed in the application and is asked directly, so no row changes
    // the language of another.
    QTranslator translator;
    QCOMPARE(Startup::loadTranslation(translator, locale, QStringLiteral(TEST_CATALOGUE_DIR)),
             loaded);
    if (loaded)
        QCOMPARE(translator.translate("MainWindow", "Ready"), QStringLiteral("Bereit"));
}

// The class is declared in a .cpp file, so the moc output has to be included here for its Q_OBJECT
// code to be built.
QTEST_MAIN(TestSettings)
#include "test_settings.moc"
