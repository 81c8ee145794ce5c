#include "controls/TextBox.h"

TextBox::TextBox(const QString &name, QWidget *parent)
    : QLineEdit(parent) {
    initControl(name, -1);
    setObjectName(objectNameFor());
    connect(this, &QLineEdit::textChanged, this, &TextBox::change);
}

bool TextBox::setToolTipText(const QString &text) {
    setToolTip(text);
    return true;
}

MultiLineTextBox::MultiLineTextBox(const QString &name, QWidget *parent)
    : QPlainTextEdit(parent) {
    initControl(name, -1);
    setObjectName(objectNameFor());
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::change);
}

bool MultiLineTextBox::setToolTipText(const QString &text) {
    setToolTip(text);
    return true;
}
