// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/clsabout.h"

#include <QDialog>

class QLabel;

namespace Typeloom {

class LinkButton;

// The About panel: shows the values set on it in a modal dialog.
class AboutPanel : public clsAbout {
public:
    // The panel is modal whatever the mode; it returns once it is closed.
    void ShowSplashScreen(qint32 mode, const QIcon &icon) override;
};

// The dialog of the About panel: the program's name, version and rights, the
// author's and support's mail links, the web address in its colours over its
// shadow, the similar program's link with its picture, and the company line.
// A link without an address is left out, together with its caption.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const clsAbout &values, const QIcon &icon, QWidget *parent = nullptr);

    LinkButton *authorLink() const { return m_author; }
    LinkButton *supportLink() const { return m_support; }
    LinkButton *webLink() const { return m_web; }
    LinkButton *similarLink() const { return m_similar; }

private:
    void showOpenFailure(const QUrl &url);

    LinkButton *m_author = nullptr;
    LinkButton *m_support = nullptr;
    LinkButton *m_web = nullptr;
    LinkButton *m_similar = nullptr;
    QLabel *m_status = nullptr;
};

// A mailto: address with the subject filled in.
QUrl mailUrl(const QString &address, const QString &subject);

} // namespace Typeloom
