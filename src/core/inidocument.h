// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace Typeloom {

// An INI file held as its bytes, so that changing one key leaves every other
// byte of the file as it was: comments, blank lines, odd spacing, foreign
// sections and even binary junk survive a write untouched. The lines are found
// afresh on each look-up rather than kept one object apiece, so a document
// costs no more memory than its file, however many lines that holds.
//
// Sections and keys match without regard to case and to surrounding blanks.
// When a section or key occurs twice, the first one counts for reading and
// writing alike. Each name and value is decoded on its own as UTF-8, or as
// Windows-1252 when it is not valid UTF-8; new text is written as UTF-8.
class IniDocument {
public:
    IniDocument() = default;

    // Accepts CR, LF and CR LF line ends and any bytes at all.
    static IniDocument fromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;

    // The value of the first matching key in the first matching section,
    // without surrounding blanks, and without the quotes when a pair of
    // double or single quotes encloses it, as hand edits sometimes do; nullopt
    // when the section or key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Rewrites the line of an existing key as plain "key=value" (the key as
    // the file spells it), or adds the key at the end of its section, or adds
    // the section at the end of the file. New lines take the line end the
    // file already uses (CR LF for an empty one). The value is cut at the
    // first NUL, CR or LF, since the file can only hold a single line of it.
    // Returns false, changing nothing, for names that could not be read back:
    // an empty section or key, a line break or NUL in either, a key holding
    // '=' or starting with '['.
    bool setValue(const QString &section, const QString &key, const QString &value);

private:
    // One line of m_bytes: its text is [begin, end), its line end [end, next).
    struct Line {
        qsizetype begin = 0;
        qsizetype end = 0;
        qsizetype next = 0;
    };

    Line lineAt(qsizetype begin) const;
    QByteArrayView textOf(const Line &line) const;
    std::optional<Line> findSection(const QString &section) const;
    std::optional<Line> findKey(const Line &sectionLine, const QString &key) const;
    qsizetype endOfSectionContent(const Line &sectionLine) const;
    void insertLine(qsizetype at, const QByteArray &text);
    QByteArray lineEnding() const;

    QByteArray m_bom;
    QByteArray m_bytes;
};

} // namespace Typeloom
