#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    Startup::registerResources();
    // Lets icons pick their @2x pictures on high-density screens.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quorvane.Vantify"));
    QApplication::setApplicationName(QStringLiteral("Vantify"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));

    QTranslator translator;
    QTranslator qtTranslator;
    Startup::installTranslations(translator, qtTranslator, Startup::configuredLocale());

    // The window deletes itself when it is closed.
    auto *window = new MainWindow;
    app.setStyleSheet(Startup::styleSheet());
    // Maximised, if it was when it was closed.
    window->show();
    if (argc > 1)
        window->loadFile(QString::fromUtf8(argv[1]));
    return app.exec();
}
