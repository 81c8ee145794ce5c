// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/systemfonts.h"
#include "controls/buttons.h"
#include "controls/jumplabel.h"
#include "controls/label.h"
#include "controls/menu.h"
#include "core/globals.h"
#include "core/keystroke.h"
#include "core/mapsize.h"
#include "core/translations.h"
#include "fontbackend/fontconfiginstalledfonts.h"
#include "printing/chrmapprintout.h"
#include "printing/pdftools.h"
#include "printing/printersetupdialog.h"
#include "support/testapp.h"
#include "window/frmtypeloom.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainterPath>
#include <QPdfWriter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

using namespace Typeloom;

// Every catalogue against the window it translates: each caption fits its
// control, drawn in the window's own faces, at the design size and at the
// minimum size, and the access keys stay apart.
namespace {

// The languages the program speaks besides English, as the catalogues name them.
QStringList translatedLanguages() {
    return {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("ja"),
            QStringLiteral("pt_BR")};
}

// The text as drawn: without the access-key marks.
QString shown(const QString &caption) {
    QString text = caption;
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The letter after a single "&", or nothing.
std::optional<QChar> accessKey(const QString &caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1);
    }
    return std::nullopt;
}

// Where a button's style draws its caption.
QRect captionRect(QAbstractButton *button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<QPushButton *>(button))
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QStyle::SubElement element = qobject_cast<QCheckBox *>(button)
                                           ? QStyle::SE_CheckBoxContents
                                           : QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

// The ink of a laid-out text, every fallback face that draws part of it
// included, in the layout's coordinates.
QRectF glyphInk(const QTextLayout &layout) {
    QRectF ink;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= font.pathForGlyph(glyphs.at(i)).boundingRect().translated(positions.at(i));
    }
    return ink;
}

// The size of a line of text as Qt lays it out in the widget's font, every
// fallback face that draws part of it included.
QSizeF inkSize(const QWidget *widget, const QString &text) {
    QTextLayout layout(text, widget->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QRectF ink = glyphInk(layout);
    return {line.naturalTextWidth(), ink.height()};
}

QString describe(const Typeloom::Control *control) {
    return control->controlIndex() < 0
               ? control->controlName()
               : QStringLiteral("%1(%2)").arg(control->controlName()).arg(control->controlIndex());
}

// The families that draw a text in a widget's font.
QSet<QString> drawingFamilies(const QWidget *widget, const QString &text) {
    QTextLayout layout(text, widget->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> families;
    for (const QGlyphRun &run : layout.glyphRuns())
        families.insert(run.rawFont().familyName());
    return families;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cataloguesAreBuiltIn();
    void languageFollowsLocale_data();
    void languageFollowsLocale();
    void captionsFit_data();
    void captionsFit();
    void accessKeysAreApart_data();
    void accessKeysAreApart();
    void japaneseDrawsInCjkFace();
    void frenchPunctuationKeepsToItsWord();
    void writtenNamesStayEnglish();
    void spacebarFitsItsPrintedColumn_data();
    void spacebarFitsItsPrintedColumn();
    void printoutSpeaksTheLanguage_data();
    void printoutSpeaksTheLanguage();

public:
    static inline SystemFonts *s_fonts = nullptr;

private:
    QTemporaryDir m_dir;
    static void addLanguageRows();
    void checkCaptions(frmTypeloom &form, const QString &size);
    void checkLabel(QLabel *label, const QString &name, const QString &size);
};

void TestTranslations::addLanguageRows() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::cataloguesAreBuiltIn() {
    QStringList languages = Translations::catalogueLanguages();
    languages.sort();
    QCOMPARE(languages, translatedLanguages());
}

void TestTranslations::languageFollowsLocale_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("exitCaption");
    QTest::addColumn<bool>("qtCatalogue");
    const QString english = QStringLiteral("&Exit");
    QTest::newRow("C") << QStringList{QStringLiteral("C")} << QString() << english << false;
    QTest::newRow("English first") << QStringList{QStringLiteral("en-GB"), QStringLiteral("de")}
                                   << QString() << english << false;
    QTest::newRow("no catalogue") << QStringList{QStringLiteral("sw-KE"), QStringLiteral("sw")}
                                  << QString() << english << false;
    QTest::newRow("German of Austria")
        << QStringList{QStringLiteral("de-AT"), QStringLiteral("de")} << QStringLiteral("de")
        << QStringLiteral("B&eenden") << true;
    QTest::newRow("Brazil") << QStringList{QStringLiteral("pt-BR")} << QStringLiteral("pt_BR")
                            << QStringLiteral("&Sair") << true;
    QTest::newRow("Portugal has none") << QStringList{QStringLiteral("pt-PT"), QStringLiteral("pt")}
                                       << QString() << english << false;
    QTest::newRow("second choice") << QStringList{QStringLiteral("sw"), QStringLiteral("ja-JP")}
                                   << QStringLiteral("ja") << QStringLiteral("終了(&X)") << true;
}

void TestTranslations::languageFollowsLocale() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QFETCH(QString, exitCaption);
    QFETCH(bool, qtCatalogue);
    Translations translations(uiLanguages);
    QCOMPARE(translations.language(), language);
    QCOMPARE(translations.hasQtCatalogue(), qtCatalogue);
    // Only a script the window's own faces lack brings a face of its own.
    QCOMPARE(translations.windowFaces().isEmpty(), language != QLatin1String("ja"));
    translations.install();
    TestApp app(TestApp::Options{.load = true});
    QCOMPARE(app.form().cmdOKC(frmTypeloom::ExitButton)->caption(), exitCaption);
    QCOMPARE(app.form().mnuFiles(frmTypeloom::ExitEntry)->caption(), exitCaption);
    // Qt's own buttons come from Qt's catalogue of the same language.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QCOMPARE(cancel == QLatin1String("Cancel"), !qtCatalogue);
}

void TestTranslations::captionsFit_data() {
    addLanguageRows();
}

void TestTranslations::captionsFit() {
    QFETCH(QString, language);
    Translations translations(language.isEmpty() ? QStringList() : QStringList{language});
    translations.install();
    TestApp app(TestApp::Options{
        .families = {{QStringLiteral("Liberation Sans"), FontType::kTrueType, false}},
        .load = true});
    frmTypeloom &form = app.form();
    // The widest count the heading shows.
    form.lblDum(frmTypeloom::CountHeading)
        ->setCaption(form.lblDum(frmTypeloom::CountHeading)->caption()->section(u' ', 0, 0) +
                     QStringLiteral(" - 99999"));
    // The widest size the map's label shows.
    QVERIFY(form.hscF->setValueChecked(80));
    QCOMPARE(form.lblSize->caption(), mapSizeCaption(80));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    checkCaptions(form, QStringLiteral("design size"));
    if (QTest::currentTestFailed())
        return;
    // Smaller than allowed: the window keeps its minimum size.
    form.resize(10, 10);
    QTRY_VERIFY(form.width() > 10);
    checkCaptions(form, QStringLiteral("minimum size"));
}

void TestTranslations::checkCaptions(frmTypeloom &form, const QString &size) {
    for (Typeloom::Control *control : form.controls()) {
        const QString name = describe(control);
        if (auto *button = dynamic_cast<QAbstractButton *>(control)) {
            const QRect room = captionRect(button);
            const QSizeF needed = inkSize(button, shown(button->text()));
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                     qPrintable(QStringLiteral("%1 at %2: \"%3\" needs %4 x %5 px, has %6 x %7")
                                    .arg(name, size, button->text())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(room.width())
                                    .arg(room.height())));
        } else if (auto *label = dynamic_cast<Typeloom::Label *>(control)) {
            // The jump labels overlap by design and never change their text.
            if (label == form.lblS || dynamic_cast<Typeloom::JumpLabel *>(label) ||
                label->text().isEmpty() || !label->isVisibleTo(&form))
                continue;
            checkLabel(label, name, size);
        }
        if (QTest::currentTestFailed())
            return;
    }
    // The menu titles stay on one row of the menu bar.
    const QList<QAction *> titles = form.menuBar()->actions();
    for (QAction *title : titles) {
        if (!title->isVisible())
            continue;
        const QRect place = form.menuBar()->actionGeometry(title);
        QVERIFY2(place.top() == form.menuBar()->actionGeometry(titles.first()).top() &&
                     place.right() < form.menuBar()->width(),
                 qPrintable(QStringLiteral("menu %1 at %2 leaves the menu bar's row")
                                .arg(title->text(), size)));
    }
}

// Where a label draws the ink of its text, in its container's coordinates.
QRectF labelInk(const QLabel *label) {
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QRectF ink = glyphInk(layout);
    const QRect room = label->contentsRect();
    const Qt::Alignment align = label->alignment();
    const qreal spareWidth = room.width() - line.naturalTextWidth();
    const qreal spareHeight = room.height() - line.height();
    const qreal dx = align & Qt::AlignHCenter ? spareWidth / 2
                     : align & Qt::AlignRight ? spareWidth
                                              : 0;
    const qreal dy = align & Qt::AlignVCenter  ? spareHeight / 2
                     : align & Qt::AlignBottom ? spareHeight
                                               : 0;
    return ink.translated(label->geometry().topLeft() + room.topLeft() + QPointF(dx, dy));
}

// A label's text is drawn whole inside the label and its container, and over
// no other control.
void TestTranslations::checkLabel(QLabel *label, const QString &name, const QString &size) {
    const QRectF ink = labelInk(label);
    const auto fault = [&](const QString &what) {
        return QStringLiteral("%1 at %2: \"%3\" %4").arg(name, size, label->text(), what);
    };
    QVERIFY2(ink.width() <= label->width(),
             qPrintable(fault(
                 QStringLiteral("needs %1 px, has %2").arg(ink.width()).arg(label->width()))));
    const QWidget *container = label->parentWidget();
    QVERIFY2(QRectF(container->rect()).contains(ink),
             qPrintable(fault(QStringLiteral("leaves its container"))));
    for (const QWidget *sibling : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (sibling == label || !sibling->isVisible() ||
            sibling->objectName() == QLatin1String("lblS"))
            continue;
        QVERIFY2(!QRectF(sibling->geometry()).intersects(ink),
                 qPrintable(fault(QStringLiteral("is drawn over ") + sibling->objectName())));
    }
}

void TestTranslations::accessKeysAreApart_data() {
    addLanguageRows();
}

void TestTranslations::accessKeysAreApart() {
    QFETCH(QString, language);
    Translations translations(language.isEmpty() ? QStringList() : QStringList{language});
    translations.install();
    TestApp app(TestApp::Options{.load = true});
    frmTypeloom &form = app.form();

    // Within each menu, and among the buttons and the menu titles.
    QList<QList<QString>> groups;
    QList<QString> windowKeys;
    for (Typeloom::Control *control : form.controls()) {
        if (auto *button = dynamic_cast<QAbstractButton *>(control))
            windowKeys.append(button->text());
    }
    for (Typeloom::MenuItem *title :
         {form.mnuFile, form.mnuEdit, form.mnuView, form.mnuHelp, form.mnuFavs}) {
        if (title != form.mnuFavs)
            windowKeys.append(title->caption().value_or(QString()));
        QList<QString> entries;
        for (QAction *entry : title->menu()->actions())
            if (!entry->isSeparator())
                entries.append(entry->text());
        groups.append(entries);
    }
    groups.append(windowKeys);

    for (const QList<QString> &captions : groups) {
        QHash<QChar, QString> taken;
        for (const QString &caption : captions) {
            const std::optional<QChar> key = accessKey(caption);
            if (!key)
                continue;
            QVERIFY2(key->isLetter(), qPrintable(caption));
            // The design gives "&Exit" and "&Edit" the same key; a
            // translation must not.
            if (language.isEmpty())
                continue;
            const QChar folded = key->toCaseFolded();
            QVERIFY2(!taken.contains(folded),
                     qPrintable(QStringLiteral("\"%1\" and \"%2\" share their access key")
                                    .arg(taken.value(folded), caption)));
            taken.insert(folded, caption);
        }
    }
}

void TestTranslations::japaneseDrawsInCjkFace() {
    Translations translations({QStringLiteral("ja")});
    translations.install();
    TestApp app(TestApp::Options{.load = true});
    const QSet<QString> families = drawingFamilies(app.form().chkQ, shown(app.form().chkQ->text()));
    QVERIFY2(families.contains(QStringLiteral("Noto Sans CJK JP")),
             qPrintable(QStringList(families.cbegin(), families.cend()).join(u',')));
}

// French sets a space before : ; ? ! and inside guillemets; a plain one lets
// a caption or a message break there, leaving the sign alone at the start of
// a line, so every one of them is a no-break space.
void TestTranslations::frenchPunctuationKeepsToItsWord() {
    QFile catalogue(QStringLiteral(TYPELOOM_TRANSLATIONS_DIR "/typeloom_fr.ts"));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&catalogue);
    int texts = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement ||
            (xml.name() != u"translation" && xml.name() != u"numerusform"))
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        for (const QChar sign : QStringView(u":;?!\u00bb"))
            QVERIFY2(!text.contains(QLatin1Char(' ') + sign), qPrintable(text));
        QVERIFY2(!text.contains(QStringView(u"\u00ab ")), qPrintable(text));
        ++texts;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(texts > 0);
}

// What the settings keep is the same in every language: the PDF printer is
// shown in the user's words and remembered by its own name.
void TestTranslations::writtenNamesStayEnglish() {
    Translations translations({QStringLiteral("de")});
    translations.install();
    PrinterChoice initial;
    initial.printerName = CupsPrinterCollection::pdfPrinterName();
    const PrinterSetupDialog dialog({CupsPrinterCollection::pdfPrinter()}, initial);
    const auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("cboPrinter"));
    QVERIFY(printers);
    QCOMPARE(printers->currentText(), QStringLiteral("In PDF drucken"));
    QCOMPARE(dialog.choice().printerName, QStringLiteral("Print to PDF"));
}

void TestTranslations::spacebarFitsItsPrintedColumn_data() {
    addLanguageRows();
}

// The printout's columns stand 1650 twips apart, their rule 50 twips before
// the next: the space bar's label, the widest of all, must end before it, as
// it is printed in the label face at 12 points.
void TestTranslations::spacebarFitsItsPrintedColumn() {
    QFETCH(QString, language);
    Translations translations(language.isEmpty() ? QStringList() : QStringList{language});
    translations.install();
    const QStringList faces = translations.printFaces();
    const QString face = faces.isEmpty() ? QStringLiteral("Liberation Serif") : faces.constFirst();
    QVERIFY(s_fonts->qtFonts().add(face));
    QPdfWriter page(m_dir.filePath(QStringLiteral("metrics.pdf")));
    page.setResolution(1440);
    QFont font(face);
    font.setPointSizeF(12);
    const double twips =
        QFontMetricsF(font, &page)
            .horizontalAdvance(ChrMapPrintout::mapLabel(32) + QStringLiteral("   "));
    QVERIFY2(twips <= 1650 - 50 - 50, qPrintable(QString::number(twips)));
}

void TestTranslations::printoutSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("spacebar");
    QTest::addColumn<QString>("labelFace");
    QTest::newRow("en") << QString() << QStringLiteral("Character Map For Font Name - ")
                        << QStringLiteral("Spacebar") << QStringLiteral("LiberationSerif");
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringLiteral("Zeichentabelle der Schriftart - ")
                        << QStringLiteral("Leertaste") << QStringLiteral("LiberationSerif");
    QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("フォントの文字マップ - ")
                        << QStringLiteral("スペース") << QStringLiteral("NotoSerifCJKjp-Regular");
}

// The heading and the keystroke words are printed in the language, in a label
// face that draws them.
void TestTranslations::printoutSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(QString, spacebar);
    QFETCH(QString, labelFace);
    Translations translations(language.isEmpty() ? QStringList() : QStringList{language});
    translations.install();
    globals::sLanguage = translations.language();
    Services real;
    real.installedFonts =
        std::make_unique<FontconfigInstalledFonts>(s_fonts->library(), s_fonts->qtFonts());
    TestApp app(TestApp::Options{.load = true, .qtPrinter = true, .real = std::move(real)});
    globals::sLanguage.clear();
    frmTypeloom &form = app.form();
    const QString pdf = m_dir.filePath(QStringLiteral("map-%1.pdf").arg(QTest::currentDataTag()));
    app.pdfFileDialog().path = pdf;
    QVERIFY(form.mnuFiles(frmTypeloom::PrintEntry)->isEnabled());
    form.mnuFiles(frmTypeloom::PrintEntry)->action()->trigger();
    QVERIFY(app.messageBox().shown().isEmpty());
    QCOMPARE(app.pdfFileDialog().asked, 1);
    // pdftotext gives the heading's double spaces as single ones, and some
    // ideographs as the radicals that share their glyphs.
    const QString text = pdftools::text(pdf).simplified().normalized(QString::NormalizationForm_KC);
    QVERIFY2(text.contains(heading), qPrintable(text.left(300)));
    QVERIFY2(text.contains(spacebar), qPrintable(text.left(300)));
    const QStringList fonts = pdftools::fonts(pdf);
    QVERIFY2(fonts.contains(labelFace), qPrintable(fonts.join(u',')));
    // The map view's caption names the same key.
    QVERIFY(keystrokeCaption(32).endsWith(spacebar));
}

int main(int argc, char **argv) {
    // The fixture fonts and the faces of the one catalogue whose script the
    // window's faces lack, given to Qt as the program gives them.
    QTemporaryDir dir;
    const QString configuration = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n  <include>%1</include>\n"
                              "  <dir>/usr/share/fonts/opentype/noto</dir>\n</fontconfig>\n")
                   .arg(qEnvironmentVariable("FONTCONFIG_FILE").toHtmlEscaped())
                   .toUtf8());
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration));
    SystemFonts fonts;
    TestTranslations::s_fonts = &fonts;
    fonts.installWindowFaces(Translations::windowFacesFor(QStringLiteral("ja")));
    QApplication application(argc, argv);
    fonts.addDesktopFont();
    TestTranslations test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
