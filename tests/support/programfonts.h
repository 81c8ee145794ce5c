// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/systemfonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Typeloom;

// The fonts set up as the program sets them up, for tests of what Qt is given:
// the fixture fonts plus a font folder of the test's own, read by the program's
// fontconfig configuration, and Qt given only the window's faces before
// QApplication exists. A test installs or removes a font by writing to or
// deleting from folder(); the next category choice, or bringUpToDate(), sees it.
class ProgramFonts {
public:
    static ProgramFonts &instance() {
        static ProgramFonts fonts;
        return fonts;
    }

    SystemFonts &fonts() { return *m_fonts; }
    QString folder() const { return m_dir.filePath(QStringLiteral("fonts")); }

private:
    ProgramFonts() {
        const QString fixtures = qEnvironmentVariable("FONTCONFIG_FILE");
        QDir(m_dir.path()).mkpath(QStringLiteral("fonts"));
        const QString configuration = m_dir.filePath(QStringLiteral("fonts.conf"));
        QFile file(configuration);
        if (!fixtures.isEmpty() && file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                      "  <include>%1</include>\n  <dir>%2</dir>\n"
                                      "</fontconfig>\n")
                           .arg(fixtures.toHtmlEscaped(), folder().toHtmlEscaped())
                           .toUtf8());
            file.close();
            qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration));
        }
        m_fonts = std::make_unique<SystemFonts>();
        m_fonts->installWindowFaces();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SystemFonts> m_fonts;
};

// A test main that sets the fonts up before QApplication, as the program does.
#define TYPELOOM_PROGRAM_FONTS_MAIN(TestObject)                                                    \
    int main(int argc, char **argv) {                                                              \
        ProgramFonts::instance();                                                                  \
        QApplication application(argc, argv);                                                      \
        ProgramFonts::instance().fonts().addDesktopFont();                                         \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
