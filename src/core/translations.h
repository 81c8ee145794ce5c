// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace Typeloom {

// The program's texts and Qt's own in the user's language. The catalogue is
// chosen by the languages the locale names, best first (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG, as Qt reads them); English, C and POSIX, or a
// language without a catalogue, keep the program's own English texts.
//
// The catalogues are read before any application object exists, as the
// language decides which faces the window's fonts are given; install() puts
// them in force once there is one.
class Translations {
public:
    // The program's catalogue for the first of `languages` that has one.
    explicit Translations(const QStringList &languages = QLocale::system().uiLanguages());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Where the program's compiled catalogues are kept.
    static QString catalogueFolder();
    // The languages that have a catalogue of the program's, as in the
    // catalogues' file names ("de", "pt_BR").
    static QStringList catalogueLanguages();

    // The language of the catalogue read ("pt_BR"); empty for English.
    QString language() const { return m_language; }
    // Faces that draw the language's script, best first, where the window's
    // own faces (Latin, Greek and Cyrillic) cannot: the window is given the
    // first one installed. Empty for a language they draw.
    QStringList windowFaces() const { return windowFacesFor(m_language); }
    static QStringList windowFacesFor(const QString &language);
    // The same for the printouts' labels, which are a serif face.
    QStringList printFaces() const { return printFacesFor(m_language); }
    static QStringList printFacesFor(const QString &language);

    // Whether Qt's own catalogue (its buttons and dialogs) was found too.
    bool hasQtCatalogue() const { return m_qt != nullptr; }

    // A text of the program's catalogue, for what is said before an
    // application object exists and tr() can translate: `source` when the
    // catalogue has no translation of it.
    QString translated(const char *context, const char *source) const;

    // Makes the catalogues translate for the running application object;
    // again for each new one. Without a catalogue nothing changes.
    void install();
    // Takes them out again, back to the program's own English.
    void remove();

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace Typeloom
