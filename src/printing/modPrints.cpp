#include "printing/modPrints.h"

namespace modPrints {

// There is no printer object yet for the program to print through, so no
// printer counts as available and the print commands stay disabled.
bool IsPrinterAvailable() {
    return false;
}

// Without a printer object there is no current printer to set up; the
// remembered printer is left for the printer-setup component to hand back.
void ApplyProgramPrinter() {}

} // namespace modPrints
