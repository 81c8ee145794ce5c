// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace Typeloom {

// What the window's generic code (the caption loader, tests that look controls
// up by name) needs of any control: its kind, its name and array index, its
// Tag, and the caption and tooltip properties where the kind has them.
// A kind without a property answers std::nullopt / false, which callers treat
// as a failed property access.
class Control {
public:
    virtual ~Control() = default;

    virtual QString kindName() const = 0;

    QString controlName() const { return m_name; }
    int controlIndex() const { return m_index; }
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    virtual std::optional<QString> caption() const { return std::nullopt; }
    virtual bool setCaption(const QString &) { return false; }
    virtual std::optional<QString> toolTipText() const { return std::nullopt; }
    virtual bool setToolTipText(const QString &) { return false; }

protected:
    // index is -1 for a control that is not a member of a control array.
    void initControl(const QString &name, int index) {
        m_name = name;
        m_index = index;
    }
    // Name used as the widget's objectName: "fntLst", or "lblF_12" in an array.
    QString objectNameFor() const {
        return m_index < 0 ? m_name : m_name + QLatin1Char('_') + QString::number(m_index);
    }

private:
    QString m_name;
    int m_index = -1;
    QString m_tag;
};

// A Qt widget that is also a control: its objectName is the control's name
// ("lblF_12" for a member of an array) and its tooltip is the widget's own.
template <typename Widget> class WidgetControl : public Widget, public Control {
public:
    template <typename... WidgetArgs>
    WidgetControl(const QString &name, int index, WidgetArgs &&...widgetArgs)
        : Widget(std::forward<WidgetArgs>(widgetArgs)...) {
        initControl(name, index);
        this->setObjectName(objectNameFor());
    }

    std::optional<QString> toolTipText() const override { return this->toolTip(); }
    bool setToolTipText(const QString &text) override {
        this->setToolTip(text);
        return true;
    }
};

} // namespace Typeloom
