#pragma once

#include "controls/Control.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// Single-line text box; Change is raised on every change of its text.
class TextBox : public QLineEdit, public Control {
    Q_OBJECT
public:
    explicit TextBox(const QString &name, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("TextBox"); }
    std::optional<QString> toolTipText() const override { return toolTip(); }
    bool setToolTipText(const QString &text) override;

signals:
    void change();
};

// Multi-line text box for free text; the program only sets its font.
class MultiLineTextBox : public QPlainTextEdit, public Control {
    Q_OBJECT
public:
    explicit MultiLineTextBox(const QString &name, QWidget *parent = nullptr);

    QString kindName() const override { return QStringLiteral("TextBox"); }
    std::optional<QString> toolTipText() const override { return toolTip(); }
    bool setToolTipText(const QString &text) override;

    QString text() const { return toPlainText(); }
    void setText(const QString &text) { setPlainText(text); }

signals:
    void change();
};
