// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/component.h"

#include <QIcon>
#include <QString>

class QWidget;

namespace Typeloom {

// The About panel. The program fills in the fields, then calls
// ShowSplashScreen, which shows the panel with them.
class clsAbout : public Component {
public:
    static constexpr const char *kComponentId = "crvnNotice.clsAbout";

    QWidget *gm_Me_Passer = nullptr;
    QString AuthorCaption;
    QString SupportCaption;
    QString SupportToAddress;
    QString MailToAddress;
    QString MailToSubject;
    QString ProgramCopyWrite;
    // The program's licence, shown on a line of its own below the rights.
    QString ProgramLicense;
    QString TitleName;
    QString Versional;
    QString WebAddress;
    qint16 WebAddressShadowColor = 0;
    qint32 WebAddressForeColor = 0;
    QString YourCompanyName;
    bool OnLoad = false;
    QString SimilarProgramToolTip;
    QString SimilarProgramWebAddress;
    QIcon theSimilarProgramIcon;

    virtual void ShowSplashScreen(qint32 mode, const QIcon &icon) = 0;
};

} // namespace Typeloom
