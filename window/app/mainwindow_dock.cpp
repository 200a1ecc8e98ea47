// The tools dock: tool buttons, one help page per tool, the mode rows, the buttons that clear and
// grow the selection and start the fill, and the choice of the fill method; and the slots that
// switch tools and modes.

#include "app/mainwindow.h"

#include "app/helppages.h"
#include "app/settingsdlg.h"
#include "app/sliderspinbox.h"
#include "canvas/scribblearea.h"
#include "document/document.h"
#include "tools/lassotool.h"
#include "tools/linetool.h"
#include "tools/magicwandtool.h"
#include "tools/markertool.h"
#include "tools/objecttool.h"
#include "tools/polygonallassotool.h"

#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The values are page indexes in toolPages, so they must keep the order in which createToolPages
// adds the pages. The tool slots pass them to setCurrentIndex, and currentToolChanged compares
// against LinePage; a page inserted in only one of the two places would show the wrong help for
// every tool after it.
enum ToolPage { MarkerPage, LassoPage, PolygonPage, MagicWandPage, LinePage, ObjectPage };

// The parent decides the group: auto-exclusive buttons under one parent uncheck each other, so
// every independent choice needs a container widget of its own. A click on the checked button
// leaves it checked, so once a button of a group is checked, one stays so.
QPushButton *checkableButton(const QString &objectName, const QIcon &icon, const QString &text,
                             QWidget *parent)
{
    auto *button = new QPushButton(icon, text, parent);
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    return button;
}

// The dock has a fixed width, so a long text has to wrap; without that, one line would ask for
// more room than the panel can get.
QLabel *helpText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// A help text with a tutorial link that opens in the desktop's browser.
QLabel *linkText(const QString &html, QWidget *parent)
{
    QLabel *label = helpText(html, parent);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // QLabel emits linkActivated only while it does not open external links itself, which is its
    // default. The label is also the context object, so the connection ends with it.
    QObject::connect(label, &QLabel::linkActivated, label,
                     [](const QString &link) { HelpPages::openLink(link); });
    return label;
}

// The layout is a QVBoxLayout by contract: createToolPages and createLinePage cast it back with
// static_cast, which checks nothing at run time. Constructing it with the widget already installs
// it there.
QWidget *page(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    new QVBoxLayout(widget);
    return widget;
}

// The row comes back without a parent; the caller has to hand it to a widget with setLayout or to
// another layout with addLayout, which then owns it. Spacing and margins are zero so that the
// buttons of a group touch.
QHBoxLayout *buttonRow()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

// Builds the panel from the inside out: first the group with the tool row, pages and mode rows,
// then the buttons below it. The document, growSelectionAct, markerSizeBox and toleranceBox must
// exist by now, because the helpers connect to them or place them in layouts.
void MainWindow::createToolsDock()
{
    toolsDock = new QDockWidget(tr("Multi View Vantify"), this);
    // Equal minimum and maximum fix the width at 315 pixels, so only the height of the dock
    // follows the window.
    toolsDock->setMinimumWidth(315);
    toolsDock->setMaximumWidth(315);
    toolsDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    toolsDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget takes the place of the title bar, so the dock's title is not drawn above the
    // panel.
    toolsDock->setTitleBarWidget(new QWidget(toolsDock));

    auto *panel = new QWidget(toolsDock);
    auto *group = new QGroupBox(tr("Tools"), panel);
    QWidget *toolRow = createToolRow(group);
    createToolPages(group);
    createSelectionModePanel(group);
    createLayerModePanel(group);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(toolRow);
    groupLayout->addWidget(toolPages);
    groupLayout->addWidget(selectionModePanel);
    groupLayout->addWidget(layerModePanel);
    // The guide-line tool hides the mode rows; their room stays, so that "Erase" and "Clear
    // Selection" below keep their place for every tool.
    for (QWidget *modeRow : {selectionModePanel, layerModePanel}) {
        // sizePolicy() returns a copy, so the changed policy has to be set again to take effect.
        QSizePolicy policy = modeRow->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        modeRow->setSizePolicy(policy);
    }

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(group);
    panelLayout->addSpacing(10);
    panelLayout->addWidget(createGrowButton(panel));
    panelLayout->addLayout(createActionRow(panel));
    panelLayout->addWidget(createMethodRow(panel));
    // The controls keep their own height at the top of a tall dock instead of being spread out.
    panelLayout->addStretch();

    // Like every shortcut of a widget, it works only while the panel shows, so with an image.
    auto *deleteShortcut = new QShortcut(QKeySequence::Delete, panel);
    // The key goes straight to the document, as a click on "Clear Selection" does, and does not
    // depend on whether that button is enabled.
    connect(deleteShortcut, &QShortcut::activated, document, &Document::clearMask);

    // A window too low for the whole panel scrolls it instead of squeezing its controls.
    panelLayout->setSizeConstraint(QLayout::SetMinimumSize);
    auto *scroller = new QScrollArea(toolsDock);
    scroller->setObjectName(QStringLiteral("toolsScroller"));
    scroller->setWidget(panel);
    // This has to follow setWidget, which turns the automatic background fill on for the widget it
    // is given.
    panel->setAutoFillBackground(false); // the dark theme shows through, as without the scroller
    // The panel follows the size of the viewport down to the minimum that its layout sets. In a
    // taller dock the closing stretch takes the surplus; in a lower one the scrolling begins.
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    toolsDock->setWidget(scroller);
    addDockWidget(Qt::LeftDockWidgetArea, toolsDock);
    // Stays hidden until loadFile has a photo to show. Until then the shortcuts that belong to
    // widgets in the dock do not work either.
    toolsDock->hide();
}

// The row of tool buttons, one per tool.
QWidget *MainWindow::createToolRow(QWidget *group)
{
    auto *toolRow = new QWidget(group);
    QHBoxLayout *toolLayout = buttonRow();
    toolRow->setLayout(toolLayout);
    // One entry describes one button. The member pointer ties it to the slot that switches the
    // tool, so a button finds its page through that slot and not through its place in the row.
    struct ToolButton {
        const char *objectName;
        const char *icon;
        QString toolTip;
        QString statusTip;
        Qt::Key key;
        void (MainWindow::*slot)();
    };
    const ToolButton toolButtons[] = {
        {"markerBtn", "marker", tr("Marker"), tr("Paint over unwanted object"), Qt::Key_M,
         &MainWindow::setMarker},
        {"lassoBtn", "lasso", tr("Lasso"), tr("Creates free-hand selection"), Qt::Key_L,
         &MainWindow::setLasso},
        {"polygonalLassoBtn", "polygon", tr("Polygonal Lasso"), tr("Creates polygonal selection."),
         Qt::Key_P, &MainWindow::setPolygon},
        {"magicWandBtn", "magic-wand", tr("Magic Wand"),
         tr("Allows you to select an area of an image based on its colour."), Qt::Key_W,
         &MainWindow::setMagicWand},
        {"lineBtn", "line", tr("Guide Lines"), tr("Place lines to guide the vantifying process"),
         Qt::Key_G, &MainWindow::setLine},
        {"objectBtn", "object", tr("Object"),
         tr("Selects the object inside a box dragged around it"), Qt::Key_O,
         &MainWindow::setObject},
    };
    for (const ToolButton &tool : toolButtons) {
        QPushButton *button =
            checkableButton(QLatin1String(tool.objectName),
                            resourceIcon(QLatin1String(tool.icon), false), QString(), toolRow);
        // The key appears in the tool tip in the platform's notation: the first entry gives
        // "Marker (M)".
        const QKeySequence key(tool.key);
        button->setToolTip(
            QStringLiteral("%1 (%2)").arg(tool.toolTip, key.toString(QKeySequence::NativeText)));
        button->setAccessibleName(tool.toolTip); // the button shows only an icon
        button->setStatusTip(tool.statusTip);
        // clicked comes from the user or from click(), but not from setChecked. That is why
        // setMarker can check its own button without being called again.
        connect(button, &QPushButton::clicked, this, tool.slot);
        // A shortcut of the row, not of the button: the button's own would take the focus from
        // the canvas and click only after a pause. Like the row, it works only with an image.
        connect(new QShortcut(key, toolRow), &QShortcut::activated, button, &QPushButton::click);
        toolLayout->addWidget(button, 0);
    }
    // Only the marker's button is kept in a member, because loadFile returns to the marker by
    // program and the button must then be checked without a click.
    markerBtn = toolRow->findChild<QPushButton *>(QStringLiteral("markerBtn"));
    markerBtn->setChecked(true);
    return toolRow;
}

// One page per tool, in the order of the tool row.
void MainWindow::createToolPages(QWidget *group)
{
    toolPages = new QStackedWidget(group);
    // The order here must be that of ToolPage. Each create function already makes its page a child
    // of toolPages, so the stack has to exist before this list is built.
    const QList<QWidget *> pages = {createMarkerPage(),    createLassoPage(), createPolygonPage(),
                                    createMagicWandPage(), createLinePage(),  createObjectPage()};
    // A closing stretch keeps every page's controls at the top. (Aligning the layout to the top
    // instead would give word-wrapped help texts only their unwrapped height and cut them off.)
    for (QWidget *widget : pages) {
        static_cast<QVBoxLayout *>(widget->layout())->addStretch();
        toolPages->addWidget(widget);
    }
    // Connected only after the pages are in: adding the first page to an empty stack makes it
    // current and emits currentChanged, and currentToolChanged would then use the mode panels,
    // which createToolsDock creates later.
    connect(toolPages, &QStackedWidget::currentChanged, this, &MainWindow::currentToolChanged);
}

QWidget *MainWindow::createMarkerPage()
{
    QWidget *markerPage = page(toolPages);
    // The size box is created elsewhere; the layout makes it a child of this page, so it shows and
    // hides with the marker tool.
    markerPage->layout()->addWidget(markerSizeBox);
    markerPage->layout()->addWidget(
        helpText(tr("Select the unwanted object by simply painting over it."), markerPage));
    // Both bracket keys belong to the page, so they change the marker size only while the marker's
    // page is the one showing.
    connect(new QShortcut(QKeySequence(Qt::Key_BracketLeft), markerPage), &QShortcut::activated,
            this, &MainWindow::decreaseMarkerSize);
    connect(new QShortcut(QKeySequence(Qt::Key_BracketRight), markerPage), &QShortcut::activated,
            this, &MainWindow::increaseMarkerSize);
    return markerPage;
}

QWidget *MainWindow::createLassoPage()
{
    QWidget *lassoPage = page(toolPages);
    lassoPage->layout()->addWidget(
        helpText(tr("The Lasso Tool is easy to use and understand.\nYou simply drag a freehand "
                    "selection around the object or area you want to select, similar to the way "
                    "you would outline something on a piece of paper with a pencil."),
                 lassoPage));
    return lassoPage;
}

QWidget *MainWindow::createPolygonPage()
{
    QWidget *polygonPage = page(toolPages);
    polygonPage->layout()->addWidget(
        helpText(tr("Polygonal Lasso tool allows to creates polygonal selection."), polygonPage));
    polygonPage->layout()->addWidget(
        helpText(tr("Click the corners one after the other; a click on the first corner, in its "
                    "circle, closes the outline. Escape abandons it."),
                 polygonPage));
    return polygonPage;
}

QWidget *MainWindow::createMagicWandPage()
{
    QWidget *magicWandPage = page(toolPages);
    magicWandPage->layout()->addWidget(
        helpText(tr("The Magic Wand tool automatically selects an area based on color values and "
                    "the tolerance setting."),
                 magicWandPage));
    // Like the marker's size box, this control already exists and becomes a child of the page
    // here.
    magicWandPage->layout()->addWidget(toleranceBox);
    magicWandPage->layout()->addWidget(
        helpText(tr("Tolerance determines the range of colors that will be selected when you click "
                    "on the initial point.\nThe higher the tolerance, the larger the resulting "
                    "selection."),
                 magicWandPage));
    return magicWandPage;
}

QWidget *MainWindow::createLinePage()
{
    QWidget *linePage = page(toolPages);
    auto *lineLayout = static_cast<QVBoxLayout *>(linePage->layout());
    lineLayout->addWidget(helpText(
        tr("The Guide Lines tool is for those complicated images where the object you want "
           "to remove has two different kinds of background."),
        linePage));
    lineLayout->addWidget(linkText(
        tr("<a style=\"color: #307AD3;\" href=\"%1\">Read the tutorial</a>")
            .arg(HelpPages::address(QStringLiteral("vantify-how-to-use-guide-lines.html"))),
        linePage));
    lineLayout->addSpacing(10);
    clearLineBtn =
        new QPushButton(resourceIcon(QStringLiteral("clear"), true), tr("Clear Lines"), linePage);
    clearLineBtn->setObjectName(QStringLiteral("clearLineBtn"));
    clearLineBtn->setEnabled(false);
    connect(clearLineBtn, &QPushButton::clicked, document, &Document::clearLines);
    // The signal's argument becomes the enabled state directly. loadFile disables the button
    // itself, since a newly opened photo starts without lines.
    connect(document, &Document::linesChanged, clearLineBtn, &QPushButton::setEnabled);
    lineLayout->addWidget(clearLineBtn);
    return linePage;
}

QWidget *MainWindow::createObjectPage()
{
    QWidget *objectPage = page(toolPages);
    objectPage->layout()->addWidget(helpText(
        tr("Drag a box around the object you want to remove: the object inside the box is found "
           "and selected. It works best when the object stands out from what surrounds it."),
        objectPage));
    return objectPage;
}

// Select or deselect.
void MainWindow::createSelectionModePanel(QWidget *group)
{
    selectionModePanel = new QWidget(group);
    QHBoxLayout *selectionLayout = buttonRow();
    selectionModePanel->setLayout(selectionLayout);
    // A member, because setSelectMode has to check it when loadFile resets the mode. The deselect
    // button can stay local: it is checked by clicks and unchecked by its exclusive partner.
    selectBtn =
        checkableButton(QStringLiteral("selectBtn"), resourceIcon(QStringLiteral("select"), false),
                        tr("Select"), selectionModePanel);
    auto *deselectBtn = checkableButton(QStringLiteral("deselectBtn"),
                                        resourceIcon(QStringLiteral("deselect"), false),
                                        tr("Deselect"), selectionModePanel);
    // Sets only the look of the button. setChecked emits no clicked signal, so the canvas is not
    // told a mode here; loadFile does that through setSelectMode.
    selectBtn->setChecked(true);
    connect(selectBtn, &QPushButton::clicked, this, &MainWindow::setSelectMode);
    connect(deselectBtn, &QPushButton::clicked, this, &MainWindow::setDeselectMode);
    selectionLayout->addWidget(selectBtn, 1);
    selectionLayout->addWidget(deselectBtn, 1);
}

// Mask or donor, with the donor's help text below.
void MainWindow::createLayerModePanel(QWidget *group)
{
    layerModePanel = new QWidget(group);
    auto *layerLayout = new QVBoxLayout(layerModePanel);
    layerLayout->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout *layerRow = buttonRow();
    // The parent is layerModePanel and not the group box, which keeps this pair apart from Select
    // and Deselect: choosing Donor leaves the selection mode as it is.
    maskBtn = checkableButton(QStringLiteral("maskBtn"), resourceIcon(QStringLiteral("red"), false),
                              tr("Mask"), layerModePanel);
    auto *donorBtn =
        checkableButton(QStringLiteral("donorBtn"), resourceIcon(QStringLiteral("green"), false),
                        tr("Donor"), layerModePanel);
    maskBtn->setChecked(true);
    connect(maskBtn, &QPushButton::clicked, this, &MainWindow::setMaskMode);
    connect(donorBtn, &QPushButton::clicked, this, &MainWindow::setDonorMode);
    layerRow->addWidget(maskBtn, 1);
    layerRow->addWidget(donorBtn, 1);
    layerLayout->addLayout(layerRow);
    layerLayout->addWidget(linkText(
        tr("<p>Donor area allows you to control which pixels are used to fill the selection "
           "area.</p><a style=\"color: #307AD3;\" href=\"%1\">Read the tutorial</a>")
            .arg(HelpPages::address(QStringLiteral("vantify-how-to-change-donor-area.html"))),
        layerModePanel));
}

// Clear the selection, start the fill.
QHBoxLayout *MainWindow::createActionRow(QWidget *panel)
{
    clearBtn =
        new QPushButton(resourceIcon(QStringLiteral("clear"), true), tr("Clear\nSelection"), panel);
    clearBtn->setObjectName(QStringLiteral("clearBtn"));
    clearBtn->setEnabled(false);
    connect(clearBtn, &QPushButton::clicked, document, &Document::clearMask);
    // The mask's state drives this button and "Erase" alike through the same signal, so both are
    // enabled and disabled together.
    connect(document, &Document::maskChanged, clearBtn, &QPushButton::setEnabled);

    vantifyBtn = new QPushButton(resourceIcon(QStringLiteral("vantify"), true), tr("Erase"), panel);
    vantifyBtn->setObjectName(QStringLiteral("vantifyBtn"));
    vantifyBtn->setEnabled(false);
    connect(vantifyBtn, &QPushButton::clicked, this, &MainWindow::vantify);
    connect(document, &Document::maskChanged, vantifyBtn, &QPushButton::setEnabled);

    QHBoxLayout *actionRow = new QHBoxLayout;
    actionRow->addWidget(clearBtn);
    actionRow->addWidget(vantifyBtn);
    return actionRow;
}

// "Grow Selection", above the buttons that clear the selection and start the fill.
QPushButton *MainWindow::createGrowButton(QWidget *panel)
{
    growBtn = new QPushButton(tr("Grow Selection"), panel);
    growBtn->setObjectName(QStringLiteral("growBtn"));
    // The text is read once, here, so growSelectionAct must already exist and have its status tip.
    growBtn->setToolTip(growSelectionAct->statusTip());
    growBtn->setEnabled(false);
    // The button only triggers the action, so button and action share one path; triggering a
    // disabled action does nothing.
    connect(growBtn, &QPushButton::clicked, growSelectionAct, &QAction::trigger);
    // changed is emitted for any altered property of the action and carries no value, so the
    // enabled state is read again each time. Nothing is emitted for the state the action already
    // has, hence the explicit start as disabled above.
    connect(growSelectionAct, &QAction::changed, growBtn,
            [this] { growBtn->setEnabled(growSelectionAct->isEnabled()); });
    return growBtn;
}

// The fill method of "Erase", under it: the two methods side by side, one of them checked. They
// sit in a widget of their own, as the mode rows do: a checked button unchecks the other
// exclusive buttons under its parent.
QWidget *MainWindow::createMethodRow(QWidget *panel)
{
    auto *methodPanel = new QWidget(panel);
    QHBoxLayout *methodRow = buttonRow();
    methodPanel->setLayout(methodRow);
    const auto methodButton = [this, methodPanel, methodRow](const QString &objectName,
                                                             FillMethod method) {
        QPushButton *button =
            checkableButton(objectName, QIcon(), SettingsDlg::methodName(method), methodPanel);
        button->setToolTip(SettingsDlg::methodToolTip(method));
        // method is captured by value because the click comes long after the surrounding lambda
        // has returned and its parameter is gone.
        connect(button, &QPushButton::clicked, this, [this, method] { setFillMethod(method); });
        methodRow->addWidget(button, 1);
        return button;
    };
    textureMethodBtn = methodButton(QStringLiteral("textureMethodBtn"), FillMethod::Classic);
    structureMethodBtn = methodButton(QStringLiteral("structureMethodBtn"), FillMethod::Structure);
    // Checks the button for the method that fillMethod holds at this moment. It has to come after
    // both buttons are created, since setFillMethod dereferences one of them.
    setFillMethod(fillMethod);
    return methodPanel;
}

// Serves both the clicks and calls by program. Checking one button unchecks the other through
// their shared parent, and because setChecked emits no clicked signal, the call does not come back
// here. Every method other than Structure is shown by the texture button.
void MainWindow::setFillMethod(FillMethod method)
{
    fillMethod = method;
    (method == FillMethod::Structure ? structureMethodBtn : textureMethodBtn)->setChecked(true);
}

// The amount is read at each call, so a changed setting counts from the next use. With the default
// of 4, a mask 10 pixels wide and clear of the image's edges becomes 18 wide.
void MainWindow::growMask()
{
    document->growMask(growSelection);
}

// Reached by a click and also from loadFile, which is why it checks its button itself; after a
// click that call changes nothing.
void MainWindow::setMarker()
{
    markerBtn->setChecked(true);
    toolPages->setCurrentIndex(MarkerPage);
    // The canvas gets a plain pointer; the window's unique_ptr keeps owning the tool, as in the
    // other tool slots.
    scribbleArea->setTool(markerTool.get());
}

// Leaves the button alone, as the slots of the other tools below do: the click, or the shortcut
// that performs one, has already checked it. A call by program would have to check the button too.
void MainWindow::setLasso()
{
    toolPages->setCurrentIndex(LassoPage);
    scribbleArea->setTool(lassoTool.get());
}

void MainWindow::setPolygon()
{
    toolPages->setCurrentIndex(PolygonPage);
    scribbleArea->setTool(polygonalLassoTool.get());
}

void MainWindow::setMagicWand()
{
    toolPages->setCurrentIndex(MagicWandPage);
    scribbleArea->setTool(magicWandTool.get());
}

void MainWindow::setLine()
{
    toolPages->setCurrentIndex(LinePage);
    scribbleArea->setTool(lineTool.get());
}

void MainWindow::setObject()
{
    toolPages->setCurrentIndex(ObjectPage);
    scribbleArea->setTool(objectTool.get());
}

// Speaks up only for the fallback, where the selected shape is not what the user asked for. The
// message disappears after five seconds.
void MainWindow::objectFound(bool fellBack)
{
    if (fellBack)
        statusBar()->showMessage(
            tr("No object found in the box: its inscribed ellipse was selected instead."), 5000);
}

void MainWindow::setSelectMode()
{
    selectBtn->setChecked(true);
    scribbleArea->setSelectionMode(SelectionMode::Select);
}

// Expects its button to be checked already by the click, unlike setSelectMode, which loadFile also
// calls.
void MainWindow::setDeselectMode()
{
    scribbleArea->setSelectionMode(SelectionMode::Deselect);
}

// Checks its button for the sake of loadFile, which goes back to the mask layer for each photo it
// opens.
void MainWindow::setMaskMode()
{
    maskBtn->setChecked(true);
    scribbleArea->setLayerMode(Layer::Mask);
}

void MainWindow::setDonorMode()
{
    scribbleArea->setLayerMode(Layer::Donor);
}

// Runs only when the page really changes, so choosing the current tool again does not come here.
// When loadFile returns from the guide lines to the marker, this is what brings the mode rows
// back.
void MainWindow::currentToolChanged(int index)
{
    // The guide lines are neither selected nor deselected, nor on a layer.
    const bool paintsLayers = index != LinePage;
    selectionModePanel->setVisible(paintsLayers);
    layerModePanel->setVisible(paintsLayers);
    scribbleArea->update();
}

void MainWindow::increaseMarkerSize()
{
    // The slider limits the value to its own range, so no check is needed here: 40 becomes 50, and
    // a sum above the maximum stops at the maximum.
    markerSizeBox->slider->setValue(markerSizeBox->slider->value() + 10);
}

void MainWindow::decreaseMarkerSize()
{
    // The same limit holds downwards: 25 becomes 15, and a difference below the slider's minimum
    // stops at that minimum.
    markerSizeBox->slider->setValue(markerSizeBox->slider->value() - 10);
}
