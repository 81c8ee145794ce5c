// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/samplelabel.h"

#include <QEvent>

namespace Typeloom {

QString describeSampleFont(const QString &title, const QFont &font) {
    QString styles;
    if (font.bold() && font.italic())
        styles = SampleLabel::tr("bold italic");
    else if (font.bold())
        styles = SampleLabel::tr("bold");
    else if (font.italic())
        styles = SampleLabel::tr("italic");
    else
        styles = SampleLabel::tr("regular");
    return SampleLabel::tr("%1 of %2, %3 points, %4")
        .arg(title, font.family(), QString::number(font.pointSizeF()), styles);
}

SampleLabel::SampleLabel(const QString &name, const QString &title, QWidget *parent)
    : Label(name, -1, parent)
    , m_title(title) {
    describe();
}

bool SampleLabel::setCaption(const QString &caption) {
    const bool set = Label::setCaption(caption);
    describe();
    return set;
}

void SampleLabel::changeEvent(QEvent *event) {
    Label::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        describe();
}

void SampleLabel::describe() {
    const QString sample = caption().value_or(QString());
    setAccessibleName(sample.isEmpty() ? m_title : describeSampleFont(m_title, font()));
    setAccessibleDescription(sample);
}

} // namespace Typeloom
