#include "fonts/favoritescontroller.h"

#include "core/favoritesformat.h"
#include "core/globals.h"
#include "fonts/categorycontroller.h"
#include "storage/favoritesfile.h"
#include "window/frmtypeloom.h"

#include <QMenu>

using namespace Typeloom;

namespace {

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
    connect(m_form.fntLst, &ListBox::menuKeyPressed, this, &FavoritesController::onFontListMenuKey);
    m_form.mnuFavorites.connectEach(&MenuItem::clickRaised, this,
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
    showFavoritesMenu(m_form.fntLst->viewport()->mapToGlobal(position));
}

void FavoritesController::onFontListMenuKey() {
    showFavoritesMenu(selectedEntryCorner());
}

void FavoritesController::showFavoritesMenu(const QPoint &globalPosition) {
    const bool hasSelection = m_form.fntLst->listIndex() > -1;
    const bool showingFavorites = m_form.optSymF(FavoriteFonts)->value();
    m_form.mnuFavorites(frmTypeloom::AddFavoriteEntry)
        ->setEnabled(!showingFavorites && hasSelection);
    m_form.mnuFavorites(frmTypeloom::RemoveFavoriteEntry)
        ->setEnabled(showingFavorites && hasSelection);
    m_form.mnuFavs->menu()->popup(globalPosition);
}

// The bottom-left corner of the selected entry, brought into view, so the
// menu opens just below the name it is about; the list's top-left corner when
// nothing is selected.
QPoint FavoritesController::selectedEntryCorner() const {
    ListBox *list = m_form.fntLst;
    if (list->listIndex() < 0)
        return list->viewport()->mapToGlobal(QPoint(0, 0));
    const QModelIndex entry = list->model()->index(list->listIndex(), 0);
    list->scrollTo(entry);
    return list->viewport()->mapToGlobal(list->visualRect(entry).bottomLeft());
}

void FavoritesController::onFavoritesMenuClick(int index) {
    if (index == frmTypeloom::AddFavoriteEntry)
        AddFavorite();
    else if (index == frmTypeloom::RemoveFavoriteEntry)
        m_categories.RemoveSelectedFont();
}
