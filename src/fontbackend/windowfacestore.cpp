// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/windowfacestore.h"

#include "core/atomicfile.h"
#include "core/facetable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace Typeloom {

namespace {

constexpr auto kHeader = QByteArrayView("typeloom window faces 1");

QByteArray stampLine(const PathStamp &stamp) {
    return QByteArray::number(stamp.seconds) + ' ' + QByteArray::number(stamp.nanoseconds) + ' ' +
           stamp.path;
}

std::optional<PathStamp> stampFrom(const QByteArray &line) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 3)
        return std::nullopt;
    bool secondsRead = false;
    bool nanosecondsRead = false;
    PathStamp stamp;
    stamp.seconds = fields[0].toLongLong(&secondsRead);
    stamp.nanoseconds = fields[1].toLongLong(&nanosecondsRead);
    stamp.path = line.mid(fields[0].size() + fields[1].size() + 2);
    if (!secondsRead || !nanosecondsRead)
        return std::nullopt;
    return stamp;
}

} // namespace

QByteArray WindowFaceStore::choiceOf(const FaceTable &table, const QStringList &families) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(table.key());
    for (const PathStamp &stamp : table.stamps())
        hash.addData(QByteArray(stampLine(stamp) + '\n'));
    for (const QString &family : families)
        hash.addData(QByteArray(family.toUtf8() + '\n'));
    return hash.result().toHex();
}

// One line for the header, one for the choice, one for the number of faces,
// then two for each face: the stamp of its file, and the face as fontconfig
// writes a pattern's name.
std::optional<std::vector<fc::PatternPtr>> WindowFaceStore::read(const QByteArray &choice) const {
    const std::optional<QByteArray> bytes = m_file.isEmpty() ? std::nullopt : readWholeFile(m_file);
    if (!bytes)
        return std::nullopt;
    const QList<QByteArray> lines = bytes->split('\n');
    if (lines.size() < 4 || lines[0] != kHeader || lines[1] != choice)
        return std::nullopt;
    // A file cut off after a whole face would pass for one with fewer faces.
    bool counted = false;
    const qsizetype count = lines[2].toLongLong(&counted);
    if (!counted || lines.size() != 4 + 2 * count || !lines.last().isEmpty())
        return std::nullopt;
    std::vector<PathStamp> stamps;
    std::vector<fc::PatternPtr> faces;
    for (qsizetype i = 3; i + 1 < lines.size(); i += 2) {
        const std::optional<PathStamp> stamp = stampFrom(lines[i]);
        fc::PatternPtr face(
            FcNameParse(reinterpret_cast<const FcChar8 *>(lines[i + 1].constData())));
        if (!stamp || !face)
            return std::nullopt;
        stamps.push_back(*stamp);
        faces.push_back(std::move(face));
    }
    if (!stampsAreCurrent(stamps))
        return std::nullopt;
    return faces;
}

void WindowFaceStore::write(const QByteArray &choice, const QList<FcPattern *> &faces) const {
    if (m_file.isEmpty())
        return;
    QByteArray bytes =
        kHeader.toByteArray() + '\n' + choice + '\n' + QByteArray::number(faces.size()) + '\n';
    for (FcPattern *face : faces) {
        FcChar8 *name = FcNameUnparse(face);
        const QByteArray text(reinterpret_cast<const char *>(name));
        std::free(name);
        const PathStamp stamp = PathStamp::of(fc::stringOf(face, FC_FILE).toUtf8());
        // A line break in a name or a path would end its line early: such a
        // face is read from its file at every start.
        if (text.isEmpty() || text.contains('\n') || stamp.path.contains('\n'))
            return;
        bytes += stampLine(stamp) + '\n' + text + '\n';
    }
    QString error;
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()) ||
        !writeFileAtomically(m_file, bytes, &error))
        std::fprintf(stderr, "Typeloom: the window's faces could not be saved to %s: %s\n",
                     qPrintable(m_file),
                     qPrintable(error.isEmpty() ? QStringLiteral("no folder") : error));
}

} // namespace Typeloom
