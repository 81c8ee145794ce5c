// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>
#include <optional>

namespace Typeloom {

class frmTypeloom;
class InstalledFonts;
class MessageBox;
class Printer;
class PrinterStatus;

// The button Command1, "Print fixed pitch fonts": prints the name of each
// fixed-pitch font of the font list, in itself at 8 points, each followed by
// the word True. The button is hidden and disabled; only its Click is here.
class FixedPitchList : public QObject {
    Q_OBJECT
public:
    // The width of a text in the window's own font, in twips; none when it
    // cannot be measured.
    using TextWidth = std::function<std::optional<double>(const QString &)>;

    FixedPitchList(frmTypeloom &form, Printer &printer, InstalledFonts &fonts,
                   Typeloom::MessageBox &messageBox, QObject *parent = nullptr);

    // True when the space and every character of codes 65 to 122 measure the
    // same whole number of twips. A font that cannot be measured is not
    // fixed-pitch.
    static bool IsFixedPitch(const TextWidth &textWidth);

    // The Click of Command1.
    void PrintFixedPitchFonts();

private:
    bool print(const QString &text);
    void reportFailure(const PrinterStatus &status);
    void setPrinterFont(const QString &name);
    void setWindowFont(const QString &name);
    bool isMeasurable(const QString &name);

    frmTypeloom &m_form;
    Printer &m_printer;
    InstalledFonts &m_fonts;
    Typeloom::MessageBox &m_messageBox;
};

} // namespace Typeloom
