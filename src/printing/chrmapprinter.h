#pragma once

#include <QtGlobal>

// Prints the character map of the font that lstChrs is set to, in portrait for
// layout 0 and in landscape for layout 1.
class ChrMapPrinter {
    Q_DISABLE_COPY(ChrMapPrinter)

public:
    ChrMapPrinter() = default;
    virtual ~ChrMapPrinter();
    virtual void PrintChrMap(qint16 layout) = 0;
};
