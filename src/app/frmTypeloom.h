#pragma once

#include "controls/Buttons.h"
#include "controls/Containers.h"
#include "controls/ControlArray.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Menu.h"
#include "controls/ScrollBar.h"
#include "controls/TextBox.h"

#include <QMainWindow>

#include <memory>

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
    const QList<Control *> &controls() const { return m_controls; }
    Control *control(const QString &name, int index = -1) const;

    // The area below the menu bar in which the two view frames stand.
    QWidget *clientArea() const { return m_clientArea; }

    bool WasPrinterAvailable() const { return m_wasPrinterAvailable; }
    void setWasPrinterAvailable(bool bWasPrinterAvailable) {
        m_wasPrinterAvailable = bWasPrinterAvailable;
    }

    // The company object, held only while it checks for a newer version or
    // serves the About box; empty otherwise.
    std::unique_ptr<clsCompany> oCompany;
    // Keeps the window's place and size between runs; from start-up to unload.
    std::unique_ptr<clsWindowPosition> oPosition;

    // Views
    ControlArray<Frame> fraA;
    ListBox *List1 = nullptr;

    // Main view
    MultiLineTextBox *txtT = nullptr;
    ListBox *fntLst = nullptr;
    ListBox *lstQM = nullptr;
    Label *lblS = nullptr;
    ScrollBar *vscVS = nullptr;
    Label *lblVS = nullptr;
    ControlArray<Label> lblDum;
    PictureBox *Picture1 = nullptr;
    ControlArray<OptionButton> optSymF;
    PictureBox *Picture2 = nullptr;
    CommandButton *Command1 = nullptr;
    TextBox *txtS = nullptr;
    CheckBox *chkQ = nullptr;
    ControlArray<Label> lblF;
    PictureBox *Picture5 = nullptr;
    CommandButton *cmdCopy = nullptr;
    CheckBox *chkBold = nullptr;
    CheckBox *chkItalic = nullptr;
    PictureBox *Picture3 = nullptr;
    ControlArray<CommandButton> cmdOKC;

    // Character map view
    ListBox *lstChrs = nullptr;
    ScrollBar *hscF = nullptr;
    Label *lblSize = nullptr;
    PictureBox *Picture4 = nullptr;

    // Menus
    MenuItem *mnuFile = nullptr;
    ControlArray<MenuItem> mnuFiles;
    MenuItem *mnuEdit = nullptr;
    ControlArray<MenuItem> mnuEdits;
    MenuItem *mnuView = nullptr;
    ControlArray<MenuItem> mnuViews;
    MenuItem *mnuHelp = nullptr;
    ControlArray<MenuItem> mnuAbouts;
    MenuItem *mnuFavs = nullptr;
    ControlArray<MenuItem> mnuFavorites;

signals:
    // Raised in this order when the window closes, whatever closed it.
    void queryUnload();
    void unloaded();
    void resized();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    template <typename T> T *keep(T *control);
    void buildMainView();
    void buildTopArea(QWidget *view);
    void buildBottomPanel(QWidget *view);
    void buildDetailPanel(QWidget *view);
    void buildJumpLabels(QWidget *panel);
    void buildMapView();
    void buildMenus();
    void addMenu(MenuItem *&title, ControlArray<MenuItem> &entries, const QString &titleName,
                 const QString &titleCaption, const QString &entryName,
                 const QList<std::pair<int, QString>> &captions);

    QWidget *m_clientArea = nullptr;
    QList<Control *> m_controls;
    bool m_wasPrinterAvailable = false;
    bool m_closed = false;
};
