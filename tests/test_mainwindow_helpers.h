#ifndef TEST_MAINWINDOW_HELPERS_H
#define TEST_MAINWINDOW_HELPERS_H

// Helpers for the tests that drive a real MainWindow: a window on a loaded photo, marking with
// the real tools through mouse events, and answering the modal dialogs that the code under test
// runs with exec().

#include "app/mainwindow.h"
#include "canvas/scribblearea.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace TestWindow {

inline QString samplePhoto()
{
    return QStringLiteral(VANTIFY_SOURCE_DIR "/resources/sample.jpg");
}

// Writes a photo of the given size with a colour gradient into the temporary folder.
inline QString writePhoto(const QString &name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    const QString path = QDir::temp().filePath(name);
    image.save(path);
    return path;
}

// A shown, active window; with a photo when one is named.
inline MainWindow *openWindow(const QString &photo = QString())
{
    auto *window = new MainWindow;
    window->resize(1100, 800);
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window did not become active");
    if (!photo.isEmpty())
        window->loadFile(photo);
    return window;
}

// Closes a window that has nothing unsaved and lets it be deleted.
inline void closeWindow(MainWindow *window)
{
    QPointer<MainWindow> guard(window);
    window->setWindowModified(false);
    window->close();
    QTRY_VERIFY(guard.isNull());
}

template <typename T> T *child(MainWindow *window, const char *objectName)
{
    T *widget = window->findChild<T *>(QLatin1String(objectName));
    if (!widget)
        qWarning("no child named %s", objectName);
    return widget;
}

inline QPoint widgetPoint(MainWindow *window, const QPoint &imagePoint)
{
    return window->scribbleArea->mapToWidget(imagePoint);
}

// One press and release of the current tool at an image point.
inline void clickAt(MainWindow *window, const QPoint &imagePoint)
{
    QTest::mouseClick(window->scribbleArea, Qt::LeftButton, Qt::NoModifier,
                      widgetPoint(window, imagePoint));
}

// A left-button drag of the current tool between two image points.
inline void dragAt(MainWindow *window, const QPoint &from, const QPoint &to)
{
    ScribbleArea *area = window->scribbleArea;
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, widgetPoint(window, from));
    QMouseEvent move(QEvent::MouseMove, widgetPoint(window, to), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, widgetPoint(window, to));
}

// Paints one dab of the marker on the mask.
inline void markAt(MainWindow *window, const QPoint &imagePoint)
{
    child<QPushButton>(window, "markerBtn")->click();
    clickAt(window, imagePoint);
}

// Draws one guide line with the guide-line tool and goes back to the marker.
inline void drawLine(MainWindow *window, const QPoint &from, const QPoint &to)
{
    child<QPushButton>(window, "lineBtn")->click();
    dragAt(window, from, to);
    child<QPushButton>(window, "markerBtn")->click();
}

// Runs action on the next modal dialog as soon as it shows. The timer belongs to owner, so that
// an answer that is never needed dies with it.
inline void whenModal(QObject *owner, const std::function<void(QWidget *)> &action)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

// Chooses a file in a file dialog, as typed into its name field, and accepts it; an empty name
// filter keeps the dialog's own.
inline void acceptFileDialog(QWidget *modal, const QString &path,
                             const QString &nameFilter = QString())
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog) {
        qWarning("expected a file dialog, got %s", modal->metaObject()->className());
        return;
    }
    if (!nameFilter.isEmpty())
        dialog->selectNameFilter(nameFilter);
    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
    static_cast<QDialog *>(dialog)->accept();
}

// Clicks the button with this text on a message box.
inline void clickMessageButton(QWidget *modal, const QString &text)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box) {
        qWarning("expected a message box, got %s", modal->metaObject()->className());
        return;
    }
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    qWarning("no button %s", qPrintable(text));
}

} // namespace TestWindow

#endif
