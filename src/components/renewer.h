// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/clsrenewer.h"
#include "components/updatedownload.h"
#include "components/updateinformation.h"

#include <QDialog>

#include <chrono>

class QGridLayout;
class QLabel;
class QPushButton;

namespace Typeloom {

// The updater. Its dialog tells whether a newer version exists and offers
// the program's web page. It installs nothing itself: on this system programs
// come from packages or the maker's web page, so the program never has to end
// for an update to proceed.
class Renewer : public clsRenewer {
public:
    void ShowRenewerDialog(const QString &programIdLowerCase,
                           const QString &updateInformationAddress, const QString &webPageAddress,
                           const QString &productName, const QString &programId,
                           qint32 &versionNumber, const QIcon &windowIcon) override;
    bool IsAutoUpdateInProgress() const override { return false; }
};

// The updater's dialog: the installed and the available version, a sentence on
// what that means or why the information could not be read, and a button for
// the program's web page. A web address is read while the dialog shows.
class RenewerDialog : public QDialog {
    Q_OBJECT
public:
    // `deadline` bounds the whole download of a web address.
    RenewerDialog(const QString &updateInformationAddress, const QString &webPageAddress,
                  const QString &productName, const QString &programId, qint32 versionNumber,
                  const QIcon &windowIcon, QWidget *parent = nullptr,
                  std::chrono::milliseconds deadline = UpdateDownload::kDeadline);

    // True once the information has been read or has failed to be.
    bool isSettled() const { return m_settled; }

Q_SIGNALS:
    void settled();

private:
    QLabel *addRow(QGridLayout *grid, const QString &caption, const QString &name);
    void look(const UpdateSource &source);
    void present(const UpdateRead &read);
    void fitStatus();
    void openWebPage();

    QString m_productName;
    QString m_programId;
    QString m_webPage;
    qint32 m_versionNumber = 0;
    QLabel *m_available = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_webPageButton = nullptr;
    bool m_settled = false;
    std::chrono::milliseconds m_deadline;
};

} // namespace Typeloom
