// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/company.h"

#include "components/backgroundwork.h"
#include "components/programaddresses.h"
#include "components/updatedownload.h"
#include "components/updateinformation.h"
#include "core/atomicfile.h"
#include "core/globals.h"
#include "core/inifile.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

namespace Typeloom {

namespace {

// The maker's picture for its other programs: four tiles, as on a shelf of
// programs, drawn so that it needs no file.
QIcon drawnSimilarIcon() {
    constexpr int kSize = 32;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tiles[] = {QColor(0x2b, 0x6c, 0xb0), QColor(0xd9, 0x7a, 0x1f),
                            QColor(0x3a, 0x9a, 0x4f), QColor(0x8a, 0x4b, 0xaf)};
    constexpr int kTile = 13;
    constexpr int kGap = 2;
    for (int i = 0; i < 4; ++i) {
        const QRectF tile(2 + (i % 2) * (kTile + kGap), 2 + (i / 2) * (kTile + kGap), kTile, kTile);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tiles[i]);
        painter.drawRoundedRect(tile, 3, 3);
    }
    return QIcon(pixmap);
}

// The picture the settings name, read through the guarded open: a pipe or a
// device named there would otherwise stall the About panel or fill memory
// before it opens. Anything that is not a readable picture gives the drawn one.
QIcon similarIconFrom(const QString &file) {
    if (file.isEmpty())
        return drawnSimilarIcon();
    const std::optional<QByteArray> bytes = readWholeFile(file);
    QPixmap picture;
    if (!bytes || !picture.loadFromData(*bytes))
        return drawnSimilarIcon();
    return QIcon(picture);
}

} // namespace

bool Company::LoadInformation(const QString &, const QString &, bool) {
    const std::optional<IniDocument> settings = loadIniFile(globals::sSettingsFile);
    const IniDocument &values = settings ? *settings : IniDocument();
    m_webAddress = addresses::valueIn(values, addresses::kCompanyWebAddress);
    m_authorAddress = addresses::valueIn(values, addresses::kCompanyAuthorAddress);
    m_supportAddress = addresses::valueIn(values, addresses::kCompanySupportAddress);
    m_similarWebAddress = addresses::valueIn(values, addresses::kSimilarWebAddress);
    m_similarToolTip = addresses::valueIn(values, addresses::kSimilarToolTip);
    m_similarIcon = similarIconFrom(addresses::valueIn(values, addresses::kSimilarIcon));
    return settings.has_value();
}

bool Company::CheckVersion(const QString &program, qint32 version) {
    const UpdateSource source(
        addresses::read(addresses::kUpdateInformation, globals::sSettingsFile));
    const QString cacheFile = UpdateSource::cacheFile(globals::sStoragePath);
    const UpdateRead stored = readStoredUpdateInformation(source, program, cacheFile);
    // Only for the next check: this one has already made up its mind, so the
    // download, and the network classes it loads, can wait for the window.
    if (source.kind() == UpdateSource::Kind::Remote && !cacheFile.isEmpty())
        backgroundWork::start([url = source.url(), program, cacheFile] {
            UpdateDownload::start(url, program, cacheFile, QCoreApplication::instance());
        });
    if (!stored.information || stored.information->versionNumber <= version)
        return false;
    announce(*stored.information);
    return true;
}

void Company::announce(const UpdateInformation &information) {
    Q_EMIT UpdatedVersionMMR(information.major, information.minor, information.revision);
    switch (information.notice) {
    case UpdateInformation::Notice::Menu:
        break;
    case UpdateInformation::Notice::Message:
        Q_EMIT UpdateVersionAvailable(information.versionNumber);
        break;
    case UpdateInformation::Notice::Updater:
        Q_EMIT CheckForUpdate();
        break;
    }
}

} // namespace Typeloom
