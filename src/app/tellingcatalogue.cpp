// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tellingcatalogue.h"

#include "components/backgroundwork.h"
#include "window/messagebox.h"

#include <QApplication>
#include <QCoreApplication>

namespace Typeloom {

TellingCatalogue::TellingCatalogue(std::unique_ptr<FontCatalogue> catalogue, MessageBox &messageBox)
    : m_catalogue(std::move(catalogue))
    , m_messageBox(messageBox) {}

QList<FontFamilyRecord> TellingCatalogue::families() const {
    QList<FontFamilyRecord> families = m_catalogue->families();
    const QStringList problems = m_catalogue->takeProblems();
    // Told once the window is up, and never in the middle of filling a list.
    if (!problems.isEmpty()) {
        backgroundWork::start([&box = m_messageBox, text = problemText(problems)] {
            box.show(QApplication::activeWindow(), text, MessageBox::Buttons::Ok,
                     MessageBox::Icon::Warning,
                     QCoreApplication::translate("FontProblems", "Installed fonts"));
        });
    }
    return families;
}

QString TellingCatalogue::problemText(const QStringList &problems) {
    QStringList sentences;
    for (const QString &problem : problems)
        sentences.append(
            QCoreApplication::translate("FontProblems",
                                        "Typeloom lists the installed fonts it could read, but %1.")
                .arg(problem));
    return sentences.join(QStringLiteral("\n\n"));
}

} // namespace Typeloom
