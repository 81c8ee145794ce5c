// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/clswindowposition.h"

#include "core/inifile.h"
#include "core/numerictext.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>

namespace Typeloom {

namespace {

// The strip along a window's top edge where its title bar sits, and how much
// of it must be on a screen for the window to be dragged back.
constexpr int kTitleStripHeight = 24;
constexpr int kReachableWidth = 48;
constexpr int kReachableHeight = 12;

constexpr auto kLeft = QLatin1StringView("Left");
constexpr auto kTop = QLatin1StringView("Top");
constexpr auto kWidth = QLatin1StringView("Width");
constexpr auto kHeight = QLatin1StringView("Height");
constexpr auto kMaximized = QLatin1StringView("Maximized");

// Saved values far beyond any screen are bounded as they are read, so that a
// place plus a size stays well within int wherever the two are added.
constexpr qint64 kValueLimit = QWIDGETSIZE_MAX;

std::optional<int> intValue(const IniDocument &document, QLatin1StringView key) {
    const std::optional<QString> text =
        document.value(QString::fromLatin1(clsWindowPosition::kSection), QString(key));
    if (!text)
        return std::nullopt;
    // Read as the settings' other numbers are: "&H" hexadecimal and
    // fractions too.
    const std::optional<double> value = numericValue(*text);
    if (!value)
        return std::nullopt;
    return int(std::clamp(std::nearbyint(*value), double(-kValueLimit), double(kValueLimit)));
}

// The border and title bar around the window; nothing until it is on screen.
QSize frameSize(const QWidget &window) {
    return window.frameGeometry().size() - window.size();
}

// `size` limited to what `screen` can show of the window.
QSize fittedSize(const QWidget &window, const QSize &size, const QScreen *screen) {
    if (!screen)
        return size;
    const QSize room = screen->availableGeometry().size() - frameSize(window);
    return size.boundedTo(room).expandedTo(window.minimumSize());
}

// Where a frame of `outer` size at `place` stands whole on `screen`: on an
// axis where the frame fills the screen's available area, that is only at the
// area's start; on the others the place is kept.
QPoint placeOnScreen(QPoint place, const QSize &outer, const QScreen *screen) {
    if (!screen)
        return place;
    const QRect area = screen->availableGeometry();
    if (outer.width() >= area.width())
        place.setX(area.x());
    if (outer.height() >= area.height())
        place.setY(area.y());
    return place;
}

// The screen holding the top-left corner of `place`, else the one holding
// most of its top strip; null when none does.
const QScreen *screenHolding(const QRect &place) {
    if (const QScreen *screen = QGuiApplication::screenAt(place.topLeft()))
        return screen;
    const QRect strip(place.x(), place.y(), place.width(), kTitleStripHeight);
    const QScreen *best = nullptr;
    qint64 bestArea = 0;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect visible = strip.intersected(screen->availableGeometry());
        const qint64 area = qint64(visible.width()) * visible.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

} // namespace

// Keeps track of where the window's frame sits around its inner rectangle
// while the window is in its normal state. A maximised frame often has no
// border, so its offset cannot stand in for the normal one when the normal
// place is saved.
// The frame also becomes known only once the window is shown, so that is
// when the restored size can be cut to leave room for it too. A window shown
// maximised is left alone: the window manager gives it back its normal place
// and size, and in the meantime a move may report the restored state with the
// maximised size, which must not be taken for the restored size.
class clsWindowPosition::FrameWatch : public QObject {
public:
    FrameWatch(QWidget &window, bool placesKnown)
        : m_window(&window)
        , m_placesKnown(placesKnown) {
        window.installEventFilter(this);
        if (isNormal(window.windowState()))
            note();
    }

    bool watches(const QWidget &window) const { return m_window == &window; }
    QPoint offset() const { return m_offset; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!isNormal(m_window->windowState()))
                m_fitPending = false;
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
            if (isNormal(m_window->windowState())) {
                note();
                fitFrameOnce();
            }
            break;
        case QEvent::WindowStateChange:
            // Leaving the normal state, the window still has its normal
            // geometry and frame; Qt keeps that geometry as the normal one at
            // this same moment.
            if (isNormal(static_cast<const QWindowStateChangeEvent *>(event)->oldState()) ||
                isNormal(m_window->windowState()))
                note();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool isNormal(Qt::WindowStates states) {
        return !(states & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    }

    // Before the window is first shown it has no frame, and its inner
    // rectangle starts where it was moved to; the offset of zero noted then
    // fits a window that is shown maximised straight away.
    void note() { m_offset = m_window->geometry().topLeft() - m_window->pos(); }

    void fitFrameOnce() {
        const QSize frame = frameSize(*m_window);
        if (!m_fitPending || frame.isEmpty())
            return;
        m_fitPending = false;
        const QScreen *screen = m_window->screen();
        const QSize fitted = fittedSize(*m_window, m_window->size(), screen);
        if (fitted != m_window->size())
            m_window->resize(fitted);
        if (!m_placesKnown)
            return;
        const QPoint place = placeOnScreen(m_window->pos(), fitted + frame, screen);
        if (place != m_window->pos())
            m_window->move(place);
    }

    QPointer<QWidget> m_window;
    const bool m_placesKnown;
    QPoint m_offset;
    bool m_fitPending = true;
};

clsWindowPosition::clsWindowPosition() = default;
clsWindowPosition::~clsWindowPosition() = default;

void clsWindowPosition::KeepPosition(QWidget &window, bool &restore, quint8, quint8, quint8, quint8,
                                     const QString &, const QString &settingsFile, qint32, qint32,
                                     qint32, qint32) {
    if (restore) {
        m_placeAtStart = restorePosition(window, settingsFile);
        m_frameWatch = std::make_unique<FrameWatch>(window, windowPlacesAreKnown());
    } else {
        m_saveError.clear();
        savePosition(window, settingsFile);
    }
}

bool clsWindowPosition::isReachable(const QRect &place) {
    const QRect strip(place.x(), place.y(), place.width(), kTitleStripHeight);
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect visible = strip.intersected(screen->availableGeometry());
        if (visible.width() >= qMin(kReachableWidth, place.width()) &&
            visible.height() >= kReachableHeight)
            return true;
    }
    return false;
}

bool clsWindowPosition::windowPlacesAreKnown() const {
    return !QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

std::optional<clsWindowPosition::Place>
clsWindowPosition::restorePosition(QWidget &window, const QString &settingsFile) const {
    const std::optional<IniDocument> document = loadIniFile(settingsFile);
    if (!document)
        return std::nullopt;
    const std::optional<int> width = intValue(*document, kWidth);
    const std::optional<int> height = intValue(*document, kHeight);
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    const std::optional<int> left = intValue(*document, kLeft);
    const std::optional<int> top = intValue(*document, kTop);
    const std::optional<QPoint> place =
        left && top ? std::optional(QPoint(*left, *top)) : std::nullopt;
    const QSize savedSize(*width, *height);

    if (windowPlacesAreKnown()) {
        restorePlaceAndSize(window, place, savedSize);
    } else {
        const QScreen *screen =
            window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        window.resize(fittedSize(window, savedSize, screen));
    }
    const bool maximized = intValue(*document, kMaximized).value_or(0) != 0;
    if (maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return Place{place, savedSize, maximized};
}

void clsWindowPosition::restorePlaceAndSize(QWidget &window, const std::optional<QPoint> &place,
                                            const QSize &savedSize) {
    // A saved size the screen cannot show would make a window larger than
    // the screen, or one the windowing system refuses outright.
    const QScreen *screen = place ? screenHolding(QRect(*place, savedSize)) : nullptr;
    const bool reachable =
        screen && isReachable(QRect(*place, fittedSize(window, savedSize, screen)));
    // A place that is not restored leaves the window on the primary screen.
    if (!reachable)
        screen = QGuiApplication::primaryScreen();
    const QSize size = fittedSize(window, savedSize, screen);
    window.resize(size);
    const QPoint start = reachable ? *place : window.pos();
    const QPoint kept = placeOnScreen(start, size + frameSize(window), screen);
    if (reachable || kept != start)
        window.move(kept);
}

void clsWindowPosition::savePosition(const QWidget &window, const QString &settingsFile) {
    QPoint place = window.pos();
    QSize size = window.size();
    const bool maximized = window.isMaximized();
    // A maximised or minimised window is saved at its normal place and size,
    // so that it comes back there when un-maximised. normalGeometry() is the
    // inner rectangle; the place kept is that of the frame.
    if ((maximized || window.isMinimized()) && window.normalGeometry().isValid()) {
        place = window.normalGeometry().topLeft() - normalFrameOffset(window);
        size = window.normalGeometry().size();
    }
    // Where the place the window reports is made up, the file's place stays.
    const bool placeKnown = windowPlacesAreKnown();
    const std::optional<QPoint> kept = placeKnown       ? std::optional(place)
                                       : m_placeAtStart ? m_placeAtStart->place
                                                        : std::nullopt;

    // A window that is where this run found it leaves the file alone, so a
    // place another copy saved meanwhile stays.
    if (m_placeAtStart && *m_placeAtStart == Place{kept, size, maximized})
        return;
    // Written into the file as it is now, under the lock that copies of the
    // program share, so that keys another copy saved meanwhile stay.
    updateIniFile(
        settingsFile,
        [&](IniDocument &document) {
            const QString section = QString::fromLatin1(kSection);
            if (placeKnown) {
                document.setValue(section, QString(kLeft), QString::number(place.x()));
                document.setValue(section, QString(kTop), QString::number(place.y()));
            }
            document.setValue(section, QString(kWidth), QString::number(size.width()));
            document.setValue(section, QString(kHeight), QString::number(size.height()));
            document.setValue(section, QString(kMaximized),
                              maximized ? QStringLiteral("1") : QStringLiteral("0"));
        },
        &m_saveError);
}

QPoint clsWindowPosition::normalFrameOffset(const QWidget &window) const {
    if (m_frameWatch && m_frameWatch->watches(window))
        return m_frameWatch->offset();
    // A window this keeper has not watched: its present frame is the best
    // guess there is.
    return window.geometry().topLeft() - window.pos();
}

} // namespace Typeloom
