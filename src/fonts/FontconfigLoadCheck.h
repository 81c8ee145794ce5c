#pragma once

#include "fonts/FontLoadCheck.h"

#include <QHash>
#include <QString>

// Checks a family against Qt's font database and fontconfig, then opens the file of
// its regular face. This runs when a font is previewed, never while listing, and
// is the only place that reads a font file. It remembers the files of every family
// it let through, to refuse them once they change on the disk.
class FontconfigLoadCheck : public FontLoadCheck {
public:
    std::optional<FontApplyError> checkFontCanBeApplied(const QString &family) const override;
    QStringList filesOf(const QString &family) const override;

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

    mutable QHash<QString, FileStamp> m_loaded;
    // By the case-folded family name, as Qt matches names.
    mutable QHash<QString, QStringList> m_familyFiles;
};
