// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/component.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QScreen;
class QWidget;

namespace Typeloom {

// Remembers where the main window was and how large, between runs. The data
// lives in its own section of the settings file it is handed and nowhere
// else in that file.
class clsWindowPosition : public Component {
public:
    static constexpr const char *kComponentId = "crvnBase.clsWindowPosition";
    static constexpr const char *kSection = "Window Position";

    clsWindowPosition();
    ~clsWindowPosition() override;

    // Set by the program before KeepPosition. The window enforces its own
    // minimum size, so the keeper stores these without acting on them.
    qint32 FirstSize = 0;
    qint32 SecondSize = 0;
    bool InIDE = false;

    // restore true: gives the window the place and size saved last time,
    // each bounded as it is read. A size saved without a place (as under
    // Wayland) is restored alone. The size is limited to the available area
    // of the screen that will hold the window, though never below the
    // window's minimum size; a window that fills that area in width or height
    // stands at its edge, so all of it is on the screen. A place from which
    // the title bar could not be reached on any screen is not restored (the
    // size still is). Without saved data nothing happens to the window until
    // it is shown. From then on the keeper watches the window's frame: when
    // the frame first shows on a window in its normal state, the window
    // shrinks and moves if need be so that the whole frame fits the screen
    // too, and the same keeper saves the normal place right even while the
    // window is maximised.
    // restore false: saves the window's place and size (its normal ones when
    // it is maximised or minimised), unless the window is just where the
    // restore put it: then the file keeps what it holds, which may be another
    // copy's newer place. The 8-bit and 32-bit flags are accepted
    // as the program passes them and carry no meaning here.
    // Where the windowing system keeps window places to itself (Wayland),
    // only the size and the maximised state are restored and saved: the
    // compositor places the window, and the place saved in the file, under
    // X for one, stays as it was.
    virtual void KeepPosition(QWidget &window, bool &restore, quint8, quint8, quint8, quint8,
                              const QString &exeName, const QString &settingsFile, qint32, qint32,
                              qint32, qint32);

    // Why the last save failed; empty when it worked or wrote nothing.
    QString saveError() const { return m_saveError; }

    // True when enough of the top strip of a window at frame rectangle
    // `place` lies on some screen for the user to grab it.
    static bool isReachable(const QRect &place);

protected:
    // Whether the program can read and set its window's place: not on
    // Wayland, where it reads a made-up one.
    virtual bool windowPlacesAreKnown() const;

private:
    class FrameWatch;

    // A window's normal place and size, and whether it is maximised; the
    // place is missing where it is not known.
    struct Place {
        std::optional<QPoint> place;
        QSize size;
        bool maximized = false;
        bool operator==(const Place &) const = default;
    };

    // The place the file held, when there was a whole one to restore.
    std::optional<Place> restorePosition(QWidget &window, const QString &settingsFile) const;
    // Puts the window at `place` when its title bar can be reached there,
    // else leaves it where it is; sizes it to `savedSize` as the screen
    // allows, and keeps it on that screen.
    static void restorePlaceAndSize(QWidget &window, const std::optional<QPoint> &place,
                                    const QSize &savedSize);
    void savePosition(const QWidget &window, const QString &settingsFile);
    // Where the frame of the window's normal geometry starts, relative to
    // that geometry's inner rectangle.
    QPoint normalFrameOffset(const QWidget &window) const;

    std::unique_ptr<FrameWatch> m_frameWatch;
    std::optional<Place> m_placeAtStart;
    QString m_saveError;
};

} // namespace Typeloom
