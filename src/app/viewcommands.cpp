// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/viewcommands.h"

#include "charmap/charmapcontroller.h"
#include "fonts/categorycontroller.h"
#include "fonts/clipboardcommands.h"
#include "fonts/previewcontroller.h"
#include "printing/chrmapprinter.h"
#include "window/frmtypeloom.h"

namespace Typeloom {

ViewCommands::ViewCommands(frmTypeloom &form, CharMapController &charMap,
                           CategoryController &categories, ClipboardCommands &clipboard,
                           ChrMapPrinter &printer, const PreviewController &preview,
                           QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_charMap(charMap)
    , m_categories(categories)
    , m_clipboard(clipboard)
    , m_printer(printer)
    , m_preview(preview) {
    m_form.cmdOKC.connectEach(&CommandButton::clickRaised, this,
                              [this](int index) { onCmdOKCClick(index); });
    m_form.mnuViews.connectEach(&MenuItem::clickRaised, this,
                                [this](int index) { onMnuViewsClick(index); });
}

void ViewCommands::onCmdOKCClick(int index) {
    switch (index) {
    case frmTypeloom::ExitButton:
        // The window's close raises QueryUnload and Unload, like the title bar.
        m_form.close();
        break;
    case frmTypeloom::ViewCharsButton:
        m_charMap.ShowCharMap();
        break;
    case frmTypeloom::OkButton:
        m_charMap.HideCharMap();
        // Hiding the map would leave the focus to whatever comes next in the
        // tab order; the user goes on where the font was chosen.
        m_preview.previewSource()->setFocus(Qt::OtherFocusReason);
        break;
    case frmTypeloom::CopyButton:
        m_clipboard.CopySelectedChar();
        break;
    case frmTypeloom::PrintMapButton:
        // The map of the family the view shows.
        m_printer.PrintChrMap(m_form.lstChrs->font().family(), ChrMapPrinter::kPortraitLayout);
        break;
    default:
        break;
    }
}

void ViewCommands::onMnuViewsClick(int index) {
    if (index == frmTypeloom::ViewCharMapEntry) {
        m_charMap.ShowCharMap();
    } else if (index >= frmTypeloom::FirstCategoryEntry &&
               index <= frmTypeloom::LastCategoryEntry) {
        const int category = index - frmTypeloom::FirstCategoryEntry;
        m_categories.SelectCategory(category);
        // Marking raises no Click, so the category is not listed a second time.
        m_form.optSymF(category)->mark();
    }
}

} // namespace Typeloom
