// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <array>

namespace Typeloom {

namespace {

constexpr auto kCatalogueName = QLatin1StringView("typeloom");
constexpr auto kQtCatalogueName = QLatin1StringView("qtbase");

// English is the program's own language: a catalogue is never looked for, so
// that an English user whose list goes on with another language still reads
// the texts the program was written with.
bool isEnglish(const QString &language) {
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ||
           language.startsWith(QLatin1String("en"), Qt::CaseInsensitive);
}

// "pt-BR" as the catalogues' file names have it, "pt_BR".
QString fileLanguage(QString language) {
    return language.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The catalogue of `language`, or of its language alone ("de" for "de_AT").
std::unique_ptr<QTranslator> catalogueFor(const QString &language, QLatin1StringView name,
                                          const QString &folder) {
    auto translator = std::make_unique<QTranslator>();
    QString wanted = fileLanguage(language);
    for (;;) {
        if (translator->load(QString(name) + QLatin1Char('_') + wanted, folder))
            return translator;
        const qsizetype cut = wanted.lastIndexOf(QLatin1Char('_'));
        if (cut < 0)
            return nullptr;
        wanted.truncate(cut);
    }
}

// The faces of the languages whose script the window's faces lack: those of
// Debian's fonts-noto-cjk first, which the package recommends, then the ones
// a Japanese desktop may have instead.
struct ScriptFaces {
    QLatin1StringView language;
    std::array<QLatin1StringView, 3> window;
    std::array<QLatin1StringView, 3> print;
};
constexpr std::array<ScriptFaces, 1> kScriptFaces = {{
    {QLatin1StringView("ja"),
     {QLatin1StringView("Noto Sans CJK JP"), QLatin1StringView("IPAexGothic"),
      QLatin1StringView("IPAGothic")},
     {QLatin1StringView("Noto Serif CJK JP"), QLatin1StringView("IPAexMincho"),
      QLatin1StringView("IPAMincho")}},
}};

template <std::size_t N> QStringList listOf(const std::array<QLatin1StringView, N> &names) {
    QStringList list;
    for (QLatin1StringView name : names)
        list.append(QString(name));
    return list;
}

const ScriptFaces *scriptFacesOf(const QString &language) {
    const QString bare = language.section(QLatin1Char('_'), 0, 0);
    for (const ScriptFaces &faces : kScriptFaces)
        if (bare == faces.language)
            return &faces;
    return nullptr;
}

} // namespace

QStringList Translations::windowFacesFor(const QString &language) {
    const ScriptFaces *faces = scriptFacesOf(language);
    return faces ? listOf(faces->window) : QStringList();
}

QStringList Translations::printFacesFor(const QString &language) {
    const ScriptFaces *faces = scriptFacesOf(language);
    return faces ? listOf(faces->print) + listOf(faces->window) : QStringList();
}

Translations::Translations(const QStringList &languages) {
    for (const QString &language : languages) {
        if (isEnglish(language))
            return;
        m_program = catalogueFor(language, kCatalogueName, catalogueFolder());
        if (m_program)
            break;
    }
    if (!m_program)
        return;
    m_language = m_program->language();
    m_qt = catalogueFor(m_language, kQtCatalogueName,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations() {
    remove();
}

QString Translations::catalogueFolder() {
    return QStringLiteral(":/i18n");
}

QStringList Translations::catalogueLanguages() {
    QStringList languages;
    const QString prefix = QString(kCatalogueName) + QLatin1Char('_');
    const QStringList files = QDir(catalogueFolder()).entryList({prefix + QStringLiteral("*.qm")});
    for (const QString &file : files)
        languages.append(file.mid(prefix.size()).chopped(3));
    return languages;
}

QString Translations::translated(const char *context, const char *source) const {
    const QString text = m_program ? m_program->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

void Translations::install() {
    // Qt's texts first: the program's own, installed last, are asked first.
    for (QTranslator *translator : {m_qt.get(), m_program.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
}

void Translations::remove() {
    if (!QCoreApplication::instance())
        return;
    for (QTranslator *translator : {m_program.get(), m_qt.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
}

} // namespace Typeloom
