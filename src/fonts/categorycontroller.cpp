#include "fonts/categorycontroller.h"

#include "fonts/modsprfnts.h"
#include "resources/stringtable.h"
#include "window/frmtypeloom.h"

using namespace Typeloom;

CategoryController::CategoryController(frmTypeloom &form, const FontCatalogue &catalogue,
                                       QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_catalogue(catalogue) {
    m_form.optSymF.connectEach(&OptionButton::clickRaised, this,
                               [this](int index) { SelectCategory(index); });
}

void CategoryController::SelectCategory(int index) {
    m_form.lstQM->clear();
    m_form.lblDum(frmTypeloom::CountHeading)->setCaption(QStringLiteral("Loading..."));
    if (index >= 0 && index < FavoriteFonts) {
        modsprFnts::FontCategory = static_cast<qint16>(index);
        modsprFnts::ListFonts(*m_form.fntLst, m_catalogue);
    } else if (index == FavoriteFonts) {
        m_form.fntLst->clear();
        m_form.fntLst->addItems(m_form.List1->items());
    }
    UpdateJumpLabels();
    showCount();
}

void CategoryController::UpdateJumpLabels() {
    for (int i = 0; i < frmTypeloom::kJumpLabelCount; ++i) {
        Label *label = m_form.lblF(i);
        const QString character = label->caption().value_or(QString()).trimmed();
        const bool listed = m_form.fntLst->findString(character) > -1;
        label->setEnabled(listed);
        label->setBackColorRole(listed ? QPalette::Base : QPalette::Button);
    }
}

void CategoryController::RemoveSelectedFont() {
    const int selected = m_form.fntLst->listIndex();
    const QString name = m_form.fntLst->list(selected);
    m_form.fntLst->removeItem(selected);
    const int favorite = m_form.List1->findStringExact(name);
    if (favorite > -1)
        m_form.List1->removeItem(favorite);
    showCount();
}

void CategoryController::showCount() {
    m_form.lblDum(frmTypeloom::CountHeading)
        ->setCaption(StringTable::textOrEmpty(120) + QStringLiteral(" - ") +
                     QString::number(m_form.fntLst->listCount()));
}
