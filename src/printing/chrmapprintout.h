// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/chrmapprinter.h"

#include <QString>

class QWidget;

namespace Typeloom {

class MessageBox;
class Printer;

// The character map printout: a framed page with the font's name as heading,
// then the characters of codes 32 to 255, each after the keystroke that types
// it, in columns down and across as many pages as they need. Its error boxes
// stand over the parent widget.
//
// Positions are 16-bit twips, as the layout has always been: a page too large
// for them (over 32767 twips, about 22.75 inches) is an overflow. A step that
// fails asks whether to abort, retry it or skip it.
class ChrMapPrintout : public ChrMapPrinter {
public:
    // `labelFont` draws the heading and the keystroke labels; the default one
    // draws the Latin, Greek and Cyrillic scripts.
    ChrMapPrintout(QWidget &parent, Printer &printer, Typeloom::MessageBox &messageBox,
                   const QString &labelFont = defaultLabelFontName());

    void PrintChrMap(const QString &family, qint16 layout) override;

    // The face of the keystroke labels and of the heading.
    QString LabelFontName() const { return m_labelFont; }
    static QString defaultLabelFontName();
    // The keystroke label of a code, as the printout shows it.
    static QString mapLabel(int code);

private:
    QWidget &m_parent;
    Printer &m_printer;
    Typeloom::MessageBox &m_messageBox;
    QString m_labelFont;
};

} // namespace Typeloom
