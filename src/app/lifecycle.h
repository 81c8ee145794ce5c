// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

namespace Typeloom {

class clsCompany;
class FavoritesController;
class Printer;
class PrinterCollection;
class frmTypeloom;
class MessageBox;
class ScrollBar;

// The window's way in and way out: Load brings every piece of state into being
// in a fixed order before the window is shown; closing the window, by whatever
// means, saves the favourites (QueryUnload) and then the two sizes and the
// window's place (Unload), once.
//
// Every step stands on its own: one that cannot do its work (a component that
// is not installed, a storage folder that cannot be created, a settings value
// that makes no sense) leaves its value as it was, and the next step runs.
// Saves that fail on the way out are kept in saveFailures, for the program to
// report on the standard error once the window is gone. When the user closed
// the window they are also shown in one warning box before the program ends,
// for a desktop user never reads the standard error; when the session ends
// (endSession) nothing is shown, so that nothing holds up the logout.
//
// A size that this run did not change is not saved over one that another copy
// of the program saved meanwhile; otherwise each size is written at the way
// out, in plain decimal.
class Lifecycle : public QObject {
    Q_OBJECT
public:
    Lifecycle(frmTypeloom &form, FavoritesController &favorites, Printer &printer,
              const PrinterCollection &printers, Typeloom::MessageBox &messageBox,
              QObject *parent = nullptr);

    void Initialize();
    void Load();
    void QueryUnload();
    void Unload();

    // Closes the window for the end of the session (a logout, a shutdown, a
    // kill): the same way out, but failed saves go to the standard error only.
    void endSession();

    // One line for each save of the way out that failed, naming the file and
    // the reason; empty when everything was saved.
    QStringList saveFailures() const { return m_saveFailures; }

Q_SIGNALS:
    // Raised just before the start-up version check, so that the company's
    // notices can be connected while the check runs; the company object is
    // gone once Load returns.
    void companyCreated(Typeloom::clsCompany &company);

private:
    void removeSaveLeftovers();
    void restoreSize(Typeloom::ScrollBar &bar, const QString &key);
    void saveSize(const Typeloom::ScrollBar &bar, const QString &key);
    void recordSaveFailure(const QString &file, const QString &reason);
    void showSaveFailures();
    void setJumpLabelCursors(bool pointingHand);
    void startKeepingPosition();
    void keepPosition(bool restore);
    void checkForNewerVersion();

    frmTypeloom &m_form;
    FavoritesController &m_favorites;
    Printer &m_printer;
    const PrinterCollection &m_printers;
    Typeloom::MessageBox &m_messageBox;
    QHash<QString, int> m_sizesAtStart;
    QStringList m_saveFailures;
    // Each file that could not be saved, with its first reason, in order.
    QList<std::pair<QString, QString>> m_unsavedFiles;
    bool m_sessionEnding = false;
};

} // namespace Typeloom
