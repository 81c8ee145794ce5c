#pragma once

// Which printer the program prints on.
namespace modPrints {

// True when at least one printer is installed. Start-up asks once and enables
// the print commands by the answer.
bool IsPrinterAvailable();

// Makes the printer remembered for this program, with its settings, the
// current printer.
void ApplyProgramPrinter();

} // namespace modPrints
