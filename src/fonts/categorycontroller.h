#pragma once

#include <QObject>

class FontCatalogue;
class frmTypeloom;

// Fills the font list with the category chosen by the option buttons (or the
// View menu), keeps the count heading and the jump labels in step with it, and
// removes the selected font from the list and the favourites.
class CategoryController : public QObject {
    Q_OBJECT
public:
    CategoryController(frmTypeloom &form, const FontCatalogue &catalogue,
                       QObject *parent = nullptr);

    void SelectCategory(int index);
    void UpdateJumpLabels();
    void RemoveSelectedFont();

private:
    void showCount();

    frmTypeloom &m_form;
    const FontCatalogue &m_catalogue;
};
