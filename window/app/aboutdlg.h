#ifndef ABOUTDLG_H
#define ABOUTDLG_H

#include <QDialog>

// The about box: name, version, rights, the web site and the support page.
class AboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit AboutDlg(QWidget *parent = nullptr);
};

#endif
