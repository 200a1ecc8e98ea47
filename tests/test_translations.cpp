#include "test_mainwindow_helpers.h"

#include "app/helppages.h"
#include "app/qualitydlg.h"
#include "app/settingsdlg.h"
#include "app/startup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace TestWindow;

namespace {

const QStringList languages = {"de", "es",    "fr", "hu",    "it", "ja",
                               "ko", "nb_NO", "nl", "pt_BR", "ru", "zh"};

// One entry of a catalogue's source.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete" or "vanished" when the entry is not finished
};

QString sourcePath(const QString &language)
{
    return QStringLiteral(VANTIFY_SOURCE_DIR "/resources/translations/vantify_%1.ts").arg(language);
}

QList<Message> readSource(const QString &language)
{
    QList<Message> messages;
    QFile file(sourcePath(language));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = {context, QString(), QString(), QString()};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    return messages;
}

// The links of a rich text as the label shows it: address and colour of every anchor.
QStringList renderedLinks(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                links << format.anchorHref() + QLatin1Char(' ') +
                             format.foreground().color().name();
        }
    }
    links.removeDuplicates();
    return links;
}

QStringList placeholders(const QString &text)
{
    QStringList found;
    auto it = QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

} // namespace

// The twelve catalogues compiled into the program, against their sources, the code's texts and
// the window that shows them.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void catalogueIsCompleteAndCompiled_data();
    void catalogueIsCompleteAndCompiled();
    void keyTextsAreTranslated_data();
    void keyTextsAreTranslated();
    void placeholdersLinksAndLineBreaksSurvive_data();
    void placeholdersLinksAndLineBreaksSurvive();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void sourcesMatchTheCode();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
    void qtDialogsSpeakGerman();
    void fileFiltersSpeakTheLanguage();

private:
    void addLanguageRows();
    // Loads the catalogue of the current row from the resource bundle.
    bool loadCatalogue(QTranslator &translator);
    void verifyLanguageList(const SettingsDlg *dialog);
    // Installs the program's and Qt's catalogues as the program does at start-up.
    void installBoth(const QString &localeName);

    QPointer<MainWindow> window;
    std::unique_ptr<QTranslator> installed;
    std::unique_ptr<QTranslator> installedQt;
};

void TestTranslations::initTestCase()
{
    Startup::registerResources();
    QCoreApplication::setApplicationName(QStringLiteral("Vantify"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
}

void TestTranslations::cleanup()
{
    if (window)
        closeWindow(window);
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    if (installedQt)
        QCoreApplication::removeTranslator(installedQt.get());
    installedQt.reset();
    qApp->setStyleSheet(QString());
}

void TestTranslations::addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

bool TestTranslations::loadCatalogue(QTranslator &translator)
{
    QFETCH(QString, language);
    const QString path = QStringLiteral(":/translations/vantify_%1.qm").arg(language);
    if (!translator.load(path)) {
        qWarning("cannot load %s", qPrintable(path));
        return false;
    }
    return true;
}

void TestTranslations::catalogueIsCompleteAndCompiled_data()
{
    addLanguageRows();
}

// Every entry of the source is finished, and the bundled catalogue gives exactly its translation.
void TestTranslations::catalogueIsCompleteAndCompiled()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(loadCatalogue(translator));
    const QList<Message> messages = readSource(language);
    QVERIFY(!messages.isEmpty());
    QSet<QString> contexts;
    for (const Message &message : messages) {
        const QString where = message.context + QLatin1Char('/') + message.source;
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QLatin1Char(' ') + where));
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(where));
        QCOMPARE(translator.translate(qPrintable(message.context), qPrintable(message.source)),
                 message.translation);
        contexts << message.context;
    }
    QCOMPARE(contexts, QSet<QString>({"HelpPages", "MainWindow", "QualityDlg", "RecentFiles",
                                      "SettingsDlg"}));
}

void TestTranslations::keyTextsAreTranslated_data()
{
    addLanguageRows();
}

// Texts that no language keeps in English.
void TestTranslations::keyTextsAreTranslated()
{
    QTranslator translator;
    QVERIFY(loadCatalogue(translator));
    const QList<QPair<const char *, const char *>> keyTexts = {
        {"MainWindow", "&Open..."},
        {"MainWindow", "Save &As..."},
        {"MainWindow", "U&ndo"},
        {"MainWindow", "&Redo"},
        {"MainWindow", "&Edit"},
        {"MainWindow", "&View"},
        {"MainWindow", "Ready"},
        {"MainWindow", "Tools"},
        {"MainWindow", "Magic Wand"},
        {"MainWindow", "Polygonal Lasso"},
        {"MainWindow", "Clear\nSelection"},
        {"MainWindow", "Erase"},
        {"MainWindow", "Marker Size"},
        {"MainWindow", "The image has been modified.\nDo you want to save your changes?"},
        {"MainWindow", "Cannot read file %1."},
        {"MainWindow", "Save Mask"},
        {"MainWindow", "Load Mask"},
        {"MainWindow", "<a style=\"color: #307AD3;\" href=\"%1\">Read the tutorial</a>"},
        {"QualityDlg", "Quality"},
        {"QualityDlg", "Cancel"},
        {"SettingsDlg", "Preferences"},
        {"SettingsDlg", "Cancel"},
        {"SettingsDlg", "Application Language"},
        {"SettingsDlg", "Auto Adjust Marker Size"},
    };
    for (const auto &text : keyTexts) {
        const QString translated = translator.translate(text.first, text.second);
        QVERIFY2(!translated.trimmed().isEmpty() && translated != QLatin1String(text.second),
                 qPrintable(QStringLiteral("%1/%2").arg(text.first, text.second)));
    }
}

void TestTranslations::placeholdersLinksAndLineBreaksSurvive_data()
{
    addLanguageRows();
}

// Every "%1" is still there to take the file name or the address, every link still leads to
// its page in the link colour, and two-line button texts keep their two lines.
void TestTranslations::placeholdersLinksAndLineBreaksSurvive()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(loadCatalogue(translator));
    const QString address =
        HelpPages::address(QStringLiteral("vantify-how-to-use-guide-lines.html"));
    int links = 0;
    for (const Message &message : readSource(language)) {
        const QString translated =
            translator.translate(qPrintable(message.context), qPrintable(message.source));
        const QString where = message.context + QLatin1Char('/') + message.source;
        QVERIFY2(placeholders(translated) == placeholders(message.source), qPrintable(where));
        QVERIFY2(translated.count(QLatin1Char('\n')) == message.source.count(QLatin1Char('\n')),
                 qPrintable(where));
        if (!message.source.contains(QLatin1String("<a ")))
            continue;
        ++links;
        const QStringList shown = renderedLinks(translated.arg(address));
        QCOMPARE(shown, QStringList(address + QStringLiteral(" #307ad3")));
        QCOMPARE(shown, renderedLinks(message.source.arg(address)));
    }
    QCOMPARE(links, 2);
}

void TestTranslations::verifyLanguageList(const SettingsDlg *dialog)
{
    // Named by Qt, in English, in the order of the catalogues' file names.
    const QList<QLocale::Language> names = {
        QLocale::English,         QLocale::German,  QLocale::Spanish,    QLocale::French,
        QLocale::Hungarian,       QLocale::Italian, QLocale::Japanese,   QLocale::Korean,
        QLocale::NorwegianBokmal, QLocale::Dutch,   QLocale::Portuguese, QLocale::Russian,
        QLocale::Chinese};
    const QStringList codes = {"en", "de",    "es", "fr",    "hu", "it", "ja",
                               "ko", "nb_NO", "nl", "pt_BR", "ru", "zh"};
    const QComboBox *combo = dialog->languageCombo;
    QCOMPARE(combo->count(), 13);
    for (int i = 0; i < combo->count(); ++i) {
        QCOMPARE(combo->itemData(i).toString(), codes.at(i));
        QCOMPARE(combo->itemText(i), QLocale::languageToString(names.at(i)));
    }
}

void TestTranslations::windowSpeaksTheLanguage_data()
{
    addLanguageRows();
}

// The window built under the catalogue and the style sheet: its texts are the catalogue's,
// Preferences lists the thirteen languages by their English names, every menu reaches each of
// its entries by its own key, the menu bar fits the narrowest window and every button of the
// dock shows its whole text.
void TestTranslations::windowSpeaksTheLanguage()
{
    installed = std::make_unique<QTranslator>();
    QVERIFY(loadCatalogue(*installed));
    QCoreApplication::installTranslator(installed.get());
    qApp->setStyleSheet(Startup::styleSheet());
    window = openWindow(samplePhoto());
    QVERIFY(window->toolsDock->isVisible());

    QCOMPARE(window->openAct->text(), installed->translate("MainWindow", "&Open..."));
    QCOMPARE(window->qualityDlg->windowTitle(), installed->translate("QualityDlg", "Quality"));
    QCOMPARE(window->settingsDlg->windowTitle(),
             installed->translate("SettingsDlg", "Preferences"));
    verifyLanguageList(window->settingsDlg);

    // Preferences and the mask entries have no key in English either.
    const QSet<QAction *> withoutKey = {window->settingsAct, window->saveMaskAct,
                                        window->loadMaskAct};
    const auto verifyKeys = [&withoutKey](const QString &menu, const QList<QAction *> &entries) {
        QSet<int> keys;
        for (QAction *entry : entries) {
            if (entry->isSeparator() || withoutKey.contains(entry))
                continue;
            const QKeySequence key = QKeySequence::mnemonic(entry->text());
            QVERIFY2(!key.isEmpty(),
                     qPrintable(menu + QStringLiteral(": no key in ") + entry->text()));
            QVERIFY2(!keys.contains(key[0]),
                     qPrintable(menu + QStringLiteral(": key used twice, ") + entry->text()));
            keys << key[0];
        }
    };
    QMenuBar *menuBar = window->menuBar();
    verifyKeys(QStringLiteral("menu bar"), menuBar->actions());
    for (QAction *title : menuBar->actions()) {
        if (title->menu())
            verifyKeys(title->text(), title->menu()->actions());
    }
    QVERIFY2(menuBar->sizeHint().width() <= window->minimumWidth(),
             qPrintable(QString::number(menuBar->sizeHint().width())));

    // Each tool page shows other buttons (the guide-line page hides the mode rows).
    for (int page = 0; page < window->toolPages->count(); ++page) {
        window->toolPages->setCurrentIndex(page);
        QApplication::processEvents();
        for (QPushButton *button : window->toolsDock->findChildren<QPushButton *>()) {
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 is %2 wide, needs %3")
                                    .arg(button->text())
                                    .arg(button->width())
                                    .arg(button->sizeHint().width())));
        }
    }
}

// The sources hold exactly the code's texts: lupdate over the code changes none of them.
void TestTranslations::sourcesMatchTheCode()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &language : languages)
        QVERIFY(QFile::copy(sourcePath(language),
                            folder.filePath(QFileInfo(sourcePath(language)).fileName())));
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(LUPDATE_EXECUTABLE));
    update.setProcessEnvironment(environment);
    update.start(QStringLiteral(VANTIFY_SOURCE_DIR "/scripts/update-translations.sh"),
                 {folder.path()});
    QVERIFY(update.waitForFinished(120000));
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
             update.readAllStandardError().constData());
    for (const QString &language : languages) {
        QFile committed(sourcePath(language));
        const QString name = QFileInfo(committed).fileName();
        QFile updated(folder.filePath(name));
        QVERIFY(committed.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
        QVERIFY2(committed.readAll() == updated.readAll(),
                 qPrintable(name + QStringLiteral(" is out of date: run "
                                                  "scripts/update-translations.sh")));
    }
}

void TestTranslations::installBoth(const QString &localeName)
{
    installed = std::make_unique<QTranslator>();
    installedQt = std::make_unique<QTranslator>();
    Startup::installTranslations(*installed, *installedQt, localeName);
}

void TestTranslations::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("qtTranslated");

    for (const QString &language : languages) {
        // Qt has no catalogue for Norwegian Bokmål: its texts stay English, and that is no error.
        QTest::newRow(qPrintable(language)) << language << (language != QLatin1String("nb_NO"));
    }
    QTest::newRow("country falls back to its language") << "de_CH" << true;
    QTest::newRow("English") << "en" << false;
    // Qt speaks Finnish, the program does not: Qt's texts stay English with the program's.
    QTest::newRow("language the program lacks") << "fi_FI" << false;
}

// The standard buttons that Qt labels itself speak the interface's language; a language Qt
// does not speak leaves them in English and the program's own texts translated.
void TestTranslations::qtTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, qtTranslated);

    installBoth(language);
    const bool programTranslated =
        language != QLatin1String("en") && !language.startsWith(QLatin1String("fi"));
    QCOMPARE(QCoreApplication::translate("MainWindow", "Ready") != QLatin1String("Ready"),
             programTranslated);
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    QVERIFY2((cancel != QLatin1String("Cancel")) == qtTranslated, qPrintable(cancel));
}

// The texts of the German file dialog (Qt's own, as on desktops without a native one), of its
// standard buttons and of a text field's context menu.
void TestTranslations::qtDialogsSpeakGerman()
{
    installBoth(QStringLiteral("de"));
    QFileDialog dialog(nullptr, QStringLiteral("Bild öffnen"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QCOMPARE(box->button(QDialogButtonBox::Open)->text(), QStringLiteral("&Öffnen"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(dialog.findChild<QToolButton *>(QStringLiteral("backButton"))->toolTip(),
             QStringLiteral("Zurück"));
    QCOMPARE(dialog.findChild<QToolButton *>(QStringLiteral("listModeButton"))->toolTip(),
             QStringLiteral("Liste"));

    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    // The entry's text is followed by a tab and its key.
    QCOMPARE(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0),
             QStringLiteral("&Rückgängig"));
}

// The names of the Open and Save As dialogs' filters are the catalogue's; Save As still selects
// the photo's own format among them.
void TestTranslations::fileFiltersSpeakTheLanguage()
{
    installed = std::make_unique<QTranslator>();
    QVERIFY(Startup::loadTranslation(*installed, QStringLiteral("de")));
    QCoreApplication::installTranslator(installed.get());
    window = openWindow(writePhoto(QStringLiteral("filters.png"), 40, 30));
    QStringList offered;
    QString selected;
    const auto takeFilters = [&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        offered = dialog->nameFilters();
        selected = dialog->selectedNameFilter();
        dialog->reject();
    };
    whenModal(window, takeFilters);
    QVERIFY(QMetaObject::invokeMethod(window, "open"));
    QVERIFY2(offered.value(0).startsWith(QStringLiteral("Alle Bilder (*.jpg *.jpeg ")),
             qPrintable(offered.value(0)));
    whenModal(window, takeFilters);
    QVERIFY(QMetaObject::invokeMethod(window, "saveAs"));
    QVERIFY(offered.contains(QStringLiteral("JPEG-Bilder (*.jpg *.jpeg)")));
    QCOMPARE(selected, QStringLiteral("PNG-Bilder (*.png)"));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
