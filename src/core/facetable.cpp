// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/facetable.h"

#include <QtEndian>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace Typeloom {

namespace {

// Changed whenever the layout changes: a table of another layout is built
// again.
constexpr QByteArrayView Magic("TLFACES\x01", 8);

// The fixed part of a face: its index, kind, flags and count of names.
constexpr qsizetype kFixedFaceSize = 4 + 1 + 1 + 1;
constexpr qsizetype kKindAt = 4;
constexpr qsizetype kFlagsAt = 5;
constexpr qsizetype kNameCountAt = 6;
constexpr quint8 kSymbolFlag = 1;
constexpr quint8 kOutlineFlag = 2;
// A face has at most this many names; fontconfig gives one per language, and
// no real face comes near.
constexpr int kMaxNames = 255;

template <typename T> void append(QByteArray &bytes, T value) {
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

void appendText(QByteArray &bytes, QByteArrayView text) {
    // A name cannot hold a NUL: it ends the name.
    const qsizetype end = text.indexOf('\0');
    bytes.append(end < 0 ? text : text.first(end));
    bytes.append('\0');
}

// Reads a table's bytes front to back; any read past the end, or a text
// without its NUL, fails the whole read.
class Reader {
public:
    explicit Reader(const QByteArray &bytes)
        : m_bytes(bytes) {}

    bool atEnd() const { return m_at == m_bytes.size(); }
    qsizetype position() const { return m_at; }
    qsizetype left() const { return m_bytes.size() - m_at; }

    template <typename T> std::optional<T> number() {
        if (left() < qsizetype(sizeof(T)))
            return std::nullopt;
        const T value = qFromLittleEndian<T>(m_bytes.constData() + m_at);
        m_at += sizeof(T);
        return value;
    }
    std::optional<QByteArrayView> bytes(qsizetype size) {
        if (size < 0 || left() < size)
            return std::nullopt;
        const QByteArrayView view(m_bytes.constData() + m_at, size);
        m_at += size;
        return view;
    }
    std::optional<QByteArrayView> text() {
        const void *end = std::memchr(m_bytes.constData() + m_at, '\0', size_t(left()));
        if (!end)
            return std::nullopt;
        const QByteArrayView view(m_bytes.constData() + m_at,
                                  static_cast<const char *>(end) - (m_bytes.constData() + m_at));
        m_at += view.size() + 1;
        return view;
    }
    bool skipTexts(int count) {
        for (int i = 0; i < count; ++i) {
            if (!number<quint8>() || !text())
                return false;
        }
        return true;
    }

private:
    const QByteArray &m_bytes;
    qsizetype m_at = 0;
};

std::optional<PathStamp> readStamp(Reader &reader) {
    const std::optional<quint32> size = reader.number<quint32>();
    const std::optional<QByteArrayView> path = size ? reader.bytes(*size) : std::nullopt;
    const std::optional<qint64> seconds = reader.number<qint64>();
    const std::optional<qint64> nanoseconds = reader.number<qint64>();
    if (!path || !seconds || !nanoseconds)
        return std::nullopt;
    return PathStamp{path->toByteArray(), *seconds, *nanoseconds};
}

} // namespace

PathStamp PathStamp::of(const QByteArray &path) {
    PathStamp stamp{path};
    struct stat status {};
    if (::stat(path.constData(), &status) == 0) {
        stamp.seconds = status.st_mtim.tv_sec;
        stamp.nanoseconds = status.st_mtim.tv_nsec;
    }
    return stamp;
}

bool stampsAreCurrent(const std::vector<PathStamp> &stamps) {
    return std::all_of(stamps.cbegin(), stamps.cend(),
                       [](const PathStamp &stamp) { return PathStamp::of(stamp.path) == stamp; });
}

FaceTable::Builder::Builder(const QByteArray &key, const std::vector<PathStamp> &stamps) {
    m_bytes.append(Magic);
    append(m_bytes, quint32(key.size()));
    m_bytes.append(key);
    append(m_bytes, quint32(stamps.size()));
    for (const PathStamp &stamp : stamps) {
        append(m_bytes, quint32(stamp.path.size()));
        m_bytes.append(stamp.path);
        append(m_bytes, qint64(stamp.seconds));
        append(m_bytes, qint64(stamp.nanoseconds));
    }
    // The count of faces, written when the table is finished.
    m_countAt = m_bytes.size();
    append(m_bytes, quint32(0));
}

void FaceTable::Builder::add(const Entry &face) {
    const int count = int(std::min<qsizetype>(face.names.size(), kMaxNames));
    append(m_bytes, qint32(face.index));
    append(m_bytes, quint8(face.fontType));
    append(m_bytes, quint8((face.symbol ? kSymbolFlag : 0) | (face.outline ? kOutlineFlag : 0)));
    append(m_bytes, quint8(count));
    appendText(m_bytes, face.file);
    for (const Name &name : face.names.first(count)) {
        append(m_bytes, quint8(name.listed ? 1 : 0));
        appendText(m_bytes, name.text);
    }
    ++m_count;
}

// The finished table is read back as a saved one is, so both are indexed by
// the same code.
FaceTable FaceTable::Builder::finish() {
    qToLittleEndian(m_count, m_bytes.data() + m_countAt);
    std::optional<FaceTable> table = read(std::exchange(m_bytes, {}));
    return table ? std::move(*table) : FaceTable();
}

std::optional<FaceTable> FaceTable::read(QByteArray bytes) {
    FaceTable table;
    table.m_bytes = std::move(bytes);
    Reader reader(table.m_bytes);
    const std::optional<QByteArrayView> magic = reader.bytes(Magic.size());
    if (!magic || *magic != Magic)
        return std::nullopt;
    const std::optional<quint32> keySize = reader.number<quint32>();
    const std::optional<QByteArrayView> key = keySize ? reader.bytes(*keySize) : std::nullopt;
    const std::optional<quint32> stampCount = reader.number<quint32>();
    if (!key || !stampCount)
        return std::nullopt;
    table.m_key = key->toByteArray();
    for (quint32 i = 0; i < *stampCount; ++i) {
        const std::optional<PathStamp> stamp = readStamp(reader);
        if (!stamp)
            return std::nullopt;
        table.m_stamps.push_back(*stamp);
    }
    const std::optional<quint32> faceCount = reader.number<quint32>();
    // Each face takes at least its fixed part and an empty file name, so a
    // count beyond that is damage, not a reason to reserve memory.
    if (!faceCount || *faceCount > reader.left() / (kFixedFaceSize + 1))
        return std::nullopt;
    table.m_faces.reserve(*faceCount);
    for (quint32 i = 0; i < *faceCount; ++i) {
        const auto offset = quint32(reader.position());
        const bool fixed = reader.bytes(kFixedFaceSize - 1).has_value();
        const std::optional<quint8> nameCount = reader.number<quint8>();
        if (!fixed || !nameCount || !reader.text())
            return std::nullopt;
        const auto names = quint32(reader.position());
        if (!reader.skipTexts(*nameCount))
            return std::nullopt;
        table.m_faces.push_back({offset, names});
    }
    if (!reader.atEnd())
        return std::nullopt;
    return table;
}

QByteArrayView FaceTable::file(qsizetype face) const {
    const Face &f = m_faces[size_t(face)];
    const char *start = m_bytes.constData() + f.offset + kFixedFaceSize;
    return QByteArrayView(start, f.names - (f.offset + kFixedFaceSize) - 1);
}

int FaceTable::index(qsizetype face) const {
    return qFromLittleEndian<qint32>(m_bytes.constData() + m_faces[size_t(face)].offset);
}

int FaceTable::fontType(qsizetype face) const {
    return quint8(m_bytes.at(m_faces[size_t(face)].offset + kKindAt));
}

bool FaceTable::symbol(qsizetype face) const {
    return (quint8(m_bytes.at(m_faces[size_t(face)].offset + kFlagsAt)) & kSymbolFlag) != 0;
}

bool FaceTable::outline(qsizetype face) const {
    return (quint8(m_bytes.at(m_faces[size_t(face)].offset + kFlagsAt)) & kOutlineFlag) != 0;
}

int FaceTable::nameCount(qsizetype face) const {
    return quint8(m_bytes.at(m_faces[size_t(face)].offset + kNameCountAt));
}

QList<FaceTable::Name> FaceTable::names(qsizetype face) const {
    QList<Name> names;
    names.reserve(nameCount(face));
    forEachName(face, [&names](const Name &name) { names.append(name); });
    return names;
}

} // namespace Typeloom
