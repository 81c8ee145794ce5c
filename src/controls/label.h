// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/control.h"

#include <QLabel>

namespace Typeloom {

// A label whose every caption set raises Change, and which raises Click when
// pressed while enabled. With mnemonics off an "&" is shown as itself.
class Label : public WidgetControl<QLabel> {
    Q_OBJECT
public:
    explicit Label(const QString &name, int index = -1, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("Label"); }
    std::optional<QString> caption() const override { return m_caption; }
    bool setCaption(const QString &caption) override;

    void setUseMnemonic(bool on);
    void setAutoSize(bool on);
    // Fills the background with one of the system's colours, which follows
    // the desktop's light or dark theme as it changes.
    void setBackColorRole(QPalette::ColorRole role);
    QColor backColor() const;

Q_SIGNALS:
    void changeRaised();
    void clickRaised();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showCaption();

    QString m_caption;
    bool m_useMnemonic = true;
    bool m_autoSize = false;
};

} // namespace Typeloom
