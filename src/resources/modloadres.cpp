// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/modloadres.h"

#include "controls/control.h"
#include "core/numerictext.h"
#include "resources/stringtable.h"

namespace Typeloom {

namespace modLoadRes {

namespace {

// The text of a numeric string read as a 16-bit number: nothing when the number
// does not fit or the table has no such text.
std::optional<QString> textOfNumber(const QString &numeric, const TextSource &texts) {
    const std::optional<qint16> number = toInteger16(numeric);
    if (!number)
        return std::nullopt;
    return texts(*number);
}

// One property change that may fail; a failure raises the control's error flag.
class ControlTexts {
public:
    ControlTexts(Control &control, const TextSource &texts)
        : m_control(control)
        , m_texts(texts) {}

    void applyToMenu() {
        const std::optional<QString> caption = m_control.caption();
        if (!caption)
            m_failed = true;
        else if (isNumeric(*caption) && !m_failed)
            set(*caption, &Control::setCaption);
    }

    void applyToOther() {
        if (isNumeric(m_control.tag()) && !m_failed)
            set(m_control.tag(), &Control::setCaption);
        const std::optional<QString> tip = m_control.toolTipText();
        if (!tip)
            m_failed = true;
        else if (isNumeric(*tip) && !m_failed)
            set(*tip, &Control::setToolTipText);
    }

private:
    void set(const QString &number, bool (Control::*setter)(const QString &)) {
        const std::optional<QString> text = textOfNumber(number, m_texts);
        if (!text || !(m_control.*setter)(*text))
            m_failed = true;
    }

    Control &m_control;
    const TextSource &m_texts;
    bool m_failed = false;
};

} // namespace

bool isNumeric(const QString &text) {
    return numericValue(text).has_value();
}

void LoadResTexts(const QList<Control *> &controls, const TextSource &texts) {
    for (Control *control : controls) {
        ControlTexts apply(*control, texts);
        if (control->kindName() == QLatin1String("Menu"))
            apply.applyToMenu();
        else
            apply.applyToOther();
    }
}

void LoadResTexts(const QList<Control *> &controls) {
    // The window itself carries no Tag, so its caption is left as it is.
    LoadResTexts(controls, &StringTable::text);
}

} // namespace modLoadRes

} // namespace Typeloom
