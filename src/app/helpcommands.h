// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

namespace Typeloom {

class Clock;
class clsAbout;
class clsCompany;
class frmTypeloom;

class MessageBox;

// The Help menu and the company object's notices. "&Help" shows the short
// help text, "Check For &Update..." runs the updater, "&About..." the About
// panel. While the window holds a company object, its notices of a newer
// version mark the update entry, show a message or run the updater.
//
// Components that are not installed make their steps do nothing: no dialog,
// no message, and the program goes on.
class HelpCommands : public QObject {
    Q_OBJECT
public:
    // The About panel's rights lines end in the year the clock gives.
    HelpCommands(frmTypeloom &form, Typeloom::MessageBox &messageBox, const Clock &clock,
                 QObject *parent = nullptr);

    // The twelve lines of "&Help", joined by CR LF.
    static QString simpleHelpText();

    void mnuAbouts_Click(int index);
    void RunUpdater();
    void ShowAboutBox(bool onLoad);

    // Hands the company's notices to the handlers below for as long as it lives.
    void listenTo(clsCompany &company);

    void oCompany_CheckForUpdate();
    void oCompany_UpdatedVersionMMR(qint16 newMajor, qint16 newMinor, qint16 newRevision);
    void oCompany_UpdateVersionAvailable(qint32 newVersionAvailable);

private:
    void fillAbout(clsAbout &about, bool onLoad) const;
    QString yearsUntilNow(int firstYear) const;

    frmTypeloom &m_form;
    Typeloom::MessageBox &m_messageBox;
    const Clock &m_clock;
};

} // namespace Typeloom
