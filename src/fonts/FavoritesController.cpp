#include "fonts/FavoritesController.h"

#include "app/frmTypeloom.h"
#include "app/globals.h"
#include "fonts/CategoryController.h"
#include "storage/favoritesfile.h"

#include <QMenu>

namespace {
constexpr int kFavoritesCategory = 4;
constexpr int kAddEntry = 1;
constexpr int kRemoveEntry = 3;

QString favoritesPath() {
    return favoritesFile::favoritesFilePath(globals::sStoragePath);
}
} // namespace

FavoritesController::FavoritesController(frmTypeloom &form, CategoryController &categories,
                                         QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_categories(categories) {
    connect(m_form.fntLst, &ListBox::mouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &position) {
                onFontListMouseUp(button, position);
            });
    m_form.mnuFavorites.connectEach(&MenuItem::click, this,
                                    [this](int index) { onFavoritesMenuClick(index); });
}

void FavoritesController::LoadFavorites() {
    const std::optional<QStringList> names = favoritesFile::readFavoritesFile(favoritesPath());
    m_fileUnreadable = !names;
    if (!names)
        return;
    m_loaded = *names;
    QStringList added;
    for (const QString &name : *names)
        if (m_form.List1->findStringExact(name) == -1)
            added.append(name);
    // One insertion of the whole batch keeps a long file from sorting the
    // list once per name.
    m_form.List1->addItems(added);
}

bool FavoritesController::SaveFavorites(QString *errorString) {
    if (m_fileUnreadable) {
        if (errorString)
            *errorString = QStringLiteral("the file could not be read at start-up");
        return false;
    }
    return favoritesFile::saveFavoriteChanges(favoritesPath(), m_loaded, m_form.List1->items(),
                                              errorString);
}

void FavoritesController::AddFavorite() {
    const QString name = m_form.fntLst->list(m_form.fntLst->listIndex());
    if (!name.isEmpty() && m_form.List1->findStringExact(name) == -1)
        m_form.List1->addItem(name);
}

void FavoritesController::onFontListMouseUp(Qt::MouseButton button, const QPoint &position) {
    if (button != Qt::RightButton)
        return;
    const bool hasSelection = m_form.fntLst->listIndex() > -1;
    const bool showingFavorites = m_form.optSymF(kFavoritesCategory)->value();
    m_form.mnuFavorites(kAddEntry)->setEnabled(!showingFavorites && hasSelection);
    m_form.mnuFavorites(kRemoveEntry)->setEnabled(showingFavorites && hasSelection);
    m_form.mnuFavs->menu()->popup(m_form.fntLst->viewport()->mapToGlobal(position));
}

void FavoritesController::onFavoritesMenuClick(int index) {
    if (index == kAddEntry)
        AddFavorite();
    else if (index == kRemoveEntry)
        m_categories.RemoveSelectedFont();
}
