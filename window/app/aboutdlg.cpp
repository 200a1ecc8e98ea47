/*
 * Builds the about dialog: a picture beside the title and two link lines, with an OK button
 * beneath. Everything is set up once in the constructor, and the dialog keeps no pointers to its
 * widgets. The two links differ in who handles a click: the label itself for the web address,
 * HelpPages for the support page.
 */
#include "app/aboutdlg.h"

#include "app/helppages.h"
#include "app/website.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// One arg() call fills both %1 places, so the visible text is the address itself.
static QString link(const QString &address)
{
    return QStringLiteral("<a style=\"color: #307AD3;\" href=\"%1\">%1</a>").arg(address);
}

AboutDlg::AboutDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *title = new QLabel(QStringLiteral("<b>Vantify 5.5</b><br>Copyright \u00A9 Quorvane. "
                                            "Free software under the GNU General Public License, "
                                            "version 3 or later (GPL-3.0-or-later)."),
                             this);
    title->setTextFormat(Qt::RichText);

    // Without a product web site there is no address to show; support is the shipped page.
    auto *web = new QLabel(QStringLiteral("Web:&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") +
                               link(Website::address()),
                           this);
    web->setTextFormat(Qt::RichText);
    web->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The label opens the address itself and then emits no linkActivated.
    web->setOpenExternalLinks(true);
    // A hidden label takes no room in the layout, so no gap is left.
    web->setVisible(!Website::address().isEmpty());

    auto *support = new QLabel(QStringLiteral("Support: ") +
                                   link(HelpPages::address(QStringLiteral("support.html"))),
                               this);
    support->setTextFormat(Qt::RichText);
    support->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Needs openExternalLinks left off on this label, its default; otherwise the signal would not
    // arrive.
    connect(support, &QLabel::linkActivated, this,
            [](const QString &address) { HelpPages::openLink(address); });

    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/img/vantify-icon.png")));

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto *left = new QVBoxLayout;
    left->addWidget(picture);
    auto *right = new QVBoxLayout;
    right->addWidget(title);
    right->addWidget(web);
    right->addWidget(support);
    right->addSpacing(50);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    // Holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
