// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/quickmatchcontroller.h"

#include "core/quickmatch.h"
#include "fonts/previewcontroller.h"
#include "window/frmtypeloom.h"

namespace Typeloom {

QuickMatchController::QuickMatchController(frmTypeloom &form, QObject *parent)
    : QObject(parent)
    , m_form(form) {
    connect(m_form.txtS, &TextBox::changeRaised, this, [this] { QuickMatch(m_form.txtS->text()); });
    connect(m_form.chkQ, &CheckBox::clickRaised, this, [this] { QuickMatch(m_form.txtS->text()); });
    m_form.lblF.connectEach(&Label::clickRaised, this, [this](int index) { jumpTo(index); });
}

void QuickMatchController::QuickMatch(const QString &text) {
    const int start = text.isEmpty() ? -1 : m_form.fntLst->findString(text);
    if (start < 0) {
        reset();
        return;
    }
    // Without "Quick match" the whole text picks the first entry, but the run goes
    // on while the names share the first character only.
    const QString key = quickmatch::matchKey(text, m_form.chkQ->value());
    const QStringList &names = m_form.fntLst->items();
    m_form.lstQM->clear();
    m_form.lstQM->addItems(names.mid(start, quickmatch::runLength(names, start, key)));
    m_form.lblS->setCaption(previewSample(kShortSampleLines));
    // Selecting raises the list's Click, which previews the first match.
    m_form.lstQM->setListIndex(0);
    m_form.lblDum(frmTypeloom::QuickMatchHeading)
        ->setCaption(frmTypeloom::quickMatchHeading() + QStringLiteral(" (") + text +
                     QLatin1Char(')'));
}

void QuickMatchController::jumpTo(int labelIndex) {
    QuickMatch(m_form.lblF(labelIndex)->caption().value_or(QString()).trimmed());
    m_form.lstQM->setFocus();
}

void QuickMatchController::reset() {
    m_form.lblS->setCaption(QString());
    m_form.lstQM->clear();
    m_form.lblDum(frmTypeloom::QuickMatchHeading)->setCaption(frmTypeloom::quickMatchHeading());
}

} // namespace Typeloom
