// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/component.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace Typeloom {

// Creates the companion components by component id ("crvnRenew.clsRenewer")
// or by class name ("clsRenewer"), both matched without regard to case.
//
// A null result means "not installed": the caller skips every later call on
// that component, so whatever it was to produce keeps the value it had. Tests
// can make any component missing, or put a double in place of it, on the one
// process-wide instance and put everything back with reset().
class ComponentFactory {
public:
    using Creator = std::function<std::unique_ptr<Component>()>;

    static ComponentFactory &instance();

    ComponentFactory();

    std::unique_ptr<Component> create(const QString &idOrClassName) const;

    // The component as its interface type T; null when it is not installed
    // or the registered creator makes something else.
    template <typename T> std::unique_ptr<T> create() const {
        std::unique_ptr<Component> component = create(QString::fromLatin1(T::kComponentId));
        T *typed = dynamic_cast<T *>(component.get());
        if (!typed)
            return nullptr;
        component.release();
        return std::unique_ptr<T>(typed);
    }

    bool isInstalled(const QString &idOrClassName) const;
    void setInstalled(const QString &idOrClassName, bool installed);

    // Puts an implementation in place for a component; an id the factory
    // does not know yet is added. A null creator makes it not installed.
    void setCreator(const QString &idOrClassName, Creator creator);

    // Back to the built-in implementations, all installed.
    void reset();

private:
    struct Entry {
        QString id;
        Creator creator;
        bool installed = true;
    };

    Entry *find(const QString &idOrClassName);
    const Entry *find(const QString &idOrClassName) const;

    QList<Entry> m_entries;
};

} // namespace Typeloom
