#pragma once

#include "fonts/FontconfigHandles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The program's own fontconfig configuration, holding the system's whole font
// set. Qt draws from a configuration of its own that holds only the faces the
// window needs (QtFontSet); the catalogue, the font check and every file lookup
// come here, so Qt never reads the whole collection.
//
// The configuration is the one the environment names (FONTCONFIG_FILE, else the
// system's), read from fontconfig's caches. Pattern pointers handed out stay
// valid until the next reload.
class FontconfigLibrary {
public:
    FontconfigLibrary();

    // False when fontconfig could not load a configuration: nothing is listed.
    bool isLoaded() const { return m_config != nullptr; }
    FcConfig *config() const { return m_config.get(); }

    // Loads the configuration again when a font folder or a configuration file
    // changed since the last load. True when it did.
    bool bringUpToDate();
    // Counts the loads, so that what is built from the faces can be kept until
    // the next one.
    int generation() const { return m_generation; }

    // Every face of the set, system fonts first.
    const std::vector<FcPattern *> &faces() const { return m_faces; }

    // The faces one of whose family names is `family` up to case (any of a
    // face's names, localised ones too), in the order Qt's own listing of the
    // whole set would meet them: among faces that fit a request equally well,
    // Qt takes the one it met first.
    QList<FcPattern *> facesOf(const QString &family) const;
    // The same for several families.
    QList<QList<FcPattern *>> facesOf(const QStringList &families) const;

private:
    struct FolderStamp {
        QByteArray path;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        friend bool operator==(const FolderStamp &, const FolderStamp &) = default;
    };

    // One family name of one face, by a hash of the name as fontconfig folds
    // its case; sorted by hash, then by the face's place in the set.
    struct NameEntry {
        quint32 hash = 0;
        quint32 face = 0;
    };

    void load(fc::ConfigPtr config);
    std::vector<FolderStamp> folderStamps() const;
    const std::vector<NameEntry> &nameIndex() const;
    QList<FcPattern *> facesNamed(const QByteArray &family) const;
    QList<FcPattern *> inQtOrder(const QList<FcPattern *> &faces) const;

    fc::ConfigPtr m_config;
    // fontconfig compares folder times in whole seconds, so a font installed in
    // the second of the last check would go unseen; these are exact.
    std::vector<FolderStamp> m_folders;
    std::vector<FcPattern *> m_faces;
    // Built at the first lookup after a load: one pass over the set, where
    // each lookup would otherwise pass over every face again.
    mutable std::vector<NameEntry> m_names;
    mutable bool m_indexed = false;
    int m_generation = 0;
};
