// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/previewcontroller.h"

#include "fonts/categorycontroller.h"
#include "resources/stringtable.h"
#include "window/frmtypeloom.h"
#include "window/messagebox.h"

#include <QApplication>
#include <QStringList>

namespace Typeloom {

namespace {
// Changes one property of a widget's font and leaves the others as they are.
template <typename Change> void changeFont(QWidget &widget, Change change) {
    QFont font = widget.font();
    change(font);
    widget.setFont(font);
}
} // namespace

QString previewSample(int lineCount) {
    const QStringList lines = {
        PreviewController::tr("Sample"), StringTable::textOrEmpty(226),
        StringTable::textOrEmpty(227),   StringTable::textOrEmpty(228),
        QStringLiteral("AaBbCcDdEe"),    QStringLiteral("FfGgHhIiJj"),
        QStringLiteral("KkLlMmNnOo"),    QStringLiteral("PpQqRrSsTt"),
        QStringLiteral("UuVvWwXxYyZz"),
    };
    return lines.first(qBound(0, lineCount, int(lines.size()))).join(QLatin1Char('\n'));
}

QString fontErrorText(const QString &name, const FontApplyError &error) {
    return PreviewController::tr("Error displaying font name -->  ' %1 '\n\nERROR: %2\n%3\n\n\n"
                                 "Most probable cause:\n"
                                 "You have uninstalled a font you once had on your system.\n"
                                 "Would you like to remove the font name from the list now?")
        .arg(name, QString::number(error.code), error.description);
}

PreviewController::PreviewController(frmTypeloom &form, FontLoadCheck &fontCheck,
                                     MessageBox &messageBox, CategoryController &categories,
                                     QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_fontCheck(fontCheck)
    , m_messageBox(messageBox)
    , m_categories(categories) {
    connect(m_form.fntLst, &ListBox::clickRaised, this, [this] { PreviewFont(*m_form.fntLst); });
    connect(m_form.lstQM, &ListBox::clickRaised, this, [this] { PreviewFont(*m_form.lstQM); });
    // Scroll comes with every step of a thumb drag, so the preview follows the drag.
    connect(m_form.vscVS, &ScrollBar::changeRaised, this, &PreviewController::applySize);
    connect(m_form.vscVS, &ScrollBar::scrollRaised, this, &PreviewController::applySize);
    connect(m_form.chkBold, &CheckBox::clickRaised, this, &PreviewController::applyBold);
    connect(m_form.chkItalic, &CheckBox::clickRaised, this, &PreviewController::applyItalic);
    connect(m_form.lblS, &Label::changeRaised, this, &PreviewController::updateViewButton);
    connect(&m_watch, &LoadedFontWatch::fontFilesChanged, this,
            &PreviewController::dropChangedFont);
}

void PreviewController::PreviewFont(ListBox &list) {
    m_source = &list;
    m_form.lblS->setCaption(previewSample());
    const QString name = list.text();
    // Qt applies any name, substituting another family for one it cannot load,
    // so the family is loaded and judged before the name is applied.
    const std::optional<FontApplyError> error = m_fontCheck.loadForPreview(name);
    if (error && &list == m_form.fntLst) {
        m_form.lblS->setCaption(QString());
        // With nothing selected there is no name to offer for removal.
        if (list.listIndex() >= 0)
            reportFontError(name, *error);
        return;
    }
    if (!error)
        applyFamily(name);
    applySizeAndStyles();
}

ListBox *PreviewController::previewSource() const {
    // A quick match emptied since (another category, another search) holds
    // the font no more; the font list is where the user picks again.
    if (!m_source || (m_source == m_form.lstQM && m_form.lstQM->listCount() == 0))
        return m_form.fntLst;
    return m_source;
}

void PreviewController::applyFamily(const QString &name) {
    const QString styleName = m_fontCheck.styleNameFor(name);
    // The preview shows the family's own characters: one it lacks is left out
    // or shown as the family's missing-glyph box, never drawn from another font.
    const auto family = [&name, &styleName](QFont &font) {
        font.setFamily(name);
        font.setStyleName(styleName);
        font.setStyleStrategy(QFont::NoFontMerging);
    };
    changeFont(*m_form.lblS, family);
    changeFont(*m_form.txtT, family);
    m_watch.watch(name, m_fontCheck.filesOf(name));
}

// The family's files changed on the disk, or went, while it is shown. The
// preview empties as after a failed preview and the controls that draw text in
// the family turn to the desktop's font, before Qt reads a changed file
// through its stale copy. The preview label keeps the family as the current
// font, so Copy Font Name still names the font the user chose; with an empty
// caption it draws nothing. Showing the family again gives the Font Error.
void PreviewController::dropChangedFont(const QString &family) {
    const QString safe = QApplication::font().family();
    m_form.lblS->setCaption(QString());
    for (QWidget *widget :
         {static_cast<QWidget *>(m_form.txtT), static_cast<QWidget *>(m_form.lstChrs)}) {
        if (widget->font().family().compare(family, Qt::CaseInsensitive) == 0)
            changeFont(*widget, [&safe](QFont &font) {
                font.setFamily(safe);
                font.setStyleName(QString());
                font.setStyleStrategy(QFont::PreferDefault);
            });
    }
    m_watch.watch(QString(), {});
}

void PreviewController::applySizeAndStyles() {
    const int size = m_form.vscVS->value();
    changeFont(*m_form.lblS, [this, size](QFont &font) {
        font.setPointSize(size);
        font.setItalic(m_form.chkItalic->value());
        font.setBold(m_form.chkBold->value());
    });
    // The user's own text takes the family but stays regular; its size follows
    // the size bar's own events.
    changeFont(*m_form.txtT, [](QFont &font) {
        font.setItalic(false);
        font.setBold(false);
    });
}

void PreviewController::applySize() {
    const int size = m_form.vscVS->value();
    changeFont(*m_form.lblS, [size](QFont &font) { font.setPointSize(size); });
    m_form.lblVS->setCaption(QString::number(size));
    changeFont(*m_form.txtT, [size](QFont &font) { font.setPointSize(size); });
}

void PreviewController::applyBold() {
    changeFont(*m_form.lblS, [this](QFont &font) { font.setBold(m_form.chkBold->value()); });
}

void PreviewController::applyItalic() {
    changeFont(*m_form.lblS, [this](QFont &font) { font.setItalic(m_form.chkItalic->value()); });
}

void PreviewController::updateViewButton() {
    m_form.cmdOKC(frmTypeloom::ViewCharsButton)
        ->setEnabled(!m_form.lblS->caption().value_or(QString()).isEmpty());
}

void PreviewController::reportFontError(const QString &name, const FontApplyError &error) {
    const MessageBox::Answer answer =
        m_messageBox.show(&m_form, fontErrorText(name, error), MessageBox::Buttons::YesNo,
                          MessageBox::Icon::Warning, tr("Font Error"));
    if (answer == MessageBox::Answer::Yes)
        m_categories.RemoveSelectedFont();
}

} // namespace Typeloom
