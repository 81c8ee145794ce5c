// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/helpcommands.h"

#include "app/clock.h"
#include "components/clsabout.h"
#include "components/clscompany.h"
#include "components/clsrenewer.h"
#include "components/componentfactory.h"
#include "components/programaddresses.h"
#include "core/globals.h"
#include "core/version.h"
#include "core/versionnumber.h"
#include "resources/appicon.h"
#include "window/frmtypeloom.h"
#include "window/messagebox.h"

namespace Typeloom {

using Typeloom::MessageBox;

namespace {
constexpr auto kCompanyInformation = QLatin1StringView("PersonalCompanyInformation");
// Handed to the company object as it always has been; ours keeps it unused.
constexpr qint32 kDayCount = 365;
// The About panel's web address: blue letters over a red shadow, both in
// the 0x00BBGGRR form the panel takes.
constexpr qint16 kWebAddressShadowColor = 255;
constexpr qint32 kWebAddressForeColor = 0xFF0000;
constexpr qint32 kSplashMode = 1;
// The first year of the company line.
constexpr int kFirstCompanyYear = 2004;

QString settingValue(const AddressSetting &setting) {
    return addresses::read(setting, globals::sSettingsFile);
}

// The company's value, asked once to test it and once more to take it; the
// program's own setting when the company has none.
QString companyValueOr(const clsCompany &company, QString (clsCompany::*value)() const,
                       const AddressSetting &fallback) {
    if ((company.*value)().isEmpty())
        return settingValue(fallback);
    return (company.*value)();
}
} // namespace

HelpCommands::HelpCommands(frmTypeloom &form, Typeloom::MessageBox &messageBox, const Clock &clock,
                           QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_messageBox(messageBox)
    , m_clock(clock) {
    for (const int index :
         {frmTypeloom::HelpTextEntry, frmTypeloom::CheckForUpdateEntry, frmTypeloom::AboutEntry})
        connect(m_form.mnuAbouts(index), &Typeloom::MenuItem::clickRaised, this,
                [this, index] { mnuAbouts_Click(index); });
}

QString HelpCommands::simpleHelpText() {
    static const QStringList lines = {
        tr("Simple help:"),  tr("¯¯¯¯¯¯¯¯¯", "overline under the heading, as long as the heading"),
        QString(),           tr("Select font by name or type first few letters of font name"),
        QStringLiteral("-"), tr("Copy font name or char"),
        QStringLiteral("-"), tr("View fonts by type or favorites"),
        QStringLiteral("-"), tr("View font char map"),
        QStringLiteral("-"), tr("Print font char map"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void HelpCommands::mnuAbouts_Click(int index) {
    switch (index) {
    case frmTypeloom::HelpTextEntry:
        m_messageBox.show(&m_form, simpleHelpText(), MessageBox::Buttons::Ok,
                          MessageBox::Icon::Information, tr("Simple help:"));
        break;
    case frmTypeloom::CheckForUpdateEntry:
        RunUpdater();
        break;
    case frmTypeloom::AboutEntry:
        ShowAboutBox(false);
        break;
    default:
        break;
    }
}

void HelpCommands::RunUpdater() {
    // A version record too large to pack leaves the number at 0.
    qint32 versionNumber = programVersionNumber().value_or(0);
    std::unique_ptr<clsRenewer> renewer = ComponentFactory::instance().create<clsRenewer>();
    if (!renewer)
        return;
    renewer->gm_Me_Passer = &m_form;
    renewer->ShowRenewerDialog(
        globals::sExeName.toLower(), settingValue(addresses::kUpdateInformation),
        settingValue(addresses::kWebPage), QString::fromLatin1(version::kProductName),
        globals::sExeName, versionNumber, programIcon());
    const bool updateInProgress = renewer->IsAutoUpdateInProgress();
    renewer.reset();
    // The window closes the usual way, saving what it saves, while the
    // update goes on.
    if (updateInProgress)
        m_form.close();
}

void HelpCommands::ShowAboutBox(bool onLoad) {
    m_form.oCompany = ComponentFactory::instance().create<clsCompany>();
    if (m_form.oCompany) {
        listenTo(*m_form.oCompany);
        m_form.oCompany->ProgramName = globals::sExeName;
        m_form.oCompany->DayCount = kDayCount;
        m_form.oCompany->LoadInformation(QString(kCompanyInformation), globals::sExeName, true);
    }
    std::unique_ptr<clsAbout> about = ComponentFactory::instance().create<clsAbout>();
    if (about) {
        about->gm_Me_Passer = &m_form;
        fillAbout(*about, onLoad);
    }
    m_form.oCompany.reset();
    if (about)
        about->ShowSplashScreen(kSplashMode, programIcon());
}

// The properties in the order the panel has always been given them. Without
// a company object the ones that come from it stay unset, fallbacks included.
void HelpCommands::fillAbout(clsAbout &about, bool onLoad) const {
    const clsCompany *company = m_form.oCompany.get();
    about.AuthorCaption = tr("Author:");
    about.SupportCaption = tr("Support:");
    if (company) {
        about.SupportToAddress =
            companyValueOr(*company, &clsCompany::SupportAddress, addresses::kSupportMail);
        about.MailToAddress =
            companyValueOr(*company, &clsCompany::AuthorAddress, addresses::kAuthorMail);
    }
    about.MailToSubject = globals::sExeName;
    about.ProgramCopyWrite = tr("Copyright © %1").arg(yearsUntilNow(version::kFirstYear));
    about.ProgramLicense = tr("License: %1").arg(QLatin1StringView(version::kLicenseName));
    about.TitleName = globals::sExeName;
    about.Versional = tr("Version: %1").arg(programVersionText());
    if (company)
        about.WebAddress =
            companyValueOr(*company, &clsCompany::CompanyWebAddress, addresses::kWebAddress);
    about.WebAddressShadowColor = kWebAddressShadowColor;
    about.WebAddressForeColor = kWebAddressForeColor;
    about.YourCompanyName = QString::fromLatin1(version::kCompanyName) + QStringLiteral(" © ") +
                            yearsUntilNow(kFirstCompanyYear);
    about.OnLoad = onLoad;
    if (company) {
        about.SimilarProgramToolTip = company->SimilarToolTip();
        about.SimilarProgramWebAddress = company->SimilarWebAddress();
        about.theSimilarProgramIcon = company->SimilarIcon();
    }
}

QString HelpCommands::yearsUntilNow(int firstYear) const {
    return QStringLiteral("%1–%2").arg(firstYear).arg(m_clock.today().year());
}

void HelpCommands::listenTo(clsCompany &company) {
    connect(&company, &clsCompany::CheckForUpdate, this, &HelpCommands::oCompany_CheckForUpdate);
    connect(&company, &clsCompany::UpdatedVersionMMR, this,
            &HelpCommands::oCompany_UpdatedVersionMMR);
    connect(&company, &clsCompany::UpdateVersionAvailable, this,
            &HelpCommands::oCompany_UpdateVersionAvailable);
}

void HelpCommands::oCompany_CheckForUpdate() {
    mnuAbouts_Click(frmTypeloom::CheckForUpdateEntry);
}

void HelpCommands::oCompany_UpdatedVersionMMR(qint16 newMajor, qint16 newMinor,
                                              qint16 newRevision) {
    m_form.mnuAbouts(frmTypeloom::CheckForUpdateEntry)
        ->setCaption(tr("Check For Update (Version [%1.%2.%3] available now)")
                         .arg(newMajor)
                         .arg(newMinor)
                         .arg(newRevision));
}

void HelpCommands::oCompany_UpdateVersionAvailable(qint32 newVersionAvailable) {
    // Line feeds alone, as the message has always had them.
    m_messageBox.show(&m_form,
                      tr("Version: %1\n\nA newer version of the '%2' is available now online")
                          .arg(QString::number(newVersionAvailable), globals::sExeName),
                      MessageBox::Buttons::Ok, MessageBox::Icon::Information,
                      tr("New '%1' version available").arg(globals::sExeName));
}

} // namespace Typeloom
