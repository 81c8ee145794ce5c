#pragma once

#include "components/component.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Remembers where the main window was and how large, between runs. The data
// lives in its own section of the settings file it is handed and nowhere
// else in that file.
class clsWindowPosition : public Component {
public:
    static constexpr const char *kComponentId = "crvnBase.clsWindowPosition";
    static constexpr const char *kSection = "Window Position";

    // Set by the program before KeepPosition. The window enforces its own
    // minimum size, so the keeper stores these without acting on them.
    qint32 FirstSize = 0;
    qint32 SecondSize = 0;
    bool InIDE = false;

    // restore true: gives the window the place and size saved last time. A
    // place from which the title bar could not be reached on any screen is
    // not restored (the size still is). Without saved data nothing happens.
    // restore false: saves the window's place and size (its normal ones when
    // it is maximised or minimised). The 8-bit and 32-bit flags are accepted
    // as the program passes them and carry no meaning here.
    virtual void KeepPosition(QWidget &window, bool &restore, quint8, quint8, quint8, quint8,
                              const QString &exeName, const QString &settingsFile, qint32, qint32,
                              qint32, qint32);

    // True when enough of the top strip of a window at frame rectangle
    // `place` lies on some screen for the user to grab it.
    static bool isReachable(const QRect &place);

private:
    static void restorePosition(QWidget &window, const QString &settingsFile);
    static void savePosition(const QWidget &window, const QString &settingsFile);
};
