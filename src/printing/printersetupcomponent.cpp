// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/printersetupcomponent.h"

#include "core/inifile.h"
#include "printing/printercollection.h"
#include "printing/printersetupdialog.h"
#include "storage/modsect.h"
#include "window/messagebox.h"

#include <QApplication>

#include <algorithm>
#include <optional>
#include <utility>

namespace Typeloom {

namespace {

constexpr auto kPrinterKey = QLatin1StringView("Printer");
constexpr auto kPaperBinKey = QLatin1StringView("PaperBin");
constexpr auto kPaperSizeKey = QLatin1StringView("PaperSize");
constexpr auto kColorModeKey = QLatin1StringView("ColorMode");
constexpr auto kCopiesKey = QLatin1StringView("Copies");
constexpr auto kOrientationKey = QLatin1StringView("Orientation");
constexpr auto kDuplexKey = QLatin1StringView("Duplex");
constexpr auto kPrintQualityKey = QLatin1StringView("PrintQuality");

QString sectionOf(const QString &exeName) {
    return exeName + QStringLiteral(" Printer");
}

class ChoiceFile {
public:
    ChoiceFile(const QString &exeName, const QString &settingsFile)
        : m_section(sectionOf(exeName))
        , m_file(settingsFile) {}

    std::optional<PrinterChoice> read() const {
        const QString name =
            modSect::ReadIniValue(m_section, QString(kPrinterKey), QString(), m_file);
        if (name.isEmpty())
            return std::nullopt;
        PrinterChoice choice;
        choice.printerName = name;
        choice.paperBin = number(kPaperBinKey);
        choice.paperSize = number(kPaperSizeKey);
        choice.colorMode = number16(kColorModeKey);
        choice.copies = number16(kCopiesKey);
        choice.orientation = number(kOrientationKey);
        choice.duplex = number(kDuplexKey);
        choice.printQuality = number(kPrintQualityKey);
        return choice;
    }

    // All the values in one write, so a choice is saved whole or not at all;
    // the reason when it could not be.
    std::optional<QString> write(const PrinterChoice &choice) const {
        const QList<std::pair<QLatin1StringView, QString>> values = {
            {kPrinterKey, choice.printerName},
            {kPaperBinKey, QString::number(choice.paperBin)},
            {kPaperSizeKey, QString::number(choice.paperSize)},
            {kColorModeKey, QString::number(choice.colorMode)},
            {kCopiesKey, QString::number(choice.copies)},
            {kOrientationKey, QString::number(choice.orientation)},
            {kDuplexKey, QString::number(choice.duplex)},
            {kPrintQualityKey, QString::number(choice.printQuality)},
        };
        bool stored = true;
        QString reason;
        const bool written = updateIniFile(
            m_file,
            [&](IniDocument &document) {
                IniDocument changed = document;
                for (const auto &[key, value] : values) {
                    if (!changed.setValue(m_section, QString(key), value)) {
                        stored = false;
                        return;
                    }
                }
                document = changed;
            },
            &reason);
        if (written && !stored)
            reason = QStringLiteral("the file cannot hold the section [%1]").arg(m_section);
        if (written && stored)
            return std::nullopt;
        return reason;
    }

private:
    // A value that is missing or no number reads as 0, which no printer takes.
    qint32 number(QLatin1StringView key) const {
        return modSect::ReadIniValue(m_section, QString(key), QString(), m_file).toInt();
    }
    qint16 number16(QLatin1StringView key) const {
        const qint32 value = number(key);
        return value == static_cast<qint16>(value) ? static_cast<qint16>(value) : 0;
    }
    QString m_section;
    QString m_file;
};

// What the dialog offers before anything is remembered: the default printer
// as it comes, in portrait.
PrinterChoice defaultChoice(const PrinterCollection &printers) {
    PrinterChoice choice;
    choice.printerName = printers.defaultPrinterName();
    return choice;
}

} // namespace

PrinterSetupComponent::PrinterSetupComponent(PrinterCollection &printers,
                                             Typeloom::MessageBox &messageBox,
                                             std::function<QString()> printerInUse)
    : m_printers(printers)
    , m_messageBox(messageBox)
    , m_printerInUse(std::move(printerInUse)) {}

qint32 PrinterSetupComponent::ShowPrinterSelectDialog(QString &exeName, QString &settingsFile) {
    const ChoiceFile file(exeName, settingsFile);
    const QList<PrinterDescription> printers = m_printers.printers();
    PrinterChoice initial = file.read().value_or(defaultChoice(m_printers));
    const auto listed = [&printers](const QString &name) {
        return std::any_of(printers.begin(), printers.end(),
                           [&name](const PrinterDescription &p) { return p.name == name; });
    };
    // The remembered settings went to the printer in use when its own
    // printer could not be made current.
    if (!listed(initial.printerName) && m_printerInUse)
        initial.printerName = m_printerInUse();
    PrinterSetupDialog dialog(printers, initial, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    if (const std::optional<QString> reason = file.write(dialog.choice())) {
        m_messageBox.show(
            QApplication::activeWindow(),
            QCoreApplication::translate("PrinterSetupComponent",
                                        "The printer choice could not be saved "
                                        "in \"%1\": %2.")
                .arg(settingsFile, *reason),
            Typeloom::MessageBox::Buttons::Ok, Typeloom::MessageBox::Icon::Warning,
            QCoreApplication::translate("PrinterSetupComponent", "%1 Error").arg(exeName));
        return 0;
    }
    return 1;
}

qint32 PrinterSetupComponent::RecallProgramPrinter(qint16 &printerIndex, qint32 &paperBin,
                                                   qint32 &paperSize, qint16 &colorMode,
                                                   qint16 &copies, qint32 &orientation,
                                                   qint32 &duplex, qint32 &printQuality,
                                                   QString &exeName, QString &settingsFile) {
    const std::optional<PrinterChoice> choice = ChoiceFile(exeName, settingsFile).read();
    if (!choice)
        return -1;
    const QList<PrinterDescription> printers = m_printers.printers();
    const auto named = std::find_if(printers.begin(), printers.end(), [&](const auto &printer) {
        return printer.name == choice->printerName;
    });
    // A printer that is gone points past the end of the collection.
    printerIndex = static_cast<qint16>(std::distance(printers.begin(), named));
    paperBin = choice->paperBin;
    paperSize = choice->paperSize;
    colorMode = choice->colorMode;
    copies = choice->copies;
    orientation = choice->orientation;
    duplex = choice->duplex;
    printQuality = choice->printQuality;
    return printerIndex;
}

} // namespace Typeloom
