// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/programfonts.h"
#include "support/testapp.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

// An installed TrueType font a copy is made of, and the family name its name
// table gives.
struct FontSource {
    const char *file;
    const char *family;
};
inline constexpr FontSource DejaVuSans{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                       "DejaVu Sans"};
// Of a script other than Latin: of the codes 32 to 255 it maps only the
// space and U+00A0.
inline constexpr FontSource NotoSansBamum{
    "/usr/share/fonts/truetype/noto/NotoSansBamum-Regular.ttf", "Noto Sans Bamum"};

// A copy of an installed font under a family name of its own, installed in the
// test's own font folder. A test can damage or delete the copy to get a font
// that is listed but cannot be shown, without touching the fonts other tests
// see.
class InstalledFontCopy {
public:
    enum class Reading {
        Now,            // read into the program's fontconfig configuration at once
        AtNextCategory, // left for the program to find
    };

    explicit InstalledFontCopy(Reading reading = Reading::Now, FontSource source = DejaVuSans)
        : m_source(source)
        , m_family(nextFamilyName(qsizetype(qstrlen(source.family))))
        , m_file(ProgramFonts::instance().folder() + QLatin1Char('/') + m_family +
                 QStringLiteral(".ttf")) {
        FontconfigLibrary &library = ProgramFonts::instance().fonts().library();
        m_valid = write(renamedSource()) &&
                  (reading == Reading::AtNextCategory ||
                   (library.bringUpToDate() && !library.facesOf(m_family).isEmpty()));
    }
    ~InstalledFontCopy() {
        QFile::remove(m_file);
        if (!m_boldFile.isEmpty())
            QFile::remove(m_boldFile);
    }
    InstalledFontCopy(const InstalledFontCopy &) = delete;
    InstalledFontCopy &operator=(const InstalledFontCopy &) = delete;

    bool isValid() const { return m_valid; }
    QString family() const { return m_family; }
    QString filePath() const { return m_file; }

    bool truncate(qint64 size) const { return QFile::resize(m_file, size); }
    bool remove() const { return QFile::remove(m_file); }
    bool append(qsizetype bytes) const {
        QFile file(m_file);
        return file.open(QIODevice::Append) && file.write(QByteArray(bytes, '\0')) == bytes;
    }
    // Damages the file as a cut-off download does when the glyph outlines come
    // last: every other table is whole, so the font still opens, but no glyph
    // can be read.
    bool cutGlyphTable() const { return write(withGlyphTableCut(renamedSource())); }
    // Installs a bold face of the family beside it (of DejaVu Sans Bold, for a
    // copy of DejaVu Sans) and reads it into the program's configuration; the
    // bold face's file, or an empty text when that failed.
    QString addBoldFace() {
        m_boldFile = ProgramFonts::instance().folder() + QLatin1Char('/') + m_family +
                     QStringLiteral("-Bold.ttf");
        FontconfigLibrary &library = ProgramFonts::instance().fonts().library();
        if (!write(renamedSource(BoldSourceFile), m_boldFile) || !library.bringUpToDate() ||
            library.facesOf(m_family).size() != 2)
            return {};
        return m_boldFile;
    }

private:
    // The family name is patched in place in the name table, so the new name must
    // have the length of the old one: "Typeloom" and as many digits as that takes.
    static QString nextFamilyName(qsizetype length) {
        static int serial = 0;
        const QString prefix = QStringLiteral("Typeloom");
        return prefix + QStringLiteral("%1").arg(++serial, int(length - prefix.size()), 10,
                                                 QLatin1Char('0'));
    }

    static QByteArray utf16BigEndian(const QString &text) {
        QByteArray bytes;
        for (const QChar c : text)
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        return bytes;
    }

    static constexpr const char *BoldSourceFile =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The name table holds the family as Mac Roman and as UTF-16 big-endian text.
    QByteArray renamedSource(const char *file = nullptr) const {
        QFile source(QString::fromLatin1(file ? file : m_source.file));
        if (!source.open(QIODevice::ReadOnly))
            return {};
        const QString oldName = QString::fromLatin1(m_source.family);
        QByteArray data = source.readAll();
        data.replace(oldName.toLatin1(), m_family.toLatin1());
        data.replace(utf16BigEndian(oldName), utf16BigEndian(m_family));
        return data;
    }

    // Lays the tables out again with 'glyf' last, then ends the file 1,000
    // bytes into it.
    static QByteArray withGlyphTableCut(const QByteArray &font) {
        struct Table {
            QByteArray tag;
            quint32 offset;
            quint32 length;
            qsizetype entry;
        };
        if (font.size() < 12)
            return {};
        const auto *bytes = reinterpret_cast<const uchar *>(font.constData());
        const int count = qFromBigEndian<quint16>(bytes + 4);
        std::vector<Table> tables;
        for (int i = 0; i < count; ++i) {
            const qsizetype entry = 12 + 16 * i;
            tables.push_back({font.mid(entry, 4), qFromBigEndian<quint32>(bytes + entry + 8),
                              qFromBigEndian<quint32>(bytes + entry + 12), entry});
        }
        std::stable_partition(tables.begin(), tables.end(),
                              [](const Table &t) { return t.tag != "glyf"; });
        QByteArray out = font.left(12 + 16 * count);
        quint32 glyphs = 0;
        for (const Table &table : tables) {
            const quint32 offset = quint32(out.size());
            if (table.tag == "glyf")
                glyphs = offset;
            qToBigEndian<quint32>(offset, out.data() + table.entry + 8);
            out += font.mid(table.offset, table.length);
            out += QByteArray((4 - out.size() % 4) % 4, '\0');
        }
        return out.left(glyphs + 1000);
    }

    // Written beside the font folder and moved in whole, so that fontconfig
    // never reads a file half written.
    bool write(const QByteArray &data) const { return write(data, m_file); }
    bool write(const QByteArray &data, const QString &target) const {
        const QString part = QFileInfo(target).absolutePath() + QStringLiteral("/../") +
                             QFileInfo(target).fileName() + QStringLiteral(".part");
        QFile copy(part);
        if (data.isEmpty() || !copy.open(QIODevice::WriteOnly) || copy.write(data) != data.size())
            return false;
        copy.close();
        QFile::remove(target);
        return QFile::rename(part, target);
    }

    FontSource m_source;
    QString m_family;
    QString m_file;
    QString m_boldFile;
    bool m_valid = false;
};

// Puts in a font file's place what is no font file at all: a link to a
// device, or a pipe that no one writes to.
inline bool replaceByLink(const QString &file, const QString &target) {
    return QFile::remove(file) && QFile::link(target, file);
}
inline bool replaceByPipe(const QString &file) {
    return QFile::remove(file) && ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
}

// Qt's own click, as a user's press: a disabled button ignores it.
inline void press(QAbstractButton *button) {
    button->click();
}

// The whole program, started and shown, over the program's own fonts, with
// doubles for the other services.
struct ProgramOnItsFonts {
    TestApp app{{.load = true, .real = TestApp::realFonts(ProgramFonts::instance().fonts())}};
    FakeMessageBox *messages = &app.messageBox();

    ProgramOnItsFonts() { app.form().show(); }
    frmTypeloom &form() { return app.form(); }
};
