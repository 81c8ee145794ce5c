// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/atomicfile.h"
#include "core/facetable.h"
#include "fonts/fontfixtures.h"
#include "support/pipehangguard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Typeloom;

// What is no font file at all where a font file should be: a device that
// never ends (/dev/zero) or a pipe that no one writes to, named by the saved
// table of faces or put in an installed font's place while the program runs.
// The preview must refuse it with the Font Error at once, without blocking the
// window or filling the memory.
class TestOddFontFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savedTableNamesNoFontFile_data();
    void savedTableNamesNoFontFile();
    void fontReplacedWhileRunning_data();
    void fontReplacedWhileRunning();
    void otherFaceReplacedByPipe();
};

namespace {

qint64 residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// A preview reads no font data of its own worth speaking of; a file read
// without end grows by gigabytes.
constexpr qint64 MaxGrowthKilobytes = 64 * 1024;

// Selects `family` in the font list, as a click does, and expects the Font
// Error for `file`, given promptly: the window then takes the next queued
// event, and its memory has not grown.
void expectRefused(frmTypeloom &form, FakeMessageBox &messages, const QString &family,
                   const QString &file, PipeHangGuard *guard = nullptr) {
    const qint64 before = residentKilobytes();
    const qsizetype shown = messages.shown().size();
    form.fntLst->setListIndex(form.fntLst->findStringExact(family));
    QVERIFY2(!guard || !guard->released(), "the preview blocked on the pipe");

    bool taken = false;
    QMetaObject::invokeMethod(
        &form, [&taken] { taken = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(taken);
    QVERIFY2(residentKilobytes() - before < MaxGrowthKilobytes,
             qPrintable(QStringLiteral("%1 kB more").arg(residentKilobytes() - before)));
    QCOMPARE(messages.shown().size(), shown + 1);
    const FakeMessageBox::Shown &box = messages.shown().last();
    QCOMPARE(box.title, QStringLiteral("Font Error"));
    QVERIFY2(box.text.contains(QStringLiteral("ERROR: 1002")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("\"%1\"").arg(file)), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("It is not a regular file.")), qPrintable(box.text));
    QVERIFY(form.lblS->caption().value_or(QString()).isEmpty());
}

// The saved table as the program wrote it, with one more face: a family of
// its own in `file`.
bool saveTableWith(const QString &table, const QString &file, const QByteArray &family) {
    std::optional<QByteArray> bytes = readWholeFile(table);
    std::optional<FaceTable> saved = bytes ? FaceTable::read(*bytes) : std::nullopt;
    if (!saved)
        return false;
    FaceTable::Builder builder(saved->key(), saved->stamps());
    for (qsizetype face = 0; face < saved->size(); ++face)
        builder.add({saved->file(face), saved->index(face), saved->fontType(face),
                     saved->symbol(face), saved->outline(face), saved->names(face)});
    const QByteArray path = QFile::encodeName(file);
    builder.add({path, 0, FontType::kTrueType, false, true, {{family, true}}});
    return writeFileAtomically(table, builder.finish().bytes());
}

} // namespace

void TestOddFontFiles::savedTableNamesNoFontFile_data() {
    QTest::addColumn<bool>("pipe");
    QTest::newRow("a device that never ends") << false;
    QTest::newRow("a pipe no one writes to") << true;
}

// The table is trusted while its stamps hold: a face in it may name anything.
void TestOddFontFiles::savedTableNamesNoFontFile() {
    QFETCH(bool, pipe);
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("fonts.table"));
    const QString file =
        pipe ? dir.filePath(QStringLiteral("font.ttf")) : QStringLiteral("/dev/zero");
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    QVERIFY(SystemFonts(table).library().isLoaded());
    QVERIFY(saveTableWith(table, file, "Typeloom Odd"));
    SystemFonts fonts(table);
    QVERIFY(fonts.library().startedFromSavedTable());
    std::optional<PipeHangGuard> guard;
    if (pipe)
        guard.emplace(file);

    TestApp app{{.real = TestApp::realFonts(fonts)}};
    app.showStarted();
    QVERIFY(app.form().fntLst->findStringExact(QStringLiteral("Typeloom Odd")) > -1);
    expectRefused(app.form(), app.messageBox(), QStringLiteral("Typeloom Odd"), file,
                  guard ? &*guard : nullptr);
}

void TestOddFontFiles::fontReplacedWhileRunning_data() {
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("link to a device, never shown") << false << false;
    QTest::newRow("link to a device, shown before") << false << true;
    QTest::newRow("pipe, never shown") << true << false;
    QTest::newRow("pipe, shown before") << true << true;
}

// An installed font is listed; then its file becomes no font file. Shown
// before, the family's faces are known and Qt has its file.
void TestOddFontFiles::fontReplacedWhileRunning() {
    QFETCH(bool, pipe);
    QFETCH(bool, shownBefore);
    const InstalledFontCopy font(InstalledFontCopy::Reading::AtNextCategory);
    QVERIFY(font.isValid());
    ProgramOnItsFonts program;
    frmTypeloom &form = program.form();
    QVERIFY(form.fntLst->findStringExact(font.family()) > -1);
    if (shownBefore) {
        form.fntLst->setListIndex(form.fntLst->findStringExact(font.family()));
        QVERIFY(program.messages->shown().isEmpty());
        form.fntLst->setListIndex(form.fntLst->findStringExact(QStringLiteral("DejaVu Sans")));
    }

    QVERIFY(pipe ? replaceByPipe(font.filePath())
                 : replaceByLink(font.filePath(), QStringLiteral("/dev/zero")));
    std::optional<PipeHangGuard> guard;
    if (pipe)
        guard.emplace(font.filePath());
    expectRefused(form, *program.messages, font.family(), font.filePath(),
                  guard ? &*guard : nullptr);
}

// The bold face's file becomes a pipe after the family was looked up: the
// family is shown from its regular face, as when the bold file is gone, and
// Qt is never handed the pipe. (The pipe goes again at the end: the font
// folder is the next test's too.)
void TestOddFontFiles::otherFaceReplacedByPipe() {
    InstalledFontCopy font(InstalledFontCopy::Reading::AtNextCategory);
    QVERIFY(font.isValid());
    ProgramOnItsFonts program;
    frmTypeloom &form = program.form();
    const QString bold = font.addBoldFace();
    QVERIFY(!bold.isEmpty());
    QVERIFY(replaceByPipe(bold));
    const PipeHangGuard guard(bold);

    form.fntLst->setListIndex(form.fntLst->findStringExact(font.family()));

    QVERIFY2(!guard.released(), "the preview blocked on the pipe");
    QVERIFY(program.messages->shown().isEmpty());
    QVERIFY(!form.lblS->caption().value_or(QString()).isEmpty());
    QCOMPARE(QFontInfo(form.lblS->font()).family(), font.family());
    QVERIFY(QFile::remove(bold));
}

TYPELOOM_PROGRAM_FONTS_MAIN(TestOddFontFiles)
#include "tst_oddfontfiles.moc"
