// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/componentfactory.h"

#include "components/aboutpanel.h"
#include "components/clsfilesystem.h"
#include "components/clsprintersetup.h"
#include "components/clsregistry.h"
#include "components/clsspecialfolders.h"
#include "components/clswindowposition.h"
#include "components/company.h"
#include "components/renewer.h"

namespace Typeloom {

namespace {

template <typename T> ComponentFactory::Creator creatorOf() {
    return [] { return std::make_unique<T>(); };
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringView classNameOf(QStringView id) {
    return id.sliced(id.lastIndexOf(u'.') + 1);
}

} // namespace

ComponentFactory &ComponentFactory::instance() {
    static ComponentFactory factory;
    return factory;
}

ComponentFactory::ComponentFactory() {
    reset();
}

std::unique_ptr<Component> ComponentFactory::create(const QString &idOrClassName) const {
    const Entry *entry = find(idOrClassName);
    if (!entry || !entry->installed || !entry->creator)
        return nullptr;
    return entry->creator();
}

bool ComponentFactory::isInstalled(const QString &idOrClassName) const {
    const Entry *entry = find(idOrClassName);
    return entry && entry->installed && entry->creator;
}

void ComponentFactory::setInstalled(const QString &idOrClassName, bool installed) {
    if (Entry *entry = find(idOrClassName))
        entry->installed = installed;
}

void ComponentFactory::setCreator(const QString &idOrClassName, Creator creator) {
    if (Entry *entry = find(idOrClassName)) {
        entry->creator = std::move(creator);
        return;
    }
    m_entries.append({idOrClassName, std::move(creator), true});
}

void ComponentFactory::reset() {
    // The printer selection has no implementation here yet, so it counts as
    // not installed until one is registered with setCreator().
    m_entries = {
        {QString::fromLatin1(clsSpecialFolders::kComponentId), creatorOf<clsSpecialFolders>()},
        {QString::fromLatin1(clsFileSystem::kComponentId), creatorOf<clsFileSystem>()},
        {QString::fromLatin1(clsRegistry::kComponentId), creatorOf<clsRegistry>()},
        {QString::fromLatin1(clsWindowPosition::kComponentId), creatorOf<clsWindowPosition>()},
        {QString::fromLatin1(clsCompany::kComponentId), creatorOf<Company>()},
        {QString::fromLatin1(clsAbout::kComponentId), creatorOf<AboutPanel>()},
        {QString::fromLatin1(clsRenewer::kComponentId), creatorOf<Renewer>()},
        {QString::fromLatin1(clsPrinterSetup::kComponentId), {}},
    };
}

const ComponentFactory::Entry *ComponentFactory::find(const QString &idOrClassName) const {
    const bool byClassName = !idOrClassName.contains(u'.');
    for (const Entry &entry : m_entries) {
        const QStringView candidate = byClassName ? classNameOf(entry.id) : QStringView(entry.id);
        if (sameName(candidate, idOrClassName))
            return &entry;
    }
    return nullptr;
}

ComponentFactory::Entry *ComponentFactory::find(const QString &idOrClassName) {
    return const_cast<Entry *>(std::as_const(*this).find(idOrClassName));
}

} // namespace Typeloom
