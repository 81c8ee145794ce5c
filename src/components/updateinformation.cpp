// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/updateinformation.h"

#include "core/atomicfile.h"
#include "core/inidocument.h"
#include "core/paths.h"
#include "core/versionnumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <limits>

namespace Typeloom {

namespace {

constexpr auto kVersionKey = QLatin1StringView("Version");
constexpr auto kNoticeKey = QLatin1StringView("Notice");
constexpr auto kCacheFileName = QLatin1StringView("UpdateInformation.ini");

std::optional<UpdateInformation::Notice> noticeNamed(const QString &name) {
    using Notice = UpdateInformation::Notice;
    static const QList<std::pair<QString, Notice>> names = {
        {QStringLiteral("menu"), Notice::Menu},
        {QStringLiteral("message"), Notice::Message},
        {QStringLiteral("updater"), Notice::Updater},
    };
    for (const auto &[candidate, notice] : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return notice;
    return std::nullopt;
}

std::optional<qint16> versionPart(const QString &digits) {
    bool ok = false;
    const int value = digits.toInt(&ok);
    if (!ok || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(value);
}

} // namespace

QString UpdateInformation::versionText() const {
    return versionTextOfNumber(versionNumber);
}

std::optional<UpdateInformation> parseUpdateInformation(QByteArrayView bytes,
                                                        const QString &program) {
    const IniDocument document = IniDocument::fromBytes(bytes);
    const std::optional<QString> version = document.value(program, QString(kVersionKey));
    if (!version)
        return std::nullopt;
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})\\.(\\d{1,4})\\.(\\d{1,4})$"));
    const QRegularExpressionMatch match = form.match(*version);
    if (!match.hasMatch())
        return std::nullopt;

    UpdateInformation information;
    const std::optional<qint16> major = versionPart(match.captured(1));
    const std::optional<qint16> minor = versionPart(match.captured(2));
    const std::optional<qint16> revision = versionPart(match.captured(3));
    if (!major || !minor || !revision)
        return std::nullopt;
    const std::optional<qint32> packed = packedVersionNumber(*major, *minor, *revision);
    if (!packed)
        return std::nullopt;
    information.major = *major;
    information.minor = *minor;
    information.revision = *revision;
    information.versionNumber = *packed;
    information.notice =
        noticeNamed(document.value(program, QString(kNoticeKey)).value_or(QString()))
            .value_or(UpdateInformation::Notice::Menu);
    return information;
}

UpdateSource::UpdateSource(const QString &address)
    : m_address(address.trimmed()) {
    if (m_address.isEmpty())
        return;
    if (QDir::isAbsolutePath(m_address)) {
        m_kind = Kind::LocalFile;
        m_localFile = m_address;
        return;
    }
    const QUrl url(m_address, QUrl::StrictMode);
    if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty()) {
        m_kind = Kind::LocalFile;
        m_localFile = url.toLocalFile();
    } else if (url.isValid() && url.scheme().compare(u"https", Qt::CaseInsensitive) == 0 &&
               !url.host().isEmpty()) {
        m_kind = Kind::Remote;
        m_url = url;
    } else {
        m_kind = Kind::Unsupported;
    }
}

QString UpdateSource::cacheFile(const QString &storagePath) {
    return storagePath.isEmpty() ? QString() : joinPath(storagePath, QString(kCacheFileName));
}

UpdateRead updateInformationFrom(QByteArrayView bytes, const QString &program,
                                 const QString &origin) {
    UpdateRead read;
    read.information = parseUpdateInformation(bytes, program);
    if (!read.information)
        read.error = QCoreApplication::translate("UpdateInformation", "%1 names no version of %2.")
                         .arg(origin, program);
    return read;
}

UpdateRead readStoredUpdateInformation(const UpdateSource &source, const QString &program,
                                       const QString &cacheFile) {
    QString path;
    switch (source.kind()) {
    case UpdateSource::Kind::LocalFile:
        path = source.localFile();
        break;
    case UpdateSource::Kind::Remote:
        path = cacheFile;
        break;
    case UpdateSource::Kind::None:
        return {std::nullopt, QCoreApplication::translate("UpdateInformation",
                                                          "No update information address is set.")};
    case UpdateSource::Kind::Unsupported:
        return {std::nullopt,
                QCoreApplication::translate("UpdateInformation",
                                            "The update information address %1 is neither an "
                                            "https:// address, a file:// address nor a path "
                                            "from the root.")
                    .arg(source.address())};
    }
    const std::optional<QByteArray> bytes = path.isEmpty() ? std::nullopt : readWholeFile(path);
    if (!bytes) {
        const QString what =
            source.kind() == UpdateSource::Kind::Remote
                ? QCoreApplication::translate("UpdateInformation", "No copy of %1 has been "
                                                                   "downloaded yet.")
                : QCoreApplication::translate("UpdateInformation", "%1 cannot be read.");
        return {std::nullopt, what.arg(source.address())};
    }
    return updateInformationFrom(*bytes, program, path);
}

} // namespace Typeloom
