// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/control.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace Typeloom {

// A menu entry, or a menu title that holds entries. A caption of "-" makes the
// entry a separator.
class MenuItem : public QObject, public Control {
    Q_OBJECT
public:
    // A title owns a QMenu; an entry is an action inside its parent title.
    static MenuItem *createTitle(const QString &name, const QString &caption, QWidget *owner);
    static MenuItem *createEntry(const QString &name, int index, const QString &caption,
                                 MenuItem *title);

    QString kindName() const override { return QStringLiteral("Menu"); }
    std::optional<QString> caption() const override { return m_caption; }
    bool setCaption(const QString &caption) override;

    QAction *action() const { return m_action; }
    QMenu *menu() const { return m_menu; }

    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isVisible() const;
    void setVisible(bool visible);

Q_SIGNALS:
    void clickRaised();

private:
    MenuItem(const QString &name, int index, QObject *parent);

    QString m_caption;
    QAction *m_action = nullptr;
    QMenu *m_menu = nullptr;
};

} // namespace Typeloom
