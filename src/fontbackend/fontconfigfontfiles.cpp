// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontbackend/fontconfigfontfiles.h"

#include "fontbackend/fontconfiglibrary.h"

namespace Typeloom {

FontFiles::~FontFiles() = default;

FontconfigFontFiles::FontconfigFontFiles(FontconfigLibrary &library)
    : m_library(library) {}

std::optional<QStringList> FontconfigFontFiles::open(const QString &path, QString *errorString) {
    return m_library.openFile(path, errorString);
}

void FontconfigFontFiles::close(const QString &path) {
    m_library.closeFile(path);
}

QString FontconfigFontFiles::openedFileOf(const QString &family) const {
    if (!m_library.isOpenedFamily(family))
        return {};
    const QList<FaceFile> faces = m_library.faceFilesOf(family);
    return faces.isEmpty() ? QString() : faces.constFirst().file;
}

QStringList FontconfigFontFiles::installedFilesOf(const QString &family) const {
    QStringList files;
    for (const FaceFile &face : m_library.installedFaceFilesOf(family))
        if (!files.contains(face.file))
            files.append(face.file);
    return files;
}

void FontconfigFontFiles::refresh() {
    m_library.bringUpToDate();
}

} // namespace Typeloom
