// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/component.h"

#include <QIcon>
#include <QObject>
#include <QString>

namespace Typeloom {

// The maker's company object: its addresses, a similar program to point to,
// and the check for a newer version, which reports through signals raised
// before CheckVersion returns.
class clsCompany : public QObject, public Component {
    Q_OBJECT

public:
    static constexpr const char *kComponentId = "crvnBase.clsCompany";

    qint32 DayCount = 0;
    QString ProgramName;

    virtual QString CompanyWebAddress() const = 0;
    virtual QString AuthorAddress() const = 0;
    virtual QString SupportAddress() const = 0;
    // Afterwards the reads answer for that program.
    virtual bool LoadInformation(const QString &kind, const QString &program, bool flag) = 0;
    virtual QIcon SimilarIcon() const = 0;
    virtual QString SimilarWebAddress() const = 0;
    virtual QString SimilarToolTip() const = 0;
    virtual bool CheckVersion(const QString &program, qint32 version) = 0;

Q_SIGNALS:
    void CheckForUpdate();
    void UpdatedVersionMMR(qint16 NewMajor, qint16 NewMinor, qint16 NewRevision);
    void UpdateVersionAvailable(qint32 NewVersionAvailable);
};

} // namespace Typeloom
