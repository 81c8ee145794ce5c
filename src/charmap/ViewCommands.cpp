#include "charmap/ViewCommands.h"

#include "app/frmTypeloom.h"
#include "charmap/CharMapController.h"
#include "fonts/CategoryController.h"
#include "fonts/ClipboardCommands.h"
#include "printing/ChrMapPrinter.h"

namespace {
enum Button { Exit = 0, ViewChars = 1, Ok = 2, Copy = 3, PrintMap = 4 };
enum ViewEntry { ViewCharMap = 0, FirstCategory = 2, LastCategory = 6 };
constexpr int kPortrait = 0;
} // namespace

ViewCommands::ViewCommands(frmTypeloom &form, CharMapController &charMap,
                           CategoryController &categories, ClipboardCommands &clipboard,
                           ChrMapPrinter &printer, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_charMap(charMap)
    , m_categories(categories)
    , m_clipboard(clipboard)
    , m_printer(printer) {
    m_form.cmdOKC.connectEach(&CommandButton::click, this,
                              [this](int index) { onCmdOKCClick(index); });
    m_form.mnuViews.connectEach(&MenuItem::click, this,
                                [this](int index) { onMnuViewsClick(index); });
}

void ViewCommands::onCmdOKCClick(int index) {
    switch (index) {
    case Exit:
        // The window's close raises QueryUnload and Unload, like the title bar.
        m_form.close();
        break;
    case ViewChars:
        m_charMap.ShowCharMap();
        break;
    case Ok:
        m_charMap.HideCharMap();
        break;
    case Copy:
        m_clipboard.CopySelectedChar();
        break;
    case PrintMap:
        m_printer.PrintChrMap(kPortrait);
        break;
    default:
        break;
    }
}

void ViewCommands::onMnuViewsClick(int index) {
    if (index == ViewCharMap) {
        m_charMap.ShowCharMap();
    } else if (index >= FirstCategory && index <= LastCategory) {
        const int category = index - FirstCategory;
        m_categories.SelectCategory(category);
        // Marking raises no Click, so the category is not listed a second time.
        m_form.optSymF(category)->mark();
    }
}
