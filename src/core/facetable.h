// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>
#include <vector>

namespace Typeloom {

// The time a file or folder was last changed, to the nanosecond; zero when it
// is missing, so that one appearing or going away also counts as a change.
struct PathStamp {
    QByteArray path;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;

    static PathStamp of(const QByteArray &path);
    friend bool operator==(const PathStamp &, const PathStamp &) = default;
};

// Whether every path still carries the time it was stamped with.
bool stampsAreCurrent(const std::vector<PathStamp> &stamps);

// The installed faces as far as listing them and finding a family's files
// needs: each face's file, its index in the file, its kind and its family
// names. All of it lives in one block of bytes, which is also the table's file
// format, so a saved table is read back with one pass over it and no copy of
// any string; at start-up this replaces loading fontconfig's cache of every
// face, which is many times larger.
//
// The table also carries what it was built from: a key naming the
// configuration, and the stamps of the configuration's files and font
// folders. A table whose key differs, or whose stamps no longer hold, is out
// of date.
class FaceTable {
public:
    struct Name {
        QByteArrayView text; // UTF-8; text.data() is terminated by a NUL
        bool listed = false; // listed as a family of its own, not a translation
    };

    struct Entry {
        QByteArrayView file;
        int index = 0;
        int fontType = 0;     // FontType bits
        bool symbol = false;  // maps its glyphs through the symbol cmap
        bool outline = false; // FreeType read outlines from it
        QList<Name> names;
    };

    class Builder {
    public:
        Builder(const QByteArray &key, const std::vector<PathStamp> &stamps);
        void add(const Entry &face);
        FaceTable finish();

    private:
        QByteArray m_bytes;
        qsizetype m_countAt = 0;
        quint32 m_count = 0;
    };

    FaceTable() = default;

    // The table in `bytes`, or nullopt when they are not a whole table of this
    // program's format (cut off, damaged, of another version).
    static std::optional<FaceTable> read(QByteArray bytes);
    // The table's file: the bytes it is kept in.
    const QByteArray &bytes() const { return m_bytes; }

    const QByteArray &key() const { return m_key; }
    const std::vector<PathStamp> &stamps() const { return m_stamps; }

    qsizetype size() const { return qsizetype(m_faces.size()); }
    // The file's path; data() is terminated by a NUL.
    QByteArrayView file(qsizetype face) const;
    int index(qsizetype face) const;
    int fontType(qsizetype face) const;
    bool symbol(qsizetype face) const;
    bool outline(qsizetype face) const;
    QList<Name> names(qsizetype face) const;
    // Calls `visit` with each name of the face, without building a list.
    template <typename Visit> void forEachName(qsizetype face, Visit &&visit) const {
        const Face &f = m_faces[size_t(face)];
        const char *at = m_bytes.constData() + f.names;
        for (int i = nameCount(face); i > 0; --i) {
            const bool listed = *at++ != 0;
            const Name name{QByteArrayView(at, qsizetype(qstrlen(at))), listed};
            visit(name);
            at += name.text.size() + 1;
        }
    }

private:
    int nameCount(qsizetype face) const;

    struct Face {
        quint32 offset = 0; // of the face's fixed part
        quint32 names = 0;  // of its first name
    };

    QByteArray m_bytes;
    QByteArray m_key;
    std::vector<PathStamp> m_stamps;
    std::vector<Face> m_faces;
};

} // namespace Typeloom
