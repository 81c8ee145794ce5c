// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/clscompany.h"

namespace Typeloom {

struct UpdateInformation;

// The maker's company object. Its addresses and the similar program it points
// to are the maker's own, each of which the settings file can override; the
// version check reads the update information the settings name.
//
// The check never waits on the network: it reads what is already on this
// machine, a local file or the copy of a web address's answer kept from an
// earlier download, and leaves a download from that address running in the
// background, so that the next check sees fresh information.
//
// DayCount and ProgramName are kept as the program sets them; nothing here
// depends on them.
class Company : public clsCompany {
    Q_OBJECT
public:
    QString CompanyWebAddress() const override { return m_webAddress; }
    QString AuthorAddress() const override { return m_authorAddress; }
    QString SupportAddress() const override { return m_supportAddress; }
    // Reads the company's values from the settings file. kind, program and
    // flag say what the caller wants; this company has one set of values for
    // every program. False when the settings file exists but cannot be read,
    // which leaves the maker's own values.
    bool LoadInformation(const QString &kind, const QString &program, bool flag) override;
    QIcon SimilarIcon() const override { return m_similarIcon; }
    QString SimilarWebAddress() const override { return m_similarWebAddress; }
    QString SimilarToolTip() const override { return m_similarToolTip; }
    // Announces a version newer than `version` through the notices, before
    // it returns: UpdatedVersionMMR always, then UpdateVersionAvailable or
    // CheckForUpdate as the information's Notice asks. True when it did.
    bool CheckVersion(const QString &program, qint32 version) override;

private:
    void announce(const UpdateInformation &information);

    QString m_webAddress;
    QString m_authorAddress;
    QString m_supportAddress;
    QString m_similarWebAddress;
    QString m_similarToolTip;
    QIcon m_similarIcon;
};

} // namespace Typeloom
