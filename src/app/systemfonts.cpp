#include "app/systemfonts.h"

#include "core/paths.h"
#include "window/frmtypeloom.h"

#include <QApplication>

#include <cstdio>

namespace {
// The family Qt's desktop-neutral theme gives the application font.
constexpr auto kQtDefaultFamily = QLatin1StringView("Sans Serif");
} // namespace

QString SystemFonts::fontTableFile() {
    return joinPath(joinPath(cacheHome(), QStringLiteral("typeloom")),
                    QStringLiteral("fonts.table"));
}

void SystemFonts::installWindowFaces() {
    const std::optional<QString> error =
        m_qtFonts.installWindowFaces(frmTypeloom::designFontChoices(), QString(kQtDefaultFamily));
    if (error)
        std::fprintf(stderr, "Typeloom: %s Qt reads every installed font.\n", qPrintable(*error));
}

void SystemFonts::addDesktopFont() {
    const QString family = QApplication::font().family();
    if (!m_qtFonts.addMatchOf(family))
        std::fprintf(stderr, "Typeloom: the desktop font \"%s\" could not be read.\n",
                     qPrintable(family));
}
