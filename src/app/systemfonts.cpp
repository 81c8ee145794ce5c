// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/systemfonts.h"

#include "core/paths.h"
#include "window/frmtypeloom.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace Typeloom {

namespace {
// The family Qt's desktop-neutral theme gives the application font.
constexpr auto kQtDefaultFamily = QLatin1StringView("Sans Serif");
} // namespace

QString SystemFonts::fontTableFile() {
    return joinPath(joinPath(cacheHome(), QStringLiteral("typeloom")),
                    QStringLiteral("fonts.table"));
}

QString SystemFonts::windowFacesFileBeside(const QString &fontTable) {
    if (fontTable.isEmpty())
        return {};
    return QFileInfo(fontTable).dir().filePath(QStringLiteral("windowfaces.table"));
}

void SystemFonts::installWindowFaces(const QStringList &scriptFaces) {
    QList<QStringList> choices = frmTypeloom::designFontChoices();
    if (!scriptFaces.isEmpty())
        choices.append(scriptFaces);
    const std::optional<QString> error =
        m_qtFonts.installWindowFaces(choices, QString(kQtDefaultFamily));
    if (error)
        std::fprintf(stderr, "Typeloom: %s Qt reads every installed font.\n", qPrintable(*error));
}

void SystemFonts::addDesktopFont() {
    const QString family = QApplication::font().family();
    if (!m_qtFonts.addMatchOf(family))
        std::fprintf(stderr, "Typeloom: the desktop font \"%s\" could not be read.\n",
                     qPrintable(family));
}

} // namespace Typeloom
