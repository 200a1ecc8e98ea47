// Help that works without a web site: F1 and every help link of the window open the pages that
// ship with the program, written where the browser can read them, in the interface's language.
#include "test_mainwindow_helpers.h"

#include "app/aboutdlg.h"
#include "app/helppages.h"
#include "app/startup.h"
#include "app/website.h"

#include <QDesktopServices>
#include <QDockWidget>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

using namespace TestWindow;

// Takes the addresses that the program hands to the desktop's browser.
class Browser : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;
};

namespace {

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString titleOf(const QUrl &url)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("<title>(.*)</title>")).match(readAll(url.toLocalFile()));
    return match.captured(1);
}

QStringList linksOf(const QString &html)
{
    QStringList links;
    auto it = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(html);
    while (it.hasNext())
        links << it.next().captured(1);
    return links;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyHelpLinkOpensAShippedPage();
    void pagesLinkToEachOther();
    void pagesSpeakTheLanguage_data();
    void pagesSpeakTheLanguage();

private:
    QPointer<MainWindow> window;
    Browser browser;
};

void TestHelp::initTestCase()
{
    Startup::registerResources();
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QVERIFY2(Website::address().isEmpty(), "the tests expect a build without a web site");
    for (const char *scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &browser, "open");
}

void TestHelp::init()
{
    QSettings().clear();
    browser.opened.clear();
}

void TestHelp::cleanup()
{
    if (window)
        closeWindow(window);
}

// F1, the two tutorial links of the dock and the support link of the about box: each opens its
// page as a file, and no label anywhere names a placeholder host.
void TestHelp::everyHelpLinkOpensAShippedPage()
{
    window = openWindow(samplePhoto());
    QTest::keyClick(window->scribbleArea, Qt::Key_F1);
    QCOMPARE(browser.opened.size(), 1);
    QVERIFY(browser.opened.first().isLocalFile());
    QCOMPARE(titleOf(browser.opened.first()), QStringLiteral("Vantify: How to use Vantify"));

    // The about box is one of the window's children.
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    QMap<QString, QString> expected = {
        {"vantify-how-to-use-guide-lines.html", "Vantify: Guide lines"},
        {"vantify-how-to-change-donor-area.html", "Vantify: The donor area"},
        {"support.html", "Vantify: Support"},
    };
    for (QLabel *label : qAsConst(labels)) {
        QVERIFY2(!label->text().contains(QLatin1String("example.")), qPrintable(label->text()));
        if (!label->isVisibleTo(
                label->parentWidget())) // the about box's web address, without a site
            continue;
        for (const QString &link : linksOf(label->text())) {
            browser.opened.clear();
            emit label->linkActivated(link);
            QCOMPARE(browser.opened.size(), 1);
            const QUrl url = browser.opened.first();
            QVERIFY2(url.isLocalFile(), qPrintable(url.toString()));
            QCOMPARE(titleOf(url), expected.take(url.fileName()));
        }
    }
    QVERIFY2(expected.isEmpty(), qPrintable(expected.keys().join(QLatin1Char(' '))));
    // The rights line names the licence.
    QVERIFY(window->aboutDlg->findChildren<QLabel *>().first()->text().contains(
        QLatin1String("GPL-3.0-or-later")));
}

// The pages' menu leads from each page to every other one, all written beside each other.
void TestHelp::pagesLinkToEachOther()
{
    QVERIFY(HelpPages::open(QStringLiteral("support.html")));
    for (const QString &name : HelpPages::names()) {
        const QString html = readAll(HelpPages::folder() + QLatin1Char('/') + name);
        QCOMPARE(html, HelpPages::html(name));
        QStringList links = linksOf(html);
        links.sort();
        QStringList names = HelpPages::names();
        names.sort();
        QCOMPARE(links, names);
    }
    QCOMPARE(HelpPages::html(QStringLiteral("nothing.html")), QString());
}

void TestHelp::pagesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << "de"
                            << "So benutzen Sie Vantify";
    QTest::newRow("Japanese") << "ja"
                              << "Vantify の使い方";
    QTest::newRow("Russian") << "ru"
                             << "Как пользоваться Vantify";
}

// The page's own texts and the dock's tool texts it repeats, in the interface's language.
void TestHelp::pagesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);

    QTranslator translator;
    QVERIFY(Startup::loadTranslation(translator, language));
    QCoreApplication::installTranslator(&translator);
    const QString html = HelpPages::html(QStringLiteral("tutorials.html"));
    const QString markerHelp = QCoreApplication::translate(
        "MainWindow", "Select the unwanted object by simply painting over it.");
    QCoreApplication::removeTranslator(&translator);

    QVERIFY2(html.contains(QStringLiteral("<h1>%1</h1>").arg(title)), qPrintable(html));
    QVERIFY(markerHelp != QLatin1String("Select the unwanted object by simply painting over it."));
    QVERIFY(html.contains(markerHelp.toHtmlEscaped()));
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
