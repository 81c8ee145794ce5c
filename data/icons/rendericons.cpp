// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon into a hicolor theme folder: the scalable SVG and
// a PNG for each size given.
//
//   typeloom_rendericons THEME_DIR APPLICATION_ID SIZE...

#include "resources/appicon.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace Typeloom;

namespace {

bool fail(const QString &message) {
    std::fprintf(stderr, "typeloom_rendericons: %s\n", qPrintable(message));
    return false;
}

// The theme folder of one size, made when missing.
bool makeAppsFolder(const QString &themeDir, const QString &sizeName, QString &folder) {
    folder = themeDir + QLatin1Char('/') + sizeName + QStringLiteral("/apps");
    return QDir().mkpath(folder) || fail(QStringLiteral("cannot make ") + folder);
}

bool writeFile(const QString &path, const QByteArray &contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(path + QStringLiteral(": ") + file.errorString());
    if (file.write(contents) != contents.size() || !file.commit())
        return fail(path + QStringLiteral(": ") + file.errorString());
    return true;
}

bool writeScalable(const QString &themeDir, const QString &id) {
    QString folder;
    return makeAppsFolder(themeDir, QStringLiteral("scalable"), folder) &&
           writeFile(folder + QLatin1Char('/') + id + QStringLiteral(".svg"), programIconSvg());
}

bool writePng(const QString &themeDir, const QString &id, int size) {
    QString folder;
    const QString sizeName = QStringLiteral("%1x%1").arg(size);
    if (!makeAppsFolder(themeDir, sizeName, folder))
        return false;
    const QString path = folder + QLatin1Char('/') + id + QStringLiteral(".png");
    return programIconImage(size).save(path, "PNG") || fail(QStringLiteral("cannot write ") + path);
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fputs("usage: typeloom_rendericons THEME_DIR APPLICATION_ID SIZE...\n", stderr);
        return EXIT_FAILURE;
    }
    const QString themeDir = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    if (!writeScalable(themeDir, id))
        return EXIT_FAILURE;
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            fail(QStringLiteral("not a size: ") + QString::fromLocal8Bit(argv[i]));
            return EXIT_FAILURE;
        }
        if (!writePng(themeDir, id, size))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
