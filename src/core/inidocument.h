#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// An INI file held as its lines, so that changing one key leaves every other
// byte of the file as it was: comments, blank lines, odd spacing, foreign
// sections and even binary junk survive a write untouched.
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
    // without surrounding blanks; nullopt when the section or key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Replaces the value of an existing key in place, or adds the key at the
    // end of its section, or adds the section at the end of the file. New
    // lines take the line end the file already uses (CR LF for an empty one).
    // The value is cut at the first NUL, CR or LF, since the file can only
    // hold a single line of it. Returns false, changing nothing, for names
    // that could not be read back: an empty section or key, a line break or
    // NUL in either, a key holding '=' or starting with '['.
    bool setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Line {
        QByteArray text;
        QByteArray ending; // empty only for a last line without a line end
    };

    qsizetype findSection(const QString &section) const;
    qsizetype findKey(qsizetype sectionLine, const QString &key) const;
    qsizetype lastContentLine(qsizetype sectionLine) const;
    void insertLine(qsizetype at, const QByteArray &text);
    QByteArray lineEnding() const;

    QByteArray m_bom;
    QList<Line> m_lines;
};
