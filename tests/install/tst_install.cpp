// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// clazy:excludeall=use-static-qregularexpression
// Each pattern here reads a test's output once: a static copy would save nothing.
#include "core/httpget.h"
#include "core/httpgetplugin.h"
#include "core/version.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <array>

using namespace Typeloom;

// What `cmake --install` puts under a prefix and what the Debian package
// holds, checked with the desktop's own validators.
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr auto kAppId = QLatin1StringView(version::kApplicationId);
constexpr std::array kIconSizes = {16, 32, 48, 64, 128, 256};

// The network plug-in, relative to the prefix.
QString pluginFile() {
    return QStringLiteral(TYPELOOM_PLUGIN_INSTALL_DIR "/") +
           QFileInfo(QStringLiteral(TYPELOOM_HTTP_PLUGIN_PATH)).fileName();
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments, int timeout = 120000) {
    QProcess process;
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(timeout)) {
        result.err = program + QStringLiteral(": ") + process.errorString();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The files every install holds, relative to the prefix.
QStringList installedFiles() {
    QStringList files = {
        QStringLiteral("bin/typeloom"),
        QStringLiteral("share/applications/%1.desktop").arg(kAppId),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
        QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
        QStringLiteral("share/man/man1/typeloom.1.gz"),
        QStringLiteral("share/doc/typeloom/copyright"),
        QStringLiteral("share/doc/typeloom/changelog.gz"),
        pluginFile(),
    };
    for (int size : kIconSizes)
        files.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
    return files;
}

// Key=value lines of the desktop entry's main group.
QHash<QString, QString> desktopEntry(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> keys;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// Element paths ("component/releases/release") with the text or the
// attributes of each, as "path" -> values.
QMultiHash<QString, QString> metainfo(const QString &path) {
    QFile file(path);
    QMultiHash<QString, QString> values;
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader xml(&file);
    QStringList stack;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            stack.append(xml.name().toString());
            const QString here = stack.join(QLatin1Char('/'));
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                values.insert(here + QLatin1Char('@') + attribute.name().toString(),
                              attribute.value().toString());
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            values.insert(stack.join(QLatin1Char('/')), xml.text().toString().simplified());
        } else if (xml.isEndElement()) {
            stack.removeLast();
        }
    }
    return xml.hasError() ? QMultiHash<QString, QString>() : values;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void installsEveryFile();
    void installedProgramFindsItsNetworkPlugin();
    void desktopEntryIsValidAndLaunchesTheProgram();
    void metainfoIsValidAndDescribesTheRelease();
    void iconsHaveTheirThemeSizes();
    void manualPageRendersCleanly();
    void changelogNamesThisRelease();
    void debianPackageComputesItsDependencies();
    void debianPackagePassesLintian();

private:
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

    QTemporaryDir m_prefix;
    QTemporaryDir m_packages;
    QString m_deb;
};

void TestInstall::initTestCase() {
    QVERIFY(m_prefix.isValid());
    const Run install = run(QStringLiteral(TYPELOOM_CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(TYPELOOM_BUILD_DIR),
                             QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));

    // The package of the same install, as scripts/package.sh makes it: its
    // library dependencies computed from the binary, its files those of the
    // install under /usr.
    QVERIFY(m_packages.isValid());
    const Run cpack =
        run(QStringLiteral(TYPELOOM_CPACK_COMMAND),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_packages.path(),
             QStringLiteral("--config"), QStringLiteral(TYPELOOM_BUILD_DIR "/CPackConfig.cmake")},
            300000);
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
    const QStringList debs =
        QDir(m_packages.path()).entryList({QStringLiteral("typeloom_3.8.0_*.deb")});
    QCOMPARE(debs.size(), 1);
    m_deb = m_packages.filePath(debs.constFirst());
}

void TestInstall::installsEveryFile() {
    for (const QString &file : installedFiles())
        QVERIFY2(QFileInfo(installed(file)).isFile(), qPrintable(file));
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/typeloom"))).isExecutable());
    // Nothing of the build's own: no tests, benchmarks or static libraries.
    QDir prefix(m_prefix.path());
    QCOMPARE(QDir(installed(QStringLiteral("bin"))).entryList(QDir::Files),
             QStringList{QStringLiteral("typeloom")});
    // Of libraries, only the program's own network plug-in, in a folder
    // of its own.
    QDirIterator libraries(installed(QStringLiteral("lib")), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
    QStringList libraryFiles;
    while (libraries.hasNext())
        libraryFiles.append(prefix.relativeFilePath(libraries.next()));
    QCOMPARE(libraryFiles, QStringList{pluginFile()});
    QVERIFY(!prefix.exists(QStringLiteral("include")));
}

// The installed program, which is not in the build tree, loads the plug-in
// installed with it, and no other.
void TestInstall::installedProgramFindsItsNetworkPlugin() {
    const QString plugin = httpGetPlugin::fileFor(installed(QStringLiteral("bin")));
    QCOMPARE(plugin, installed(pluginFile()));
    const httpGetPlugin::Loaded loaded = httpGetPlugin::loadFrom(plugin);
    QVERIFY2(loaded.get, qPrintable(loaded.error));
}

void TestInstall::desktopEntryIsValidAndLaunchesTheProgram() {
    const QString path = installed(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
    const Run validate = run(QStringLiteral("desktop-file-validate"), {path});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.out + validate.err));
    // Hints are advice; errors and warnings are not allowed.
    QVERIFY2(!validate.out.contains(QLatin1String("error:")) &&
                 !validate.out.contains(QLatin1String("warning:")),
             qPrintable(validate.out));

    const QHash<QString, QString> entry = desktopEntry(path);
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Typeloom"));
    // A file manager hands the program the font files it opens.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("typeloom %F"));
    const QStringList types = entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'));
    for (const char *type : {"font/ttf", "font/otf", "font/collection", "application/x-font-type1"})
        QVERIFY2(types.contains(QLatin1String(type)), type);
    QCOMPARE(entry.value(QStringLiteral("Icon")), kAppId);
    const QStringList categories =
        entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'));
    QVERIFY(categories.contains(QStringLiteral("Utility")));
    QVERIFY(categories.contains(QStringLiteral("Viewer")));
    QVERIFY(entry.value(QStringLiteral("Keywords")).contains(QLatin1String("font;")));
}

void TestInstall::metainfoIsValidAndDescribesTheRelease() {
    const QString path = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
    const Run validate = run(QStringLiteral("appstreamcli"),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"), path});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.out + validate.err));

    const QMultiHash<QString, QString> info = metainfo(path);
    QVERIFY(!info.isEmpty());
    QCOMPARE(info.value(QStringLiteral("component@type")), QStringLiteral("desktop-application"));
    QCOMPARE(info.value(QStringLiteral("component/id")), kAppId);
    QCOMPARE(info.value(QStringLiteral("component/metadata_license")), QStringLiteral("CC0-1.0"));
    QCOMPARE(info.value(QStringLiteral("component/project_license")),
             QStringLiteral("GPL-3.0-or-later"));
    QCOMPARE(info.value(QStringLiteral("component/launchable")),
             QStringLiteral("%1.desktop").arg(kAppId));
    QVERIFY(!info.value(QStringLiteral("component/summary")).isEmpty());
    QVERIFY(!info.value(QStringLiteral("component/description/p")).isEmpty());
    QVERIFY(info.value(QStringLiteral("component/screenshots/screenshot/image"))
                .startsWith(QLatin1String("https://")));
    QVERIFY(info.contains(QStringLiteral("component/content_rating@type")));
    QCOMPARE(info.value(QStringLiteral("component/releases/release@version")),
             QStringLiteral("3.8.0"));
    QCOMPARE(info.value(QStringLiteral("component/provides/binary")), QStringLiteral("typeloom"));
}

void TestInstall::iconsHaveTheirThemeSizes() {
    for (int size : kIconSizes) {
        const QImage icon(installed(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId)));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
    }
    const QString svg =
        installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("svg"));
}

void TestInstall::manualPageRendersCleanly() {
    const Run man =
        run(QStringLiteral("man"),
            {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
             QStringLiteral("-l"), installed(QStringLiteral("share/man/man1/typeloom.1.gz"))});
    QVERIFY2(man.exitCode == 0, qPrintable(man.err));
    QVERIFY2(man.err.isEmpty(), qPrintable(man.err));
    QVERIFY(man.out.contains(QLatin1String("--version")));
    QVERIFY(man.out.simplified().contains(
        QLatin1String("GNU General Public License, version 3 or later")));
}

// The newest entry is this version's, dated the day of its release, so a new
// version cannot ship with an old changelog.
void TestInstall::changelogNamesThisRelease() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString changelog = dir.filePath(QStringLiteral("changelog"));
    const Run unpack =
        run(QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("gzip -dc \"$1\" > \"$2\""), QStringLiteral("sh"),
             installed(QStringLiteral("share/doc/typeloom/changelog.gz")), changelog});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.err));
    const auto field = [&changelog](const char *name) {
        return run(QStringLiteral("dpkg-parsechangelog"),
                   {QStringLiteral("-l"), changelog, QStringLiteral("-S"), QLatin1String(name)})
            .out.trimmed();
    };
    QCOMPARE(field("Source"), QStringLiteral("typeloom"));
    QCOMPARE(field("Version"), QLatin1StringView(version::kVersionText));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(field("Timestamp").toLongLong(), Qt::UTC)
                 .date()
                 .toString(Qt::ISODate),
             QStringLiteral(TYPELOOM_RELEASE_DATE_TEXT));
    QCOMPARE(field("Maintainer"), QStringLiteral(TYPELOOM_MAINTAINER_TEXT));
}

// Its dependencies: the libraries it links, computed with their least
// versions, and what it loads or reads at run time, recommended.
void TestInstall::debianPackageComputesItsDependencies() {
    QVERIFY(!m_deb.isEmpty());
    const auto field = [this](const char *name) {
        const Run info = run(QStringLiteral("dpkg-deb"),
                             {QStringLiteral("--field"), m_deb, QLatin1String(name)});
        return info.exitCode == 0 ? info.out.trimmed() : QString();
    };
    const auto names = [](const QString &list, const char *package) {
        return list.contains(
            QRegularExpression(QStringLiteral("(^|, )%1( |,|$)")
                                   .arg(QRegularExpression::escape(QLatin1String(package)))));
    };
    const QString depends = field("Depends");
    for (const char *library :
         {"libc6", "libfontconfig1", "libqt6core6", "libqt6gui6", "libqt6widgets6",
          // Read from the network plug-in, which alone links it.
          "libqt6network6"})
        QVERIFY2(names(depends, library), qPrintable(QLatin1String(library) + u" in "_s + depends));
    QVERIFY2(depends.contains(QLatin1String("libqt6core6 (>=")), qPrintable(depends));
    // It holds only the VNC and TUIO plug-ins, which the program never uses.
    QVERIFY2(!names(depends, "qt6-qpa-plugins"), qPrintable(depends));
    const QString recommends = field("Recommends");
    for (const char *package : {"qt6-wayland", "ca-certificates", "fonts-liberation2"})
        QVERIFY2(names(recommends, package),
                 qPrintable(QLatin1String(package) + u" in "_s + recommends));
    QCOMPARE(field("Maintainer"), QStringLiteral(TYPELOOM_MAINTAINER_TEXT));

    // What `apt install ./typeloom_*.deb` would do on this system.
    const Run apt = run(QStringLiteral("apt-get"),
                        {QStringLiteral("install"), QStringLiteral("--simulate"), m_deb});
    QVERIFY2(apt.exitCode == 0, qPrintable(apt.out + apt.err));
    QVERIFY2(apt.out.contains(QLatin1String("Inst typeloom (3.8.0")), qPrintable(apt.out));

    const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb});
    QVERIFY2(contents.exitCode == 0, qPrintable(contents.err));
    for (const QString &file : installedFiles())
        QVERIFY2(contents.out.contains(QStringLiteral("./usr/") + file + QLatin1Char('\n')),
                 qPrintable(file));
}

// Debian's own check of a package, at its strictest: no error and no
// warning. Its remaining notes are shown in the test's output.
void TestInstall::debianPackagePassesLintian() {
#ifdef TYPELOOM_SANITIZED_BUILD
    QSKIP("A package is built without the sanitizers, which leave out the hardening");
#endif
    QVERIFY(!m_deb.isEmpty());
    const Run lintian = run(QStringLiteral("lintian"),
                            {QStringLiteral("--pedantic"), QStringLiteral("--display-info"),
                             QStringLiteral("--fail-on"), QStringLiteral("error,warning"), m_deb},
                            300000);
    const QStringList tags = lintian.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &tag : tags)
        qInfo("%s", qPrintable(tag));
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.out + lintian.err));
    for (const QString &tag : tags)
        QVERIFY2(!tag.startsWith(QLatin1String("E: ")) && !tag.startsWith(QLatin1String("W: ")),
                 qPrintable(tag));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
