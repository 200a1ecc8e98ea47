// Reading and storing the settings of the main window.

#include "app/mainwindow.h"

#include "app/qualitydlg.h"
#include "app/sliderspinbox.h"
#include "app/windowplace.h"
#include "canvas/scribblearea.h"
#include "mask/maskgrowth.h"
#include "tools/magicwandtool.h"
#include "tools/markertool.h"
#include "tools/objecttool.h"

#include <QLocale>
#include <QSettings>
#include <QSlider>

// A stored tolerance may be any number, or none at all ("nan"); bringing it into the control's
// range before it is truncated keeps the conversion to int defined.
static float clampTolerance(float value)
{
    if (!(value >= 0.0f))
        return 0.0f;
    return qMin(value, 255.0f);
}

void MainWindow::readSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Settings"));
    lastQuality = settings.value(QStringLiteral("DefaultQuality"), 80).toInt();
    markerSizeBox->slider->setValue(settings.value(QStringLiteral("MarkerSize"), 20).toInt());
    // The box reports only changes; a stored size it already shows (its minimum, which is also
    // where anything out of range or unreadable ends) must reach the marker all the same.
    markerTool->setMarkerSize(markerSizeBox->slider->value());
    autoAdjustMarkerSize = settings.value(QStringLiteral("AutoAdjustMarkerSize"), true).toBool();
    localeName = settings.value(QStringLiteral("Locale"), QLocale::system().name()).toString();
    debugMode = settings.value(QStringLiteral("Debug"), false).toBool();
    // A name no method has (a newer version's, or a typing error) gives the classic method.
    fillMethod = FillMethod::Classic;
    fillMethodNamed(settings.value(QStringLiteral("FillMethod")).toString(), fillMethod);
    growSelection =
        qBound(0, settings.value(QStringLiteral("GrowSelection"), 4).toInt(), maxMaskGrowth);
    objectTool->setGrow(growSelection);
    magicWandTool->tolerance =
        clampTolerance(settings.value(QStringLiteral("MagicWandTolerance"), 32).toFloat());
    toleranceBox->slider->setValue(int(magicWandTool->tolerance));
    donorTint = qBound(0, settings.value(QStringLiteral("DonorTint"), 25).toInt(), 100);
    scribbleArea->setDonorOpacity(donorTint / 100.0);
    WindowPlace::restore(this, settings.value(QStringLiteral("WindowGeometry")).toByteArray());
    settings.endGroup();
    qualityDlg->slider->setValue(lastQuality);
}

void MainWindow::writeSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Settings"));
    settings.setValue(QStringLiteral("DefaultQuality"), lastQuality);
    settings.setValue(QStringLiteral("MarkerSize"), markerSizeBox->slider->value());
    settings.setValue(QStringLiteral("AutoAdjustMarkerSize"), autoAdjustMarkerSize);
    settings.setValue(QStringLiteral("MagicWandTolerance"), int(magicWandTool->tolerance));
    settings.setValue(QStringLiteral("Locale"), localeName);
    settings.setValue(QStringLiteral("FillMethod"), fillMethodName(fillMethod));
    settings.setValue(QStringLiteral("GrowSelection"), growSelection);
    settings.setValue(QStringLiteral("DonorTint"), donorTint);
    settings.setValue(QStringLiteral("WindowGeometry"), saveGeometry());
    settings.endGroup();
}
