// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// "Print to PDF" where the file cannot simply be written: a disk without room,
// a read-only folder, a pipe in place of the file. The printout must say which
// file and why, leave no part of a PDF behind, write the whole PDF when asked
// to retry, and leave the next document unspoilt. The disks are small tmpfs
// mounts in a mount namespace of the test's own, so none outlives it.

#include "core/globals.h"
#include "fontbackend/fontconfiginstalledfonts.h"
#include "pdftools.h"
#include "printing/chrmapprintout.h"
#include "printing/fixedpitchlist.h"
#include "printing/qtprinter.h"
#include "support/fakeprinters.h"
#include "support/programfonts.h"
#include "window/frmtypeloom.h"
#include "window/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace Typeloom;

namespace {

// Set by main() when the test could make a mount namespace of its own.
bool g_canMount = false;

// A hang is a failure, not a wait for ctest's time-out: after this long the
// process ends on SIGALRM.
constexpr unsigned kHangGuardSeconds = 120;

// Answers each box through a handler that may also change the world, as a
// user who frees some room before pressing Retry does.
class ScriptedMessageBox : public MessageBox {
public:
    std::function<Answer(int shownBefore)> answer = [](int) { return Answer::Abort; };
    QStringList texts;

    Answer show(QWidget *, const QString &text, Buttons, Icon, const QString &) override {
        texts.append(text);
        return answer(int(texts.size()) - 1);
    }
};

bool mountTmpfs(const QString &folder, const QByteArray &options, unsigned long flags = 0) {
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags,
                   options.constData()) == 0;
}

bool resizeTmpfs(const QString &folder, const QByteArray &size) {
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_REMOUNT,
                   ("size=" + size).constData()) == 0;
}

QStringList filesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

Q_DECLARE_METATYPE(Typeloom::MessageBox::Answer)

class tst_PdfFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir{QCoreApplication::applicationDirPath() + u"/pdffile-XXXXXX"_s};
    FakePrinterCollection m_printers = FakePrinterCollection::pdfOnly();
    FakePdfFileDialog m_fileDialog;
    FontconfigInstalledFonts m_fonts{ProgramFonts::instance().fonts().library(),
                                     ProgramFonts::instance().fonts().qtFonts()};
    ScriptedMessageBox m_messages;
    frmTypeloom m_form;
    QStringList m_mounts;

    void printMap(QtPrinter &printer) {
        ChrMapPrintout(m_form, printer, m_messages).PrintChrMap(u"DejaVu Sans"_s, 0);
    }

    // A fresh folder; a tmpfs of `options` when they are given.
    QString folder(const QString &name, const QByteArray &options = {}, unsigned long flags = 0) {
        const QString path = m_dir.filePath(name);
        if (!QDir().mkpath(path))
            return {};
        if (options.isEmpty())
            return path;
        if (!mountTmpfs(path, options, flags))
            return {};
        m_mounts.append(path);
        return path;
    }

    // The next document, into a folder with room, is whole.
    void verifyNextDocumentIsWhole(QtPrinter &printer) {
        m_messages.texts.clear();
        m_fileDialog.path = folder(u"roomy"_s) + u"/next.pdf"_s;
        printMap(printer);
        QCOMPARE(m_messages.texts, QStringList());
        QCOMPARE(pdftools::info(*m_fileDialog.path).pages, 1);
        QVERIFY(pdftools::text(*m_fileDialog.path).contains(u"Spacebar"_s));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        globals::sExeName = u"Typeloom"_s;
    }
    void init() {
        m_messages.texts.clear();
        m_messages.answer = [](int) { return MessageBox::Answer::Abort; };
        m_fileDialog.asked = 0;
        ::alarm(kHangGuardSeconds);
    }
    void cleanup() {
        ::alarm(0);
        for (const QString &mounted : std::as_const(m_mounts))
            ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
        m_mounts.clear();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // A map of some 20 KB onto an 8 KiB disk: the box names the file and
    // the reason; Abort and Ignore leave nothing, and Retry, once there is
    // room, writes the whole PDF.
    void fullDisk_data() {
        QTest::addColumn<MessageBox::Answer>("answer");
        QTest::newRow("abort") << MessageBox::Answer::Abort;
        QTest::newRow("ignore") << MessageBox::Answer::Ignore;
        QTest::newRow("retry with room") << MessageBox::Answer::Retry;
    }
    void fullDisk() {
        QFETCH(MessageBox::Answer, answer);
        if (!g_canMount)
            QSKIP("mounting a tmpfs needs root and a mount namespace of the test's own");
        const QString disk = folder(u"small"_s, "size=8k");
        QVERIFY(!disk.isEmpty());
        const QString pdf = disk + u"/map.pdf"_s;
        m_fileDialog.path = pdf;
        const bool retry = answer == MessageBox::Answer::Retry;
        bool resized = false;
        m_messages.answer = [&](int shownBefore) {
            if (retry && shownBefore == 0)
                resized = resizeTmpfs(disk, "4m");
            return shownBefore == 0 ? answer : MessageBox::Answer::Abort;
        };
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        printMap(printer);

        QCOMPARE(m_messages.texts.size(), 1);
        const QString text = m_messages.texts.first();
        QVERIFY2(text.startsWith(u"Error 75: "_s), qPrintable(text));
        QVERIFY2(text.contains(pdf), qPrintable(text));
        QVERIFY2(text.contains(qt_error_string(ENOSPC)), qPrintable(text));
        QCOMPARE(m_fileDialog.asked, 1);
        QCOMPARE(resized, retry);
        if (retry) {
            QCOMPARE(filesIn(disk), QStringList{u"map.pdf"_s});
            QCOMPARE(pdftools::info(pdf).pages, 1);
            QVERIFY(pdftools::text(pdf).contains(u"Alt+0255"_s));
        } else {
            // Neither the PDF nor a temporary file of it.
            QCOMPARE(filesIn(disk), QStringList());
        }
        verifyNextDocumentIsWhole(printer);
    }

    // A folder that takes no file is told before anything is drawn, naming
    // the file and the reason. Ignore prints the rest nowhere and asks
    // nothing more; Retry asks where to save once more.
    // A file that is there already is replaced through the folder too.
    void readOnlyFolder_data() {
        QTest::addColumn<MessageBox::Answer>("answer");
        QTest::addColumn<bool>("existing");
        QTest::newRow("ignore") << MessageBox::Answer::Ignore << false;
        QTest::newRow("ignore, over an old PDF") << MessageBox::Answer::Ignore << true;
        QTest::newRow("retry elsewhere") << MessageBox::Answer::Retry << false;
    }
    void readOnlyFolder() {
        QFETCH(MessageBox::Answer, answer);
        QFETCH(bool, existing);
        if (!g_canMount)
            QSKIP("mounting a tmpfs needs root and a mount namespace of the test's own");
        const QString readOnly = folder(u"read-only"_s, "size=1m");
        QVERIFY(!readOnly.isEmpty());
        const QString pdf = readOnly + u"/map.pdf"_s;
        if (existing) {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        QVERIFY(::mount(nullptr, QFile::encodeName(readOnly).constData(), nullptr,
                        MS_REMOUNT | MS_RDONLY, nullptr) == 0);
        const QString elsewhere = folder(u"elsewhere"_s) + u"/map.pdf"_s;
        m_fileDialog.path = pdf;
        m_messages.answer = [&](int shownBefore) {
            if (shownBefore > 0)
                return MessageBox::Answer::Abort;
            m_fileDialog.path = elsewhere;
            return answer;
        };
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        printMap(printer);

        QCOMPARE(m_messages.texts.size(), 1);
        const QString text = m_messages.texts.first();
        QVERIFY2(text.contains(u"\""_s + pdf + u"\""_s), qPrintable(text));
        QVERIFY2(text.contains(qt_error_string(EROFS)), qPrintable(text));
        QCOMPARE(filesIn(readOnly), existing ? QStringList{u"map.pdf"_s} : QStringList());
        if (answer == MessageBox::Answer::Ignore) {
            QCOMPARE(m_fileDialog.asked, 1);
            QVERIFY(!QFileInfo::exists(elsewhere));
        } else {
            QCOMPARE(m_fileDialog.asked, 2);
            QCOMPARE(pdftools::info(elsewhere).pages, 1);
        }
        verifyNextDocumentIsWhole(printer);
    }

    // A pipe where the PDF should go is refused without being opened: with
    // no reader or writer on it, opening it to write would block the window.
    // Either printout tells it once and asks for no other file.
    void pipeInPlaceOfTheFile_data() {
        QTest::addColumn<bool>("fixedPitchList"); // else the character map
        QTest::newRow("character map") << false;
        QTest::newRow("fixed-pitch list") << true;
    }
    void pipeInPlaceOfTheFile() {
        QFETCH(bool, fixedPitchList);
        const QString pipe = folder(u"pipe"_s) + u"/map.pdf"_s;
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        m_fileDialog.path = pipe;
        m_messages.answer = [](int) { return MessageBox::Answer::Ignore; };
        bool queuedEventRan = false;
        QTimer::singleShot(0, this, [&queuedEventRan] { queuedEventRan = true; });
        QtPrinter printer(m_printers, m_fileDialog, m_fonts);
        if (fixedPitchList) {
            m_form.fntLst->clear();
            m_form.fntLst->addItems({u"DejaVu Sans Mono"_s, u"Liberation Mono"_s});
            FixedPitchList(m_form, printer, m_fonts, m_messages).PrintFixedPitchFonts();
        } else {
            printMap(printer);
        }

        QCOMPARE(m_messages.texts.size(), 1);
        QCOMPARE(m_fileDialog.asked, 1);
        const QString text = m_messages.texts.first();
        QVERIFY2(text.contains(u"\""_s + pipe + u"\""_s), qPrintable(text));
        QVERIFY2(text.contains(u"not a regular file"_s), qPrintable(text));
        QTRY_VERIFY(queuedEventRan);
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(pipe).constData(), &status) == 0 &&
                S_ISFIFO(status.st_mode));
        verifyNextDocumentIsWhole(printer);
    }
};

int main(int argc, char **argv) {
    // Mounts made from here on are this process's own and vanish with it.
    g_canMount = ::unshare(CLONE_NEWNS) == 0 &&
                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!g_canMount)
        std::fprintf(stderr, "tst_pdffile: no mount namespace (%s); the disk cases are skipped\n",
                     std::strerror(errno));
    ProgramFonts::instance();
    QApplication application(argc, argv);
    ProgramFonts::instance().fonts().addDesktopFont();
    tst_PdfFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pdffile.moc"
