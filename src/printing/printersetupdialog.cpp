// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printersetupdialog.h"

#include "printing/printersettingcodes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace Typeloom {

namespace {

constexpr int kMaxCopies = 32767;

QComboBox *namedCombo(const QString &name, const QString &accessibleName, QWidget *parent) {
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setAccessibleName(accessibleName);
    return combo;
}

// Selects the entry whose data is the code, else the first.
void selectCode(QComboBox *combo, int code) {
    const int index = combo->findData(code);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

QString colorModeName(QPrinter::ColorMode mode) {
    return mode == QPrinter::Color ? PrinterSetupDialog::tr("Colour")
                                   : PrinterSetupDialog::tr("Monochrome");
}

QString duplexName(QPrinter::DuplexMode mode) {
    switch (mode) {
    case QPrinter::DuplexLongSide:
        return PrinterSetupDialog::tr("Both sides, long edge");
    case QPrinter::DuplexShortSide:
        return PrinterSetupDialog::tr("Both sides, short edge");
    default:
        return PrinterSetupDialog::tr("One side");
    }
}

} // namespace

PrinterSetupDialog::PrinterSetupDialog(const QList<PrinterDescription> &printers,
                                       const PrinterChoice &initial, QWidget *parent)
    : QDialog(parent)
    , m_printers(printers)
    , m_initial(initial) {
    setObjectName(QStringLiteral("PrinterSetupDialog"));
    setWindowTitle(tr("Printer Setup"));

    m_printer = namedCombo(QStringLiteral("cboPrinter"), tr("Printer"), this);
    // The queue's name is what the settings keep; the PDF printer's is shown
    // in the user's language.
    for (const PrinterDescription &printer : m_printers)
        m_printer->addItem(printer.isPdf ? tr("Print to PDF") : printer.name, printer.name);

    m_portrait = new QRadioButton(tr("&Portrait"), this);
    m_portrait->setObjectName(QStringLiteral("optPortrait"));
    m_landscape = new QRadioButton(tr("&Landscape"), this);
    m_landscape->setObjectName(QStringLiteral("optLandscape"));
    (initial.orientation == printercodes::orientationCode(QPageLayout::Landscape) ? m_landscape
                                                                                  : m_portrait)
        ->setChecked(true);
    auto *orientation = new QHBoxLayout;
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);

    m_paperSize = namedCombo(QStringLiteral("cboPaperSize"), tr("Paper size"), this);
    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("spnCopies"));
    m_copies->setAccessibleName(tr("Copies"));
    m_copies->setRange(1, kMaxCopies);
    m_copies->setValue(std::max<int>(1, initial.copies));
    m_colorMode = namedCombo(QStringLiteral("cboColorMode"), tr("Colour"), this);
    m_duplex = namedCombo(QStringLiteral("cboDuplex"), tr("Two-sided printing"), this);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttons"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(tr("P&rinter:"), m_printer);
    form->addRow(tr("Orientation:"), orientation);
    form->addRow(tr("P&aper size:"), m_paperSize);
    form->addRow(tr("&Copies:"), m_copies);
    form->addRow(tr("C&olour:"), m_colorMode);
    form->addRow(tr("&Two-sided:"), m_duplex);
    form->addRow(m_buttons);

    connect(m_printer, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::showPrinter);
    const int chosen = m_printer->findData(initial.printerName);
    m_printer->setCurrentIndex(chosen >= 0 ? chosen : 0);
    showPrinter(m_printer->currentIndex());
}

void PrinterSetupDialog::showPrinter(int index) {
    const bool known = index >= 0 && index < m_printers.size();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(known);
    const PrinterDescription printer = known ? m_printers.at(index) : PrinterDescription();
    fillPaperSizes(printer, m_initial.paperSize);
    fillColorModes(printer, m_initial.colorMode);
    fillDuplexModes(printer, m_initial.duplex);
}

void PrinterSetupDialog::fillPaperSizes(const PrinterDescription &printer, int preferredCode) {
    m_paperSize->clear();
    for (const QPageSize &size : printer.pageSizes) {
        const int code = printercodes::paperSizeCode(size.id());
        if (code > 0 && m_paperSize->findData(code) < 0)
            m_paperSize->addItem(size.name(), code);
    }
    const int defaultCode = printercodes::paperSizeCode(printer.defaultPageSize.id());
    selectCode(m_paperSize,
               m_paperSize->findData(preferredCode) >= 0 ? preferredCode : defaultCode);
}

void PrinterSetupDialog::fillColorModes(const PrinterDescription &printer, int preferredCode) {
    m_colorMode->clear();
    // Colour first, so it is the choice unless the user or the memory says otherwise.
    for (const QPrinter::ColorMode mode : {QPrinter::Color, QPrinter::GrayScale}) {
        if (printer.colorModes.contains(mode))
            m_colorMode->addItem(colorModeName(mode), printercodes::colorModeCode(mode));
    }
    selectCode(m_colorMode, preferredCode);
}

void PrinterSetupDialog::fillDuplexModes(const PrinterDescription &printer, int preferredCode) {
    m_duplex->clear();
    for (const QPrinter::DuplexMode mode :
         {QPrinter::DuplexNone, QPrinter::DuplexLongSide, QPrinter::DuplexShortSide}) {
        if (printer.duplexModes.contains(mode))
            m_duplex->addItem(duplexName(mode), printercodes::duplexCode(mode));
    }
    selectCode(m_duplex, preferredCode);
    m_duplex->setEnabled(m_duplex->count() > 1);
}

PrinterChoice PrinterSetupDialog::choice() const {
    PrinterChoice choice = m_initial;
    choice.printerName = m_printer->currentData().toString();
    choice.orientation = printercodes::orientationCode(
        m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    choice.paperSize = m_paperSize->currentData().toInt();
    choice.copies = static_cast<qint16>(m_copies->value());
    choice.colorMode = static_cast<qint16>(m_colorMode->currentData().toInt());
    // A printer with one side only keeps its duplex as it is.
    choice.duplex = m_duplex->isEnabled() ? m_duplex->currentData().toInt() : 0;
    return choice;
}

} // namespace Typeloom
