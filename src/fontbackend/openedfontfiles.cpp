// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/openedfontfiles.h"

#include "core/guardedfile.h"
#include "fontbackend/fontconfigfaceentry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace Typeloom {

namespace {

bool isNamed(FcPattern *face, const QString &family) {
    for (int i = 0;; ++i) {
        const QString name = fc::stringOf(face, FC_FAMILY, i);
        if (name.isEmpty())
            return false;
        if (name.compare(family, Qt::CaseInsensitive) == 0)
            return true;
    }
}

} // namespace

std::optional<QStringList> OpenedFontFiles::open(const QString &path, FcConfig *rules,
                                                 QString *errorString) {
    const QString file = QFileInfo(path).absoluteFilePath();
    // fontconfig takes only a path: the file is checked right before.
    if (!isOpenableFile(file, errorString))
        return std::nullopt;
    const fc::FontSetPtr read(FcFontSetCreate());
    const QByteArray name = QFile::encodeName(file);
    if (!read ||
        FcFreeTypeQueryAll(reinterpret_cast<const FcChar8 *>(name.constData()), -1, nullptr,
                           nullptr, read.get()) == 0 ||
        read->nfont == 0) {
        if (errorString)
            *errorString = QCoreApplication::translate("OpenedFontFiles",
                                                       "It is not a font file that can be read.");
        return std::nullopt;
    }
    close(file);
    QStringList families;
    for (int i = 0; i < read->nfont; ++i) {
        FcPattern *face = read->fonts[i];
        FcConfigSubstitute(rules, face, FcMatchScan);
        for (const QString &family : listedFamilyNames(face))
            if (!families.contains(family, Qt::CaseInsensitive))
                families.append(family);
        FcPatternReference(face);
        m_faces.emplace_back(face);
    }
    return families;
}

void OpenedFontFiles::close(const QString &path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    std::erase_if(m_faces, [&file](const fc::PatternPtr &face) {
        return fc::stringOf(face.get(), FC_FILE) == file;
    });
}

QList<FcPattern *> OpenedFontFiles::facesOf(const QString &family) const {
    QList<FcPattern *> faces;
    if (family.isEmpty())
        return faces;
    for (const fc::PatternPtr &face : m_faces)
        if (isNamed(face.get(), family))
            faces.append(face.get());
    return faces;
}

QList<FcPattern *> OpenedFontFiles::all() const {
    QList<FcPattern *> faces;
    for (const fc::PatternPtr &face : m_faces)
        faces.append(face.get());
    return faces;
}

} // namespace Typeloom
