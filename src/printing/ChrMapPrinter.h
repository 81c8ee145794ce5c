#pragma once

// Prints the character map of the font that lstChrs is set to, in portrait for
// layout 0 and in landscape for layout 1. This one prints nothing: it stands in
// until a printer is wired in.
class ChrMapPrinter {
public:
    virtual ~ChrMapPrinter() = default;
    virtual void PrintChrMap(int layout) { (void)layout; }
};
