#pragma once

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

// A private copy of a fixture font under a family name of its own, registered with
// Qt and fontconfig as an application font. A test can truncate or delete the copy
// to get a font that is installed but cannot be loaded, without touching the
// fixture fonts other tests see. The copy lives in a temporary folder that goes
// away with the object.
class RegisteredFontCopy {
public:
    RegisteredFontCopy()
        : m_family(nextFamilyName())
        , m_file(m_dir.filePath(m_family + QStringLiteral(".ttf"))) {
        if (m_dir.isValid() && writeRenamedCopy())
            m_fontId = QFontDatabase::addApplicationFont(m_file);
    }
    ~RegisteredFontCopy() {
        if (m_fontId >= 0)
            QFontDatabase::removeApplicationFont(m_fontId);
    }
    RegisteredFontCopy(const RegisteredFontCopy &) = delete;
    RegisteredFontCopy &operator=(const RegisteredFontCopy &) = delete;

    bool isValid() const { return m_fontId >= 0; }
    QString family() const { return m_family; }
    QString filePath() const { return m_file; }

    bool truncate(qint64 size) const { return QFile::resize(m_file, size); }
    bool remove() const { return QFile::remove(m_file); }

private:
    static constexpr const char *SourceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char *SourceFamily = "DejaVu Sans";

    // The family name is patched in place in the name table, so the new name must
    // have the length of the old one: "Typeloom" and three digits.
    static QString nextFamilyName() {
        static int serial = 0;
        return QStringLiteral("Typeloom%1").arg(++serial, 3, 10, QLatin1Char('0'));
    }

    static QByteArray utf16BigEndian(const QString &text) {
        QByteArray bytes;
        for (const QChar c : text)
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        return bytes;
    }

    // The name table holds the family as Mac Roman and as UTF-16 big-endian text.
    bool writeRenamedCopy() const {
        QFile source(QString::fromLatin1(SourceFile));
        if (!source.open(QIODevice::ReadOnly))
            return false;
        const QString oldName = QString::fromLatin1(SourceFamily);
        QByteArray data = source.readAll();
        data.replace(oldName.toLatin1(), m_family.toLatin1());
        data.replace(utf16BigEndian(oldName), utf16BigEndian(m_family));

        QFile copy(m_file);
        return copy.open(QIODevice::WriteOnly) && copy.write(data) == data.size();
    }

    QTemporaryDir m_dir;
    QString m_family;
    QString m_file;
    int m_fontId = -1;
};
