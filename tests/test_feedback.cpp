// What the window tells while the user works: the zoom in the status bar, the donor area as a
// light tint, "Erase" and "Clear Selection" in one place for every tool, a readable progress
// bar, and the word that a new language shows from the next start.
#include "document/document.h"
#include "test_mainwindow_helpers.h"

#include "app/settingsdlg.h"
#include "app/startup.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>

using namespace TestWindow;

namespace {

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

class TestFeedback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void zoomShowsInTheStatusBar_data();
    void zoomShowsInTheStatusBar();
    void donorTintsThePhoto_data();
    void donorTintsThePhoto();
    void actionRowKeepsItsPlace();
    void progressTextIsReadable();
    void newLanguageIsAnnounced_data();
    void newLanguageIsAnnounced();

private:
    QPointer<MainWindow> window;
};

void TestFeedback::initTestCase()
{
    Startup::registerResources();
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
}

void TestFeedback::init()
{
    QSettings().clear();
}

void TestFeedback::cleanup()
{
    if (window)
        closeWindow(window);
    qApp->setStyleSheet(QString());
}

void TestFeedback::zoomShowsInTheStatusBar_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");

    QTest::newRow("normal view") << "normalSize"
                                 << "100 %";
    QTest::newRow("zoom in") << "zoomIn"
                             << "112 %";
    QTest::newRow("zoom out") << "zoomOut"
                              << "88 %";
    QTest::newRow("wheel") << "wheel"
                           << "112 %";
}

// The label follows every change of the zoom, whatever makes it.
void TestFeedback::zoomShowsInTheStatusBar()
{
    QFETCH(QString, command);
    QFETCH(QString, shown);

    window = openWindow();
    auto *label = window->statusBar()->findChild<QLabel *>(QStringLiteral("zoomLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), QString());

    window->loadFile(writePhoto(QStringLiteral("zoom.png"), 3000, 1500));
    ScribbleArea *area = window->scribbleArea;
    // Opening fits the photo.
    QCOMPARE(label->text(), QStringLiteral("%1 %").arg(qRound(area->zoomFactor() * 100)));
    area->setZoomFactor(1.0f);
    if (command == QLatin1String("wheel")) {
        const QPoint pointer = area->visibleRegion().boundingRect().center();
        QWheelEvent wheel(pointer, area->mapToGlobal(pointer), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &wheel);
    } else {
        if (command == QLatin1String("normalSize"))
            area->setZoomFactor(0.5f);
        QVERIFY(QMetaObject::invokeMethod(window, qPrintable(command)));
    }
    QCOMPARE(label->text(), shown);
    QVERIFY(label->isVisible());
}

void TestFeedback::donorTintsThePhoto_data()
{
    QTest::addColumn<int>("tint");
    QTest::newRow("default") << -1;
    QTest::newRow("none") << 0;
    QTest::newRow("strong") << 60;
}

// A grey photo with a mask: the default donor around it shows as a tint of the chosen strength
// (a quarter at first, 60 % was the old full green), the mask as strongly as ever.
void TestFeedback::donorTintsThePhoto()
{
    QFETCH(int, tint);

    QImage grey(200, 200, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    const QString photo = QDir::temp().filePath(QStringLiteral("grey.png"));
    QVERIFY(grey.save(photo));
    if (tint >= 0)
        QSettings().setValue(QStringLiteral("Settings/DonorTint"), tint);
    window = openWindow(photo);
    ScribbleArea *area = window->scribbleArea;
    area->setZoomFactor(1.0f);
    markAt(window, QPoint(100, 100));
    const Document *document = area->document();
    QVERIFY(!document->donorRect().isEmpty());

    const QImage shown = area->grab().toImage();
    const QPoint donorPixel = document->donorRect().topLeft() + QPoint(1, 1);
    QCOMPARE(document->donor()->pixel(donorPixel), 0xFF00FF00u);
    const QColor donor = shown.pixelColor(area->mapToWidget(donorPixel));
    const double opacity = (tint < 0 ? 25 : tint) / 100.0;
    QVERIFY2(qAbs(donor.green() - (128 + opacity * (255 - 128))) <= 3, qPrintable(donor.name()));
    QVERIFY2(qAbs(donor.red() - 128 * (1 - opacity)) <= 3, qPrintable(donor.name()));
    const QColor mask = shown.pixelColor(area->mapToWidget(QPoint(100, 100)));
    QVERIFY2(qAbs(mask.red() - (128 + 0.6 * (255 - 128))) <= 3, qPrintable(mask.name()));

    // Preferences sets it, and the next start keeps it.
    whenModal(window, [](QWidget *modal) {
        auto *dialog = qobject_cast<SettingsDlg *>(modal);
        QVERIFY(dialog);
        dialog->donorTintBox->setValue(40);
        dialog->accept();
    });
    QVERIFY(QMetaObject::invokeMethod(window, "settings"));
    const QColor changed = area->grab().toImage().pixelColor(area->mapToWidget(donorPixel));
    QVERIFY2(qAbs(changed.green() - (128 + 0.4 * (255 - 128))) <= 3, qPrintable(changed.name()));
    closeWindow(window);
    QCOMPARE(QSettings().value(QStringLiteral("Settings/DonorTint")).toInt(), 40);
}

// The tool pages differ in height, and the guide-line tool hides the mode rows: the buttons
// below stay where they are, in the style of the program.
void TestFeedback::actionRowKeepsItsPlace()
{
    qApp->setStyleSheet(Startup::styleSheet());
    window = openWindow(samplePhoto());
    QList<QPoint> places;
    for (int page = 0; page < window->toolPages->count(); ++page) {
        window->toolPages->setCurrentIndex(page);
        QApplication::processEvents();
        for (QPushButton *button : {window->vantifyBtn, window->clearBtn}) {
            QVERIFY(button->isVisible());
            const QPoint place = button->mapTo(window, QPoint());
            if (places.size() < 2)
                places << place;
            else
                QCOMPARE(place, places.at(button == window->vantifyBtn ? 0 : 1));
        }
    }
}

// The percentage is white; the chunk it is written over must let it be read, as the groove does.
void TestFeedback::progressTextIsReadable()
{
    qApp->setStyleSheet(Startup::styleSheet());
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(100);
    bar.resize(300, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QImage full = bar.grab().toImage();
    const QColor chunk = full.pixelColor(20, full.height() / 2);
    QVERIFY2(contrast(chunk, Qt::white) >= 4.5, qPrintable(chunk.name()));
    QVERIFY(contrast(QColor(0x2B, 0x2B, 0x2B), Qt::white) >= 4.5);
}

void TestFeedback::newLanguageIsAnnounced_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("said");

    QTest::newRow("same language: nothing") << "de"
                                            << "de" << QString();
    QTest::newRow("German, said in German")
        << "en"
        << "de"
        << "Die neue Sprache gilt ab dem nächsten Start von Vantify.";
    QTest::newRow("English, said in English")
        << "zh"
        << "en"
        << "The new language is used from the next start of Vantify.";
}

// The language takes effect at the next start, and the window says so in the language chosen.
void TestFeedback::newLanguageIsAnnounced()
{
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    QFETCH(QString, said);

    QSettings().setValue(QStringLiteral("Settings/Locale"), stored);
    window = openWindow();
    QString message;
    whenModal(window, [&](QWidget *modal) {
        auto *dialog = qobject_cast<SettingsDlg *>(modal);
        QVERIFY(dialog);
        QVERIFY(dialog->selectLocale(chosen));
        dialog->accept();
        whenModal(window, [&message](QWidget *box) {
            message = qobject_cast<QMessageBox *>(box)->text();
            static_cast<QDialog *>(box)->accept();
        });
    });
    QVERIFY(QMetaObject::invokeMethod(window, "settings"));
    QCOMPARE(message, said);
    QCOMPARE(window->localeName, chosen);
}

QTEST_MAIN(TestFeedback)
#include "test_feedback.moc"
