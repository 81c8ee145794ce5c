// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

namespace Typeloom {

class frmTypeloom;

// Lists in lstQM the fonts of the font list that begin with the search text or
// with a jump label's character, previews the first of them and names the
// search in the heading above the list.
class QuickMatchController : public QObject {
    Q_OBJECT
public:
    explicit QuickMatchController(frmTypeloom &form, QObject *parent = nullptr);

    void QuickMatch(const QString &text);

private:
    void jumpTo(int labelIndex);
    void reset();

    frmTypeloom &m_form;
};

} // namespace Typeloom
