#pragma once

#include <QObject>
#include <QSize>

class frmTypeloom;
class QWidget;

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

    // Runs on every change of the window's size, and once when it is shown.
    void resizeControls();

private:
    QSize frameMargins() const;
    void enforceMinimumSize();

    frmTypeloom &m_form;
};
