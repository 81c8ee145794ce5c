// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/frmtypeloom.h"

#include "components/clscompany.h"
#include "components/clswindowposition.h"
#include "controls/disabledchildcursor.h"
#include "controls/scrollareaname.h"
#include "controls/twips.h"
#include "core/mapsize.h"
#include "core/previewsize.h"
#include "core/version.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QMimeData>

namespace Typeloom {

namespace {

constexpr auto kMsSansSerif = QLatin1StringView("MS Sans Serif");
constexpr auto kTahoma = QLatin1StringView("Tahoma");
constexpr auto kArial = QLatin1StringView("Arial");

// `family` followed by the faces with the advance widths of the design
// families.
QStringList withMetricStandIns(const QString &family) {
    return {family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}

bool isInstalledOutline(const QString &family) {
    return QFontDatabase::hasFamily(family) && QFontDatabase::isScalable(family);
}

// A design family that is not installed is replaced at once: first by a face
// with the same advance widths, so every caption still fits the place it was
// laid out for, else by the desktop's own UI family. Left to Qt, each missing
// name would cost a fallback search through every installed font before the
// window could be shown. A family installed only as bitmaps counts as
// missing: Qt cannot draw its strikes at the design sizes and would fill every
// glyph from a fallback font.
QString installedOr(const QString &family) {
    for (const QString &choice : withMetricStandIns(family)) {
        if (isInstalledOutline(choice))
            return choice;
    }
    return QApplication::font().family();
}

struct Place {
    float left, top, width, height;
};

void place(QWidget *widget, const Place &p) {
    twips::place(widget, p.left, p.top, p.width, p.height);
}

// The digits 0 to 9 followed by the capitals A to Z.
QChar jumpCharacter(int index) {
    return index < 10 ? QChar(u'0' + index) : QChar(u'A' + (index - 10));
}

} // namespace

// Each look-up asks fontconfig for the name's aliases, and the window's
// controls ask for the same three families dozens of times while it is built.
QFont frmTypeloom::designFont(QLatin1StringView family, qreal points, bool bold, bool underline) {
    const QString name(family);
    if (!m_designFamilies.contains(name))
        m_designFamilies.insert(name, installedOr(name));
    QFont font(m_designFamilies.value(name));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QList<QStringList> frmTypeloom::designFontChoices() {
    QList<QStringList> choices;
    for (const QLatin1StringView family : {kMsSansSerif, kTahoma, kArial})
        choices.append(withMetricStandIns(QString(family)));
    return choices;
}

frmTypeloom::frmTypeloom(QWidget *parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmTypeloom"));
    setWindowTitle(baseTitle());
    setFont(designFont(kMsSansSerif, 8.25));
    m_drawingFont = font();
    // Font files dropped anywhere on the window are opened.
    setAcceptDrops(true);

    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(m_clientArea);

    buildMainView();
    buildMapView();

    List1 = keep(new ListBox(QStringLiteral("List1"), ListBox::Sorting::Sorted, m_clientArea));
    setScrollAreaName(List1, tr("Favourite fonts"));
    place(List1, {-7500, 0, 2430, 5325});
    // Kept out of sight for good: it only stores the favourites.
    List1->hide();

    buildMenus();
    orderTabStops();
    resize(twips::toPixels(9165), twips::toPixels(6390) + menuBar()->sizeHint().height());
}

frmTypeloom::~frmTypeloom() = default;

QString frmTypeloom::baseTitle() {
    return QString::fromLatin1(version::kProductName);
}

template <typename T> T *frmTypeloom::keep(T *control) {
    m_controls.append(control);
    return control;
}

Control *frmTypeloom::control(const QString &name, int index) const {
    for (Control *c : m_controls)
        if (c->controlName() == name && c->controlIndex() == index)
            return c;
    return nullptr;
}

void frmTypeloom::buildMainView() {
    auto *view = keep(new Frame(QStringLiteral("fraA"), 0, true, m_clientArea));
    fraA.add(0, view);
    place(view, {0, -75, 9165, 6765});
    view->setFont(designFont(kTahoma, 8.25));
    buildTopArea(view);
    buildBottomPanel(view);
    buildDetailPanel(view);
    // The frame's Tahoma is its own: a control on it without a font of its own
    // has the window's default font, as it would anywhere else in the window.
    for (QWidget *child : view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_SetFont))
            child->setFont(font());
}

void frmTypeloom::buildTopArea(QWidget *view) {
    txtT = keep(new MultiLineTextBox(QStringLiteral("txtT"), view));
    place(txtT, {60, 120, 5850, 1125});
    txtT->setFont(designFont(kArial, 14.25));
    txtT->setText(tr("Sample text showing the selected font displayed here.") +
                  QStringLiteral("\r\n"));
    setScrollAreaName(txtT, tr("Your sample text"));

    fntLst = keep(new ListBox(QStringLiteral("fntLst"), ListBox::Sorting::Sorted, view));
    place(fntLst, {60, 1500, 2910, 4050});
    setScrollAreaName(fntLst, tr("Font list"));

    lstQM = keep(new ListBox(QStringLiteral("lstQM"), ListBox::Sorting::Unsorted, view));
    place(lstQM, {3000, 1500, 2910, 4050});
    setScrollAreaName(lstQM, tr("Quick match list"));

    // Named for screen readers by the font, size and styles it shows.
    lblS = keep(new SampleLabel(QStringLiteral("lblS"), tr("Preview"), view));
    // A label is drawn on its container's surface, beneath every other
    // control: a stretched or large preview never covers the lists or panels,
    // nor takes their clicks.
    lblS->lower();
    place(lblS, {6030, 705, 3000, 6015});
    lblS->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblS->setUseMnemonic(false);
    // The preview's family is the program's current font, "Arial" until the
    // first preview, whether or not it is installed: it is only drawn once a
    // preview gives it a family and a caption.
    QFont previewFont{QString(kArial)};
    previewFont.setPointSizeF(14.25);
    lblS->setFont(previewFont);

    vscVS = keep(new ScrollBar(QStringLiteral("vscVS"), Qt::Vertical, view));
    place(vscVS, {8850, 435, 285, 4065});
    vscVS->setLimits(kSmallestPreviewSize, kLargestPreviewSize, 1, 10);
    (void)vscVS->setValueChecked(14);
    vscVS->setAccessibleName(tr("Preview size"));

    lblVS = keep(new Label(QStringLiteral("lblVS"), -1, view));
    place(lblVS, {8880, 180, 180, 195});
    lblVS->setAlignment(Qt::AlignCenter);
    lblVS->setAutoSize(true);
    lblVS->setCaption(QStringLiteral("14"));

    struct Heading {
        int index;
        Place place;
        QString caption;
        QString tag;
        QWidget *container;
    };
    const QList<Heading> headings = {
        {1, {105, 1260, 105, 195}, QStringLiteral("#"), QStringLiteral("120"), view},
        {2, {3045, 1260, 105, 195}, QStringLiteral("#"), QStringLiteral("106"), view},
        {3, {7245, 165, 570, 195}, tr("Preview"), QString(), view},
    };
    for (const Heading &h : headings) {
        auto *label = keep(new Label(QStringLiteral("lblDum"), h.index, h.container));
        lblDum.add(h.index, label);
        place(label, h.place);
        label->setFont(designFont(kMsSansSerif, 8.25, false, true));
        label->setTag(h.tag);
        label->setAutoSize(true);
        label->setCaption(h.caption);
    }
    lblDum(PreviewHeading)->setAlignment(Qt::AlignCenter);
}

void frmTypeloom::buildBottomPanel(QWidget *view) {
    auto *panel = keep(new Frame(QStringLiteral("fraA"), 2, false, view));
    fraA.add(2, panel);
    place(panel, {60, 5520, 5865, 1215});

    Picture1 = keep(new PictureBox(QStringLiteral("Picture1"), panel));
    place(Picture1, {0, 15, 2925, 1185});
    const QList<std::pair<Place, QString>> options = {
        {{45, 0, 1380, 360}, tr("TrueType fonts")},   {{45, 405, 1380, 360}, tr("Device fonts")},
        {{1500, 0, 1380, 360}, tr("Symbol fonts")},   {{1500, 405, 1380, 360}, tr("Raster fonts")},
        {{45, 810, 2835, 360}, tr("Font Favorites")},
    };
    for (int i = 0; i < options.size(); ++i) {
        auto *option = keep(new OptionButton(QStringLiteral("optSymF"), i, Picture1));
        optSymF.add(i, option);
        place(option, options[i].first);
        option->setCaption(options[i].second);
    }

    Picture2 = keep(new PictureBox(QStringLiteral("Picture2"), panel));
    place(Picture2, {2940, 810, 2925, 375});
    Command1 = keep(new CommandButton(QStringLiteral("Command1"), -1, Picture2));
    place(Command1, {0, 0, 2190, 330});
    Command1->setCaption(tr("Print fixed pitch fonts"));
    Command1->setEnabled(false);
    Command1->hide();

    txtS = keep(new TextBox(QStringLiteral("txtS"), panel));
    place(txtS, {2940, 240, 2895, 285});
    txtS->setAccessibleName(tr("Font search"));

    chkQ = keep(new CheckBox(QStringLiteral("chkQ"), panel));
    place(chkQ, {2940, 585, 2895, 195});
    chkQ->setTag(QStringLiteral("224"));
    chkQ->setCaption(QStringLiteral("#"));

    auto *hint = keep(new Label(QStringLiteral("lblDum"), SearchHint, panel));
    lblDum.add(SearchHint, hint);
    place(hint, {2955, 30, 105, 195});
    hint->setFont(designFont(kMsSansSerif, 8.25, false, true));
    hint->setTag(QStringLiteral("107"));
    hint->setAutoSize(true);
    hint->setCaption(QStringLiteral("#"));
}

void frmTypeloom::buildDetailPanel(QWidget *view) {
    auto *panel = keep(new Frame(QStringLiteral("fraA"), 3, false, view));
    fraA.add(3, panel);
    place(panel, {6030, 4605, 3270, 2250});
    panel->setCaption(QStringLiteral("Frame1"));

    buildJumpLabels(panel);

    Picture5 = keep(new PictureBox(QStringLiteral("Picture5"), panel));
    place(Picture5, {1860, 1095, 1155, 330});
    cmdCopy = keep(new CommandButton(QStringLiteral("cmdCopy"), -1, Picture5));
    place(cmdCopy, {0, 0, 1170, 330});
    cmdCopy->setCaption(tr("&Copy"));
    cmdCopy->setToolTipText(tr("Copy Font Name"));

    chkBold = keep(new CheckBox(QStringLiteral("chkBold"), panel));
    place(chkBold, {0, 1440, 1365, 225});
    chkBold->setCaption(tr("Bold"));
    chkItalic = keep(new CheckBox(QStringLiteral("chkItalic"), panel));
    place(chkItalic, {1545, 1440, 1365, 225});
    chkItalic->setCaption(tr("Italic"));

    Picture3 = keep(new PictureBox(QStringLiteral("Picture3"), panel));
    place(Picture3, {0, 1695, 3060, 420});
    auto *viewChars = keep(new CommandButton(QStringLiteral("cmdOKC"), 1, Picture3));
    cmdOKC.add(1, viewChars);
    place(viewChars, {0, 0, 1485, 405});
    viewChars->setTag(QStringLiteral("238"));
    viewChars->setCaption(QStringLiteral("#"));
    viewChars->setToolTipText(tr("View Map"));
    viewChars->setEnabled(false);
    auto *exit = keep(new CommandButton(QStringLiteral("cmdOKC"), 0, Picture3));
    cmdOKC.add(0, exit);
    place(exit, {1530, 0, 1485, 405});
    exit->setTag(QStringLiteral("239"));
    exit->setCaption(QStringLiteral("#"));
}

void frmTypeloom::buildJumpLabels(QWidget *panel) {
    // A label with no font to offer is disabled, yet keeps its pointing hand.
    auto *cursors = new DisabledChildCursor(panel);
    for (int i = 0; i < kJumpLabelCount; ++i) {
        auto *label = keep(new JumpLabel(QStringLiteral("lblF"), i, panel));
        lblF.add(i, label);
        const int row = i / 10;
        const int column = i % 10;
        place(label, {300.0f * column, 15.0f + 375.0f * row, 315, 255});
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(designFont(kMsSansSerif, 8.25, true));
        // The system's window colours, by role so they follow a change of
        // theme; a disabled label shows the greyed text that tells the user no
        // font begins with its character.
        label->setBackColorRole(QPalette::Base);
        label->setForegroundRole(QPalette::Text);
        label->setAutoSize(i == 32);
        label->setCaption(QLatin1Char(' ') + jumpCharacter(i) + QLatin1Char(' '));
        label->setAccessibleName(QString(jumpCharacter(i)));
        label->setAccessibleDescription(tr("Fonts beginning with %1").arg(jumpCharacter(i)));
        cursors->watchChild(label);
    }
}

void frmTypeloom::buildMapView() {
    auto *view = keep(new Frame(QStringLiteral("fraA"), 1, true, m_clientArea));
    fraA.add(1, view);
    place(view, {0, -75, 9165, 6765});

    lstChrs = keep(new ListBox(QStringLiteral("lstChrs"), ListBox::Sorting::Unsorted, view));
    place(lstChrs, {30, 120, 9105, 6090});
    lstChrs->setFont(designFont(kArial, 8.25));
    lstChrs->setColumns(12);
    setScrollAreaName(lstChrs, tr("Character map"));

    hscF = keep(new ScrollBar(QStringLiteral("hscF"), Qt::Horizontal, view));
    place(hscF, {75, 6450, 4260, 270});
    hscF->setLimits(8, 80, 1, 1);
    (void)hscF->setValueChecked(8);
    hscF->setAccessibleName(tr("Character map size"));

    lblSize = keep(new Label(QStringLiteral("lblSize"), -1, view));
    place(lblSize, {120, 6240, 1335, 180});
    lblSize->setCaption(mapSizeCaption(8));

    Picture4 = keep(new PictureBox(QStringLiteral("Picture4"), view));
    place(Picture4, {4545, 6285, 4590, 450});
    const QList<std::tuple<int, float, QString, QString>> buttons = {
        {4, 0, tr("Print Map"), QString()},
        {3, 1545, tr("Cop&y"), QString()},
        {2, 3090, QStringLiteral("#"), QStringLiteral("104")},
    };
    for (const auto &[index, left, caption, tag] : buttons) {
        auto *button = keep(new CommandButton(QStringLiteral("cmdOKC"), index, Picture4));
        cmdOKC.add(index, button);
        place(button, {left, 0, 1485, 405});
        button->setTag(tag);
        button->setCaption(caption);
    }

    view->setEnabled(false);
    view->hide();
}

void frmTypeloom::addMenu(MenuItem *&title, ControlArray<MenuItem> &entries,
                          const QString &titleName, const QString &titleCaption,
                          const QString &entryName,
                          const QList<std::pair<int, QString>> &captions) {
    title = keep(MenuItem::createTitle(titleName, titleCaption, this));
    for (const auto &[index, caption] : captions)
        entries.add(index, keep(MenuItem::createEntry(entryName, index, caption, title)));
}

void frmTypeloom::buildMenus() {
    addMenu(mnuFile, mnuFiles, QStringLiteral("mnuFile"), tr("&File"), QStringLiteral("mnuFiles"),
            {{0, tr("&Print")},
             {1, tr("Printer Setup...")},
             {2, QStringLiteral("-")},
             {3, QStringLiteral("239")}});
    addMenu(mnuEdit, mnuEdits, QStringLiteral("mnuEdit"), tr("&Edit"), QStringLiteral("mnuEdits"),
            {{0, tr("Copy &Font Name")}, {1, tr("Copy &Selected Char")}});
    addMenu(mnuView, mnuViews, QStringLiteral("mnuView"), tr("&View"), QStringLiteral("mnuViews"),
            {{0, tr("&View Char Map")},
             {1, QStringLiteral("-")},
             {2, QStringLiteral("234")},
             {3, QStringLiteral("235")},
             {4, QStringLiteral("236")},
             {5, QStringLiteral("237")},
             {6, QStringLiteral("240")}});
    addMenu(mnuHelp, mnuAbouts, QStringLiteral("mnuHelp"), tr("&Help", "menu title"),
            QStringLiteral("mnuAbouts"),
            {{0, tr("&Help", "Help menu entry: shows the short help")},
             {1, QStringLiteral("-")},
             {2, tr("Check For &Update...")},
             {4, tr("&About...")}});
    addMenu(mnuFavs, mnuFavorites, QStringLiteral("mnuFavs"), tr("Favorites"),
            QStringLiteral("mnuFavorites"),
            {{0, QStringLiteral("-")},
             {1, tr("Add to Favorites")},
             {2, QStringLiteral("-")},
             {3, tr("Remove")},
             {4, QStringLiteral("-")},
             {OpenContainingFolderEntry, tr("Open Containing Folder")},
             {CopyFilePathEntry, tr("Copy File Path")},
             {InstallForMeEntry, tr("Install for Me")}});
    for (const int entry : {AddFavoriteEntry, RemoveFavoriteEntry, OpenContainingFolderEntry,
                            CopyFilePathEntry, InstallForMeEntry})
        mnuFavorites(entry)->setEnabled(false);

    for (MenuItem *title : {mnuFile, mnuEdit, mnuView, mnuHelp})
        menuBar()->addMenu(title->menu());
    // The favourites menu is only ever shown as a pop-up over the font list.
    mnuFavs->setVisible(false);
}

double frmTypeloom::TextWidth(const QString &text) const {
    return QFontMetricsF(m_drawingFont, this).horizontalAdvance(text) * twips::kPerPixel;
}

// The Tab key follows the layout: down the left column (sample text, the two
// lists, the categories, the search box and its option), then down the right
// one (size bar, Copy, the styles, View Chrs and Exit). The map view runs
// from its list along its bottom row.
void frmTypeloom::orderTabStops() {
    const QList<QWidget *> mainView = {txtT,
                                       fntLst,
                                       lstQM,
                                       optSymF(TrueTypeFonts),
                                       optSymF(DeviceFonts),
                                       optSymF(SymbolFonts),
                                       optSymF(RasterFonts),
                                       optSymF(FavoriteFonts),
                                       txtS,
                                       chkQ,
                                       vscVS,
                                       cmdCopy,
                                       chkBold,
                                       chkItalic,
                                       cmdOKC(ViewCharsButton),
                                       cmdOKC(ExitButton)};
    const QList<QWidget *> mapView = {lstChrs, hscF, cmdOKC(PrintMapButton), cmdOKC(CopyButton),
                                      cmdOKC(OkButton)};
    for (const QList<QWidget *> &chain : {mainView, mapView})
        for (qsizetype i = 1; i < chain.size(); ++i)
            setTabOrder(chain.at(i - 1), chain.at(i));
}

void frmTypeloom::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // Qt tells no screen reader of a new title; the character map's
    // keystroke hint lives there, so each change is announced.
    if (event->type() == QEvent::WindowTitleChange) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

void frmTypeloom::closeEvent(QCloseEvent *event) {
    // Every way of closing ends here, and the window is closed only once.
    if (!m_closed) {
        m_closed = true;
        Q_EMIT queryUnload();
        Q_EMIT unloaded();
    }
    event->accept();
}

namespace {

QStringList localFilesOf(const QMimeData *data) {
    QStringList files;
    if (!data)
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    return files;
}

} // namespace

void frmTypeloom::dragEnterEvent(QDragEnterEvent *event) {
    if (!localFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmTypeloom::dropEvent(QDropEvent *event) {
    const QStringList files = localFilesOf(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    Q_EMIT filesDropped(files);
}

void frmTypeloom::setVisible(bool visible) {
    if (visible && m_closed)
        return;
    QMainWindow::setVisible(visible);
}

void frmTypeloom::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    Q_EMIT resized();
}

} // namespace Typeloom
