#include "charmap/charmapcontroller.h"

#include "charmap/charmapdelegate.h"
#include "core/codepage.h"
#include "core/keystroke.h"
#include "core/mapcodes.h"
#include "core/mapsize.h"
#include "fontbackend/glyphcoverage.h"
#include "window/frmtypeloom.h"

#include <QRawFont>

using namespace Typeloom;

CharMapController::CharMapController(frmTypeloom &form, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_delegate(new CharMapDelegate(form.lstChrs)) {
    m_form.lstChrs->setItemDelegate(m_delegate);
    // Each item is spoken by its character's name and the keystroke that
    // types it, and explains its code point and the Linux desktop's entry.
    m_form.lstChrs->setItemDescriber([](int row, const QString &) {
        return ItemDescription{charMapItemName(row + kFirstMapCode),
                               charMapItemDescription(row + kFirstMapCode)};
    });
    connect(m_form.lstChrs, &ListBox::clickRaised, this, &CharMapController::showKeystrokeHint);
    // Scroll as well as Change, so the map follows the thumb while it is dragged.
    connect(m_form.hscF, &ScrollBar::changeRaised, this, &CharMapController::applyMapSize);
    connect(m_form.hscF, &ScrollBar::scrollRaised, this, &CharMapController::applyMapSize);
}

void CharMapController::ShowCharMap() {
    if (m_form.lblS->caption().value_or(QString()).isEmpty())
        return;
    Frame *mainView = m_form.fraA(frmTypeloom::MainView);
    Frame *mapView = m_form.fraA(frmTypeloom::MapView);

    mapView->setEnabled(true);
    fillMap();
    mapView->show();
    mainView->setEnabled(false);
    mainView->hide();
    m_form.lstChrs->setFocus();
    // Raises Click, which puts the space bar's hint in the caption.
    m_form.lstChrs->setListIndex(0);
}

void CharMapController::HideCharMap() {
    Frame *mainView = m_form.fraA(frmTypeloom::MainView);
    Frame *mapView = m_form.fraA(frmTypeloom::MapView);

    mainView->setEnabled(true);
    mainView->show();
    mapView->hide();
    mapView->setEnabled(false);
    m_form.setWindowTitle(frmTypeloom::baseTitle());
}

void CharMapController::fillMap() {
    ListBox *list = m_form.lstChrs;
    list->clear();

    // The previewed family only: the preview's bold and italic are not the
    // map's, and the size belongs to the size rule.
    QFont font = list->font();
    font.setFamily(m_form.currentFontName());
    font.setStyleName(m_form.lblS->font().styleName());
    font.setItalic(false);
    font.setBold(false);
    // The map shows the font's own characters: a code the font lacks shows its
    // missing-glyph box, not a look-alike taken from another font. A face Qt
    // reads no characters from keeps the fallback, the only way it shows anything.
    font.setStyleStrategy(drawsAnyEightBitCode(QRawFont::fromFont(font)) ? QFont::NoFontMerging
                                                                         : QFont::PreferDefault);
    list->setFont(font);
    m_delegate->setMapFont(list->font());

    QStringList characters;
    characters.reserve(kMapCodeCount);
    for (int code = kFirstMapCode; code <= kLastMapCode; ++code)
        characters.append(charOfCode(code));
    list->addItems(characters);
}

void CharMapController::showKeystrokeHint() {
    const int code = m_form.lstChrs->listIndex() + kFirstMapCode;
    const QString caption = keystrokeCaption(code);
    if (!caption.isEmpty())
        m_form.setWindowTitle(caption);
}

void CharMapController::applyMapSize() {
    const int points = m_form.hscF->value();
    ListBox *list = m_form.lstChrs;
    list->setColumns(columnsForMapSize(points));
    QFont font = list->font();
    font.setPointSize(points);
    list->setFont(font);
    m_form.lblSize->setCaption(mapSizeCaption(points));
}
