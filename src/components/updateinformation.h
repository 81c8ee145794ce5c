// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include <optional>

namespace Typeloom {

// What an update information file announces for one program. The file is a
// small INI file with one section per program:
//
//   [Typeloom]
//   Version=3.9.1
//   Notice=message
//
// Version is major.minor.revision in decimal: the minor and revision numbers
// below 10000 (the packed form gives each four digits), and the whole packed
// number within 32 bits, which allows a major number up to 21.
// Notice says how loudly a start of an older version tells about it: "menu"
// (the default) only marks the Help menu's update entry, "message" also shows
// a message, "updater" also opens the update dialog.
struct UpdateInformation {
    enum class Notice { Menu, Message, Updater };

    qint16 major = 0;
    qint16 minor = 0;
    qint16 revision = 0;
    qint32 versionNumber = 0; // the packed form the version check compares
    Notice notice = Notice::Menu;

    QString versionText() const;
};

// nullopt when the bytes hold no section for the program (matched without
// regard to case), no Version key, or a version not of the form above or too
// large to pack. An unknown Notice counts as "menu".
std::optional<UpdateInformation> parseUpdateInformation(QByteArrayView bytes,
                                                        const QString &program);

// Where the update information of a configured address comes from: nowhere
// (no address), a file on this machine (a path from the root, or a file://
// address), or a web server (an https:// address). Anything else is refused,
// plain http:// included: an unauthenticated answer could announce versions
// that do not exist.
class UpdateSource {
public:
    enum class Kind { None, LocalFile, Remote, Unsupported };

    explicit UpdateSource(const QString &address);

    Kind kind() const { return m_kind; }
    QString address() const { return m_address; }
    QString localFile() const { return m_localFile; }
    QUrl url() const { return m_url; }

    // The copy of downloaded update information kept in the storage folder;
    // empty when there is no storage folder.
    static QString cacheFile(const QString &storagePath);

private:
    Kind m_kind = Kind::None;
    QString m_address;
    QString m_localFile;
    QUrl m_url;
};

// Update information read, or why it could not be.
struct UpdateRead {
    std::optional<UpdateInformation> information;
    QString error; // a sentence for the user; empty when information is set
};

// What is already on this machine, without touching the network: the local
// file, or for a web address the copy from an earlier download.
UpdateRead readStoredUpdateInformation(const UpdateSource &source, const QString &program,
                                       const QString &cacheFile);

// The information in bytes that came from `origin` (a path or an address).
UpdateRead updateInformationFrom(QByteArrayView bytes, const QString &program,
                                 const QString &origin);

} // namespace Typeloom
