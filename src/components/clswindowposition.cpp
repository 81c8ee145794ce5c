#include "components/clswindowposition.h"

#include "storage/inifile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The strip along a window's top edge where its title bar sits, and how much
// of it must be on a screen for the window to be dragged back.
constexpr int kTitleStripHeight = 24;
constexpr int kReachableWidth = 48;
constexpr int kReachableHeight = 12;

const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kMaximized = QStringLiteral("Maximized");

std::optional<int> intValue(const IniDocument &document, const QString &key) {
    const std::optional<QString> text =
        document.value(QString::fromLatin1(clsWindowPosition::kSection), key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

void clsWindowPosition::KeepPosition(QWidget &window, bool &restore, quint8, quint8, quint8, quint8,
                                     const QString &, const QString &settingsFile, qint32, qint32,
                                     qint32, qint32) {
    if (restore)
        restorePosition(window, settingsFile);
    else
        savePosition(window, settingsFile);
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

void clsWindowPosition::restorePosition(QWidget &window, const QString &settingsFile) {
    const std::optional<IniDocument> document = loadIniFile(settingsFile);
    if (!document)
        return;
    const std::optional<int> left = intValue(*document, kLeft);
    const std::optional<int> top = intValue(*document, kTop);
    const std::optional<int> width = intValue(*document, kWidth);
    const std::optional<int> height = intValue(*document, kHeight);
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0)
        return;

    window.resize(*width, *height);
    if (isReachable(QRect(*left, *top, *width, *height)))
        window.move(*left, *top);
    if (intValue(*document, kMaximized).value_or(0) != 0)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void clsWindowPosition::savePosition(const QWidget &window, const QString &settingsFile) {
    std::optional<IniDocument> document = loadIniFile(settingsFile);
    if (!document)
        return;

    QPoint place = window.pos();
    QSize size = window.size();
    const bool maximized = window.isMaximized();
    // A maximised or minimised window is saved at its normal place and size,
    // so that it comes back there when un-maximised. normalGeometry() is the
    // inner rectangle; the place kept is that of the frame.
    if ((maximized || window.isMinimized()) && window.normalGeometry().isValid()) {
        const QPoint frameOffset = window.geometry().topLeft() - window.pos();
        place = window.normalGeometry().topLeft() - frameOffset;
        size = window.normalGeometry().size();
    }

    const QString section = QString::fromLatin1(kSection);
    document->setValue(section, kLeft, QString::number(place.x()));
    document->setValue(section, kTop, QString::number(place.y()));
    document->setValue(section, kWidth, QString::number(size.width()));
    document->setValue(section, kHeight, QString::number(size.height()));
    document->setValue(section, kMaximized, maximized ? QStringLiteral("1") : QStringLiteral("0"));
    saveIniFile(settingsFile, *document);
}
