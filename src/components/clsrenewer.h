// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/component.h"

#include <QIcon>
#include <QString>

class QWidget;

namespace Typeloom {

// The updater. ShowRenewerDialog returns when its dialog is finished;
// IsAutoUpdateInProgress then tells whether the program must end so that an
// update can proceed.
class clsRenewer : public Component {
public:
    static constexpr const char *kComponentId = "crvnRenew.clsRenewer";

    QWidget *gm_Me_Passer = nullptr;

    virtual void ShowRenewerDialog(const QString &programIdLowerCase,
                                   const QString &updateInformationAddress,
                                   const QString &webPageAddress, const QString &productName,
                                   const QString &programId, qint32 &versionNumber,
                                   const QIcon &windowIcon) = 0;
    virtual bool IsAutoUpdateInProgress() const = 0;
};

} // namespace Typeloom
