#pragma once

#include "fontbackend/fontloadcheck.h"

#include <QHash>
#include <QString>

class FontconfigLibrary;
class QtFontSet;

// Checks a family against the program's own fontconfig configuration, opens the
// file of its regular face, gives the family's files to Qt and then judges the
// family by the face Qt really draws. This runs when a font is previewed, never
// while listing, and is the only place that reads a font file. It remembers the
// files of every family it let through, to refuse them once they change on the
// disk.
class FontconfigLoadCheck : public FontLoadCheck {
public:
    FontconfigLoadCheck(const FontconfigLibrary &library, QtFontSet &qtFonts);

    std::optional<FontApplyError> checkFontCanBeApplied(const QString &family) const override;
    QStringList filesOf(const QString &family) const override;
    QString styleNameFor(const QString &family) const override;

private:
    struct FileStamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;

        static FileStamp of(const QString &file);
        friend bool operator==(const FileStamp &, const FileStamp &) = default;
    };

    const FontconfigLibrary &m_library;
    QtFontSet &m_qtFonts;
    mutable QHash<QString, FileStamp> m_loaded;
    // By the case-folded family name, as Qt matches names.
    mutable QHash<QString, QStringList> m_familyFiles;
};
