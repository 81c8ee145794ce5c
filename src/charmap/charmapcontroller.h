// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace Typeloom {

class CharMapDelegate;
class frmTypeloom;

// The character map view: switches between it and the main view, rebuilds the
// map from the previewed font on every entry, names the keystroke of the
// selected character in the window caption, and sizes the map from hscF.
class CharMapController : public QObject {
    Q_OBJECT
public:
    explicit CharMapController(frmTypeloom &form, QObject *parent = nullptr);

    // Does nothing while no font is previewed.
    void ShowCharMap();
    // Leaves the map's items and selection as they are; the next entry rebuilds them.
    void HideCharMap();

private:
    void fillMap();
    void fitRowsToInk();
    void showKeystrokeHint();
    void applyMapSize();

    frmTypeloom &m_form;
    CharMapDelegate *m_delegate;
    // The map font keeps symbols, not the letters of their codes.
    bool m_symbolFont = false;
};

} // namespace Typeloom
