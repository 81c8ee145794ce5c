// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>

#include <optional>

class QWidget;

namespace Typeloom {

class frmTypeloom;

// Keeps the window at or above its minimum size and moves or stretches the
// controls of both views to follow the window's size, whichever view shows.
// Sizes are worked out in twips, in single precision, and rounded to pixels
// only when a control takes them.
class LayoutController : public QObject {
    Q_OBJECT
public:
    // The smallest outer size of the window, borders included, in twips.
    static constexpr float kMinimumOuterWidth = 9285.0f;
    static constexpr float kMinimumOuterHeight = 7095.0f;

    explicit LayoutController(frmTypeloom &form, QObject *parent = nullptr);

    // Runs on every change of the window's size, and once more when the
    // window is first shown. The minimum size applies from then on.
    void resizeControls();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isNormal() const;
    QSize frameMargins() const;
    void onFirstShow();
    void adoptFrame();
    void applyMinimumSize();
    void keepMinimumOuterSize();
    // W is the window's outer width, CW and CH the size of its client area,
    // all in twips.
    void layOutViews(float CW, float CH);
    void layOutPreview(float W, float CH);
    void layOutPanelsAndLists(float CW, float CH);
    void layOutMap(float CW, float CH);
    void keepSampleToItsArea();

    frmTypeloom &m_form;
    bool m_shown = false;
    // The frame the minimum size allows for; none before the window shows.
    std::optional<QSize> m_minimumFrame;
    // The size the window was given to open at, and the size a minimum that
    // allowed for no frame raised it to; empty once a frame is known.
    QSize m_openingSize;
    QSize m_raisedSize;
};

} // namespace Typeloom
