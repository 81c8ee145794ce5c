// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/menu.h"

#include <QAction>
#include <QMenu>

namespace Typeloom {

MenuItem::MenuItem(const QString &name, int index, QObject *parent)
    : QObject(parent) {
    initControl(name, index);
    setObjectName(objectNameFor());
}

MenuItem *MenuItem::createTitle(const QString &name, const QString &caption, QWidget *owner) {
    auto *item = new MenuItem(name, -1, owner);
    item->m_menu = new QMenu(owner);
    item->m_menu->setObjectName(name);
    item->m_action = item->m_menu->menuAction();
    item->m_action->setObjectName(name);
    item->setCaption(caption);
    return item;
}

MenuItem *MenuItem::createEntry(const QString &name, int index, const QString &caption,
                                MenuItem *title) {
    auto *item = new MenuItem(name, index, title);
    item->m_action = new QAction(title->menu());
    item->m_action->setObjectName(item->objectName());
    title->menu()->addAction(item->m_action);
    connect(item->m_action, &QAction::triggered, item, &MenuItem::clickRaised);
    item->setCaption(caption);
    return item;
}

bool MenuItem::setCaption(const QString &caption) {
    m_caption = caption;
    // A separator keeps "-" as its caption but draws no text: some styles
    // would draw a separator's text beside its line.
    const bool separator = caption == QLatin1String("-");
    m_action->setSeparator(separator);
    m_action->setText(separator ? QString() : caption);
    if (m_menu)
        m_menu->setTitle(caption);
    return true;
}

bool MenuItem::isEnabled() const {
    return m_action->isEnabled();
}
void MenuItem::setEnabled(bool enabled) {
    m_action->setEnabled(enabled);
}
bool MenuItem::isVisible() const {
    return m_action->isVisible();
}
void MenuItem::setVisible(bool visible) {
    m_action->setVisible(visible);
}

} // namespace Typeloom
