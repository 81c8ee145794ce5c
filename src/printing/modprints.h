// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Typeloom {

class Printer;
class PrinterCollection;

// Which printer the program prints on. The printer-setup component chooses it
// and remembers it; these routines ask the component and put its choice on the
// current printer. Nothing here reports a failure: a step that cannot be done
// is skipped.
namespace modPrints {

// True when at least one printer is installed. Start-up asks once and enables
// the print commands by the answer; "Print to PDF" always counts, so the answer
// needs no print server.
bool IsPrinterAvailable(const PrinterCollection &printers);

// Shows the component's dialog; true when the user confirmed a printer, which
// is then current.
bool ShowPrinterSetup(Printer &printer);

// Makes the printer remembered for this program, with its settings, the
// current printer.
void ApplyProgramPrinter(Printer &printer);

} // namespace modPrints

} // namespace Typeloom
