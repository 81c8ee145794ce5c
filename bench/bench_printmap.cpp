// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Time to print one character map of DejaVu Sans to a PDF file, against a bare
// QPainter that draws the same 224 entries, lines and frame at fixed places
// with no layout arithmetic, no error steps and no font resolution. The ratio
// of the two is the cost of the printout's own work.
#include "app/systemfonts.h"
#include "benchsupport.h"
#include "core/codepage.h"
#include "core/globals.h"
#include "fontbackend/fontconfiginstalledfonts.h"
#include "printing/chrmapprintout.h"
#include "printing/pdffiledialog.h"
#include "printing/printercollection.h"
#include "printing/qtprinter.h"
#include "window/messagebox.h"
#include <QWidget>

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

using namespace Typeloom;

namespace {

// Set up as the program sets its fonts up, so the printout gives Qt its fonts
// as it does in use.
SystemFonts *fonts = nullptr;

class PdfOnly : public PrinterCollection {
public:
    QList<PrinterDescription> printers() const override {
        return {CupsPrinterCollection::pdfPrinter()};
    }
    QString defaultPrinterName() const override { return CupsPrinterCollection::pdfPrinterName(); }
};

class FixedPath : public PdfFileDialog {
public:
    explicit FixedPath(QString path)
        : m_path(std::move(path)) {}
    std::optional<QString> askSavePath() override { return m_path; }

private:
    QString m_path;
};

// No box is expected; one would end the printout at once and void the run.
class AbortingBox : public MessageBox {
public:
    int shown = 0;
    Answer show(QWidget *, const QString &, Buttons, Icon, const QString &) override {
        ++shown;
        return Answer::Abort;
    }
};

void BM_PrintMapToPdf(benchmark::State &state) {
    QTemporaryDir dir;
    globals::sExeName = QStringLiteral("Typeloom");
    PdfOnly printers;
    FixedPath fileDialog(dir.filePath(QStringLiteral("map.pdf")));
    AbortingBox messages;
    QWidget parent;
    FontconfigInstalledFonts installed(fonts->library(), fonts->qtFonts());
    QtPrinter printer(printers, fileDialog, installed);
    ChrMapPrintout printout(parent, printer, messages);
    for (auto _ : state)
        printout.PrintChrMap(QStringLiteral("DejaVu Sans"), 0);
    if (messages.shown > 0)
        state.SkipWithError("the printout showed an error box");
}
BENCHMARK(BM_PrintMapToPdf)->Unit(benchmark::kMillisecond);

void BM_BarePainterMap(benchmark::State &state) {
    QTemporaryDir dir;
    const QFont label(QStringLiteral("Liberation Serif"), 12);
    const QFont map(QStringLiteral("DejaVu Sans"), 12);
    for (auto _ : state) {
        QPrinter device(QPrinter::HighResolution);
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(dir.filePath(QStringLiteral("bare.pdf")));
        QPainter painter(&device);
        const QRect page = painter.viewport();
        const int pitch = page.height() / 60;
        painter.drawRect(page.adjusted(0, pitch * 2, -1, -1));
        for (int code = 32; code <= 255; ++code) {
            const int row = (code - 32) % 56;
            const int column = (code - 32) / 56;
            const int x = column * page.width() / 4;
            const int y = pitch * (3 + row);
            painter.setFont(label);
            painter.drawText(x, y, QStringLiteral("Alt+0") + QString::number(code));
            painter.setFont(map);
            painter.drawText(x + page.width() / 8, y, charOfCode(code));
            painter.drawLine(0, y + pitch / 4, page.width(), y + pitch / 4);
        }
        painter.end();
    }
}
BENCHMARK(BM_BarePainterMap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    SystemFonts systemFonts;
    systemFonts.installWindowFaces();
    fonts = &systemFonts;
    return runWidgetBenchmarks(argc, argv);
}
