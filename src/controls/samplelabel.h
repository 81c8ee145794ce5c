// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/label.h"

namespace Typeloom {

// A label that shows a text sample in its own font. Since a screen reader
// cannot see the font, the label's accessible name says which family, size
// and styles it shows, and its description holds the sample text. Both follow
// every change of the font or the caption.
class SampleLabel : public Label {
    Q_OBJECT
public:
    // title names the label while it shows nothing: "Preview".
    SampleLabel(const QString &name, const QString &title, QWidget *parent = nullptr);

    bool setCaption(const QString &caption) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void describe();

    QString m_title;
};

// "Preview of DejaVu Sans, 14 points, bold italic"
QString describeSampleFont(const QString &title, const QFont &font);

} // namespace Typeloom
