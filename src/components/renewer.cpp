// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/renewer.h"

#include "components/updatedownload.h"
#include "core/globals.h"
#include "core/versionnumber.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Typeloom {

namespace {
constexpr int kIconSize = 48;
constexpr auto kSettingHint =
    QT_TRANSLATE_NOOP("RenewerDialog", "To look for newer versions, set UpdateInformation in the "
                                       "[Addresses] section of Settings.ini.");
} // namespace

void Renewer::ShowRenewerDialog(const QString &, const QString &updateInformationAddress,
                                const QString &webPageAddress, const QString &productName,
                                const QString &programId, qint32 &versionNumber,
                                const QIcon &windowIcon) {
    RenewerDialog dialog(updateInformationAddress, webPageAddress, productName, programId,
                         versionNumber, windowIcon, gm_Me_Passer);
    dialog.exec();
}

RenewerDialog::RenewerDialog(const QString &updateInformationAddress, const QString &webPageAddress,
                             const QString &productName, const QString &programId,
                             qint32 versionNumber, const QIcon &windowIcon, QWidget *parent,
                             std::chrono::milliseconds deadline)
    : QDialog(parent)
    , m_productName(productName)
    , m_programId(programId)
    , m_webPage(webPageAddress.trimmed())
    , m_versionNumber(versionNumber)
    , m_deadline(deadline) {
    setObjectName(QStringLiteral("RenewerDialog"));
    setWindowTitle(tr("%1 Update").arg(productName));
    setWindowIcon(windowIcon);

    auto *grid = new QGridLayout;
    addRow(grid, tr("Installed version:"), QStringLiteral("lblInstalled"))
        ->setText(versionTextOfNumber(versionNumber));
    m_available = addRow(grid, tr("Available version:"), QStringLiteral("lblAvailable"));
    m_available->setText(tr("unknown"));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setMinimumWidth(360);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    m_webPageButton = buttons->addButton(tr("Open &Web Page"), QDialogButtonBox::ActionRole);
    m_webPageButton->setObjectName(QStringLiteral("cmdWebPage"));
    m_webPageButton->setEnabled(!m_webPage.isEmpty());
    m_webPageButton->setToolTip(m_webPage);
    connect(m_webPageButton, &QPushButton::clicked, this, &RenewerDialog::openWebPage);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgIcon"));
    picture->setPixmap(windowIcon.pixmap(kIconSize, kIconSize));
    picture->setAlignment(Qt::AlignTop);
    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(grid, 1);

    auto *body = new QVBoxLayout(this);
    body->addLayout(top);
    body->addSpacing(8);
    body->addWidget(m_status);
    body->addStretch(1);
    body->addWidget(buttons);

    look(UpdateSource(updateInformationAddress));
}

QLabel *RenewerDialog::addRow(QGridLayout *grid, const QString &caption, const QString &name) {
    const int row = grid->rowCount();
    auto *value = new QLabel(this);
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *label = new QLabel(caption, this);
    label->setBuddy(value);
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    grid->setColumnStretch(1, 1);
    return value;
}

void RenewerDialog::look(const UpdateSource &source) {
    switch (source.kind()) {
    case UpdateSource::Kind::None:
        present({std::nullopt, tr("No address for update information is set, so %1 "
                                  "cannot tell whether a newer version exists. ")
                                       .arg(m_productName) +
                                   tr(kSettingHint)});
        return;
    case UpdateSource::Kind::Remote: {
        m_status->setText(tr("Reading the update information from %1…").arg(source.address()));
        UpdateDownload *download = UpdateDownload::start(
            source.url(), m_programId, UpdateSource::cacheFile(globals::sStoragePath), this,
            UpdateDownload::kTimeout, m_deadline);
        connect(download, &UpdateDownload::finished, this, &RenewerDialog::present);
        return;
    }
    case UpdateSource::Kind::LocalFile:
    case UpdateSource::Kind::Unsupported:
        present(readStoredUpdateInformation(source, m_programId, QString()));
        return;
    }
}

void RenewerDialog::present(const UpdateRead &read) {
    if (!read.information) {
        m_status->setText(read.error);
    } else {
        const UpdateInformation &information = *read.information;
        m_available->setText(information.versionText());
        if (information.versionNumber > m_versionNumber)
            m_status->setText(tr("%1 %2 is available. %1 does not install updates itself: get the "
                                 "new version from its web page or through your system's "
                                 "package manager.")
                                  .arg(m_productName, information.versionText()));
        else
            m_status->setText(tr("You have the newest version of %1.").arg(m_productName));
    }
    fitStatus();
    m_settled = true;
    Q_EMIT settled();
}

// A dialog is sized once, when it is first shown: a status that arrives
// later, longer than the one it replaced, would lose its last lines.
void RenewerDialog::fitStatus() {
    if (!isVisible() || !layout())
        return;
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    if (height() < needed)
        resize(width(), needed);
}

void RenewerDialog::openWebPage() {
    if (!QDesktopServices::openUrl(QUrl::fromUserInput(m_webPage))) {
        m_status->setText(tr("No program on this computer opens %1.").arg(m_webPage));
        fitStatus();
    }
}

} // namespace Typeloom
