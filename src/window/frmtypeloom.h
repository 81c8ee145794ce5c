// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/buttons.h"
#include "controls/containers.h"
#include "controls/controlarray.h"
#include "controls/jumplabel.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/menu.h"
#include "controls/samplelabel.h"
#include "controls/scrollbar.h"
#include "controls/textbox.h"
#include "core/category.h"
#include "window/favoriteslist.h"

#include <QHash>
#include <QMainWindow>

#include <memory>
#include <optional>

namespace Typeloom {

class clsCompany;
class clsWindowPosition;

// The main window: every control, panel and menu at its design place, size,
// font and state. Behaviour lives in the controllers that connect to these
// controls; the window only owns them and reports its own events.
// Controls are public members named as the controls themselves, so that the
// controllers and tests read like the window's design.
class frmTypeloom : public QMainWindow {
    Q_OBJECT
public:
    explicit frmTypeloom(QWidget *parent = nullptr);
    ~frmTypeloom() override;

    // The window's design families, each followed by the installed faces that
    // stand in for it (the first of them installed with outlines is drawn).
    static QList<QStringList> designFontChoices();

    // Every control and menu entry, in the window's own control order.
    const QList<Typeloom::Control *> &controls() const { return m_controls; }
    Typeloom::Control *control(const QString &name, int index = -1) const;

    // The area below the menu bar in which the two view frames stand.
    QWidget *clientArea() const { return m_clientArea; }

    bool WasPrinterAvailable() const { return m_wasPrinterAvailable; }
    void setWasPrinterAvailable(bool bWasPrinterAvailable) {
        m_wasPrinterAvailable = bWasPrinterAvailable;
    }

    // The program's current font: the family of the preview label lblS, the
    // last family previewed successfully ("Arial" before the first preview).
    // Copy Font Name copies it; the character map and the File menu's Print
    // show it.
    QString currentFontName() const { return lblS->font().family(); }

    // The favourites, kept in the hidden list List1.
    FavoritesList favorites() const { return FavoritesList(*List1); }

    // The window's own drawing font, which no control uses: the fixed-pitch
    // list measures text in it.
    QString FontName() const { return m_drawingFont.family(); }
    void setFontName(const QString &name) {
        m_drawingFont.setFamily(name);
        m_drawingFont.setStyleName(QString());
    }
    // The style name that leads Qt to the family's own faces, where its name
    // alone would not (set after the name).
    void setFontStyleName(const QString &styleName) { m_drawingFont.setStyleName(styleName); }
    qreal FontSize() const { return m_drawingFont.pointSizeF(); }
    void setFontSize(qreal points) { m_drawingFont.setPointSizeF(points); }
    // The width of a text in the drawing font, in twips. Qt measures only the
    // faces it was given: a family it does not have is measured in another
    // font, so whoever sets the font gives Qt the family first.
    double TextWidth(const QString &text) const;

    // The company object, held only while it checks for a newer version or
    // serves the About box; empty otherwise.
    std::unique_ptr<clsCompany> oCompany;
    // Keeps the window's place and size between runs; from start-up to unload.
    std::unique_ptr<clsWindowPosition> oPosition;

    // What the members of the control arrays stand for; optSymF is indexed by
    // Typeloom::Category.
    enum View { MainView = 0, MapView = 1, BottomPanel = 2, DetailPanel = 3 };
    enum HeadingLabel {
        SearchHint = 0,
        CountHeading = 1,
        QuickMatchHeading = 2,
        PreviewHeading = 3
    };
    enum Button {
        ExitButton = 0,
        ViewCharsButton = 1,
        OkButton = 2,
        CopyButton = 3,
        PrintMapButton = 4
    };
    enum FileEntry { PrintEntry = 0, PrinterSetupEntry = 1, ExitEntry = 3 };
    enum EditEntry { CopyFontNameEntry = 0, CopySelectedCharEntry = 1 };
    enum ViewEntry { ViewCharMapEntry = 0, FirstCategoryEntry = 2, LastCategoryEntry = 6 };
    enum HelpEntry { HelpTextEntry = 0, CheckForUpdateEntry = 2, AboutEntry = 4 };
    enum FavoritesEntry {
        AddFavoriteEntry = 1,
        RemoveFavoriteEntry = 3,
        OpenContainingFolderEntry = 5,
        CopyFilePathEntry = 6,
        InstallForMeEntry = 7
    };
    // lblF(0) to lblF(9) are "0" to "9", lblF(10) to lblF(35) are "A" to "Z".
    static constexpr int kJumpLabelCount = 36;

    // True once the window has been closed. A closed window is never shown
    // again, even when it was closed before it was first shown: the updater
    // may close it during start-up.
    bool isUnloaded() const { return m_closed; }
    void setVisible(bool visible) override;

    // The window's caption when it shows no keystroke hint: the product name.
    static QString baseTitle();
    // The quick-match heading lblDum(2) while no prefix is typed.
    static QString quickMatchHeading() { return tr("Font begins with:"); }

    // Views
    Typeloom::ControlArray<Typeloom::Frame> fraA;
    Typeloom::ListBox *List1 = nullptr;

    // Main view
    Typeloom::MultiLineTextBox *txtT = nullptr;
    Typeloom::ListBox *fntLst = nullptr;
    Typeloom::ListBox *lstQM = nullptr;
    Typeloom::SampleLabel *lblS = nullptr;
    Typeloom::ScrollBar *vscVS = nullptr;
    Typeloom::Label *lblVS = nullptr;
    Typeloom::ControlArray<Typeloom::Label> lblDum;
    Typeloom::PictureBox *Picture1 = nullptr;
    Typeloom::ControlArray<Typeloom::OptionButton> optSymF;
    Typeloom::PictureBox *Picture2 = nullptr;
    Typeloom::CommandButton *Command1 = nullptr;
    Typeloom::TextBox *txtS = nullptr;
    Typeloom::CheckBox *chkQ = nullptr;
    Typeloom::ControlArray<Typeloom::JumpLabel> lblF;
    Typeloom::PictureBox *Picture5 = nullptr;
    Typeloom::CommandButton *cmdCopy = nullptr;
    Typeloom::CheckBox *chkBold = nullptr;
    Typeloom::CheckBox *chkItalic = nullptr;
    Typeloom::PictureBox *Picture3 = nullptr;
    Typeloom::ControlArray<Typeloom::CommandButton> cmdOKC;

    // Character map view
    Typeloom::ListBox *lstChrs = nullptr;
    Typeloom::ScrollBar *hscF = nullptr;
    Typeloom::Label *lblSize = nullptr;
    Typeloom::PictureBox *Picture4 = nullptr;

    // Menus
    Typeloom::MenuItem *mnuFile = nullptr;
    Typeloom::ControlArray<Typeloom::MenuItem> mnuFiles;
    Typeloom::MenuItem *mnuEdit = nullptr;
    Typeloom::ControlArray<Typeloom::MenuItem> mnuEdits;
    Typeloom::MenuItem *mnuView = nullptr;
    Typeloom::ControlArray<Typeloom::MenuItem> mnuViews;
    Typeloom::MenuItem *mnuHelp = nullptr;
    Typeloom::ControlArray<Typeloom::MenuItem> mnuAbouts;
    Typeloom::MenuItem *mnuFavs = nullptr;
    Typeloom::ControlArray<Typeloom::MenuItem> mnuFavorites;

Q_SIGNALS:
    // Raised in this order when the window closes, whatever closed it.
    void queryUnload();
    void unloaded();
    void resized();
    // Local files dropped on the window, to be opened as fonts.
    void filesDropped(const QStringList &paths);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    template <typename T> T *keep(T *control);
    QFont designFont(QLatin1StringView family, qreal points, bool bold = false,
                     bool underline = false);
    void buildMainView();
    void buildTopArea(QWidget *view);
    void buildBottomPanel(QWidget *view);
    void buildDetailPanel(QWidget *view);
    void buildJumpLabels(QWidget *panel);
    void buildMapView();
    void buildMenus();
    void orderTabStops();
    void addMenu(Typeloom::MenuItem *&title, Typeloom::ControlArray<Typeloom::MenuItem> &entries,
                 const QString &titleName, const QString &titleCaption, const QString &entryName,
                 const QList<std::pair<int, QString>> &captions);

    QWidget *m_clientArea = nullptr;
    QList<Typeloom::Control *> m_controls;
    bool m_wasPrinterAvailable = false;
    QFont m_drawingFont;
    QHash<QString, QString> m_designFamilies; // a design family, and the one drawn for it
    bool m_closed = false;
};

} // namespace Typeloom
