// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charmap/charmapcontroller.h"

#include "charmap/charmapdelegate.h"
#include "core/codepage.h"
#include "core/keystroke.h"
#include "core/mapcodes.h"
#include "core/mapsize.h"
#include "fontbackend/glyphcoverage.h"
#include "fontbackend/symbolglyph.h"
#include "window/frmtypeloom.h"

#include <QRawFont>

namespace Typeloom {

CharMapController::CharMapController(frmTypeloom &form, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_delegate(new CharMapDelegate(form.lstChrs)) {
    m_form.lstChrs->setItemDelegate(m_delegate);
    // Each item is spoken by its character's name and the keystroke that
    // types it, and explains its code point and the Linux desktop's entry.
    // A symbol font's glyph is not the character of its code, so it is
    // spoken by its code.
    m_form.lstChrs->setItemDescriber([this](int row, const QString &) {
        const int code = row + kFirstMapCode;
        if (m_symbolFont)
            return ItemDescription{symbolMapItemName(code), symbolMapItemDescription(code)};
        return ItemDescription{charMapItemName(code), charMapItemDescription(code)};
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
    const QRawFont face = QRawFont::fromFont(font);
    font.setStyleStrategy(drawsAnyEightBitCode(face) ? QFont::NoFontMerging : QFont::PreferDefault);
    m_symbolFont = hasSymbolCharacterMap(face);
    list->setFont(font);

    QStringList characters;
    characters.reserve(kMapCodeCount);
    for (int code = kFirstMapCode; code <= kLastMapCode; ++code)
        characters.append(charOfCode(code));
    list->addItems(characters);
    fitRowsToInk();
}

// Called whenever the map font or its size changes: the rows follow the ink
// of the glyphs, the columns the size rule.
void CharMapController::fitRowsToInk() {
    ListBox *list = m_form.lstChrs;
    m_delegate->setMapFont(list->font(), list->items(), list->viewport());
    list->setRowHeight(m_delegate->rowHeight());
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
    fitRowsToInk();
    m_form.lblSize->setCaption(mapSizeCaption(points));
}

} // namespace Typeloom
