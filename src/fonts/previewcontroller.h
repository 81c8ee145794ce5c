// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontbackend/fontloadcheck.h"
#include "fontbackend/loadedfontwatch.h"

#include <QObject>
#include <QString>

namespace Typeloom {

class CategoryController;
class ListBox;
class MessageBox;
class frmTypeloom;

// Lines of the preview sample; the quick match shows the first four alone.
inline constexpr int kPreviewSampleLines = 9;
inline constexpr int kShortSampleLines = 4;

// The first `lineCount` lines of the preview sample, joined by line feeds. The
// digit and keyboard lines come from the string table on every call.
QString previewSample(int lineCount = kPreviewSampleLines);

// The text of the "Font Error" box for a family that could not be applied.
QString fontErrorText(const QString &name, const FontApplyError &error);

// Shows the selected family of the font list or of the quick-match list in the
// preview label (sample, size, styles) and in the user's own text box (size
// only, never bold or italic), and keeps the size and style controls and the
// character-map button in step with the preview.
class PreviewController : public QObject {
    Q_OBJECT
public:
    PreviewController(frmTypeloom &form, FontLoadCheck &fontCheck, Typeloom::MessageBox &messageBox,
                      CategoryController &categories, QObject *parent = nullptr);

    // `list` is fntLst or lstQM. A family from fntLst that cannot be applied
    // empties the preview and offers to remove the name; one from lstQM is
    // passed over silently, leaving the last good font in place.
    void PreviewFont(Typeloom::ListBox &list);

    // The list the preview last came from, fntLst until one is previewed:
    // leaving the character map gives it the focus back.
    Typeloom::ListBox *previewSource() const;

private:
    void applyFamily(const QString &name);
    void applySizeAndStyles();
    void applySize();
    void applyBold();
    void applyItalic();
    void updateViewButton();
    void reportFontError(const QString &name, const FontApplyError &error);
    void dropChangedFont(const QString &family);

    frmTypeloom &m_form;
    FontLoadCheck &m_fontCheck;
    Typeloom::MessageBox &m_messageBox;
    CategoryController &m_categories;
    LoadedFontWatch m_watch;
    Typeloom::ListBox *m_source = nullptr;
};

} // namespace Typeloom
