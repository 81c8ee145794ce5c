#pragma once

#include <QtGlobal>

// Prints the character map of the font that lstChrs is set to, in portrait for
// layout 0 and in landscape for layout 1. This one prints nothing: it stands in
// until a printer is wired in.
class ChrMapPrinter {
    Q_DISABLE_COPY(ChrMapPrinter)

public:
    ChrMapPrinter() = default;
    virtual ~ChrMapPrinter() = default;
    virtual void PrintChrMap(int layout) { (void)layout; }
};
