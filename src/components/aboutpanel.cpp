// SPDX-FileCopyrightText: 2012-2027 Corvane Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/aboutpanel.h"

#include "components/linkbutton.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace Typeloom {

namespace {
constexpr int kIconSize = 48;
constexpr int kSimilarIconSize = 32;

QLabel *namedLabel(const QString &text, const QString &name, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *titleLabel(const QString &title, QWidget *parent) {
    QLabel *label = namedLabel(title, QStringLiteral("lblTitle"), parent);
    QFont big = label->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    label->setFont(big);
    return label;
}

LinkButton *namedLink(const QString &text, const QUrl &url, const QString &name, QWidget *parent) {
    auto *link = new LinkButton(text, url, parent);
    link->setObjectName(name);
    link->setAccessibleName(text);
    return link;
}
} // namespace

void AboutPanel::ShowSplashScreen(qint32, const QIcon &icon) {
    AboutDialog dialog(*this, icon, gm_Me_Passer);
    dialog.exec();
}

QUrl mailUrl(const QString &address, const QString &subject) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    if (!subject.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("subject"), subject);
        url.setQuery(query);
    }
    return url;
}

AboutDialog::AboutDialog(const clsAbout &values, const QIcon &icon, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About %1").arg(values.TitleName));
    setWindowIcon(icon);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgIcon"));
    picture->setPixmap(icon.pixmap(kIconSize, kIconSize));
    picture->setAlignment(Qt::AlignTop);

    auto *heading = new QVBoxLayout;
    heading->addWidget(titleLabel(values.TitleName, this));
    heading->addWidget(namedLabel(values.Versional, QStringLiteral("lblVersion"), this));
    heading->addWidget(namedLabel(values.ProgramCopyWrite, QStringLiteral("lblRights"), this));
    heading->addWidget(namedLabel(values.ProgramLicense, QStringLiteral("lblLicense"), this));

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(heading, 1);

    auto *links = new QGridLayout;
    links->setColumnStretch(1, 1);
    const auto addRow = [&](QLabel *caption, LinkButton *link) {
        const int row = links->rowCount();
        if (caption)
            links->addWidget(caption, row, 0);
        links->addWidget(link, row, 1, Qt::AlignLeft);
        connect(link, &LinkButton::openFailed, this, &AboutDialog::showOpenFailure);
    };
    if (!values.MailToAddress.isEmpty()) {
        m_author =
            namedLink(values.MailToAddress, mailUrl(values.MailToAddress, values.MailToSubject),
                      QStringLiteral("lnkAuthor"), this);
        addRow(namedLabel(values.AuthorCaption, QStringLiteral("lblAuthor"), this), m_author);
    }
    if (!values.SupportToAddress.isEmpty()) {
        m_support = namedLink(values.SupportToAddress,
                              mailUrl(values.SupportToAddress, values.MailToSubject),
                              QStringLiteral("lnkSupport"), this);
        addRow(namedLabel(values.SupportCaption, QStringLiteral("lblSupport"), this), m_support);
    }
    if (!values.WebAddress.isEmpty()) {
        m_web = namedLink(values.WebAddress, QUrl::fromUserInput(values.WebAddress),
                          QStringLiteral("lnkWeb"), this);
        m_web->setTextColor(colorFromBgr(values.WebAddressForeColor));
        m_web->setShadowColor(colorFromBgr(values.WebAddressShadowColor));
        addRow(nullptr, m_web);
    }

    auto *body = new QVBoxLayout(this);
    body->addLayout(top);
    body->addSpacing(8);
    body->addLayout(links);
    if (!values.SimilarProgramWebAddress.isEmpty()) {
        const QString text = values.SimilarProgramToolTip.isEmpty()
                                 ? values.SimilarProgramWebAddress
                                 : values.SimilarProgramToolTip;
        m_similar = namedLink(text, QUrl::fromUserInput(values.SimilarProgramWebAddress),
                              QStringLiteral("lnkSimilar"), this);
        m_similar->setIcon(values.theSimilarProgramIcon);
        m_similar->setIconSize(QSize(kSimilarIconSize, kSimilarIconSize));
        if (!values.SimilarProgramToolTip.isEmpty())
            m_similar->setToolTip(values.SimilarProgramToolTip);
        connect(m_similar, &LinkButton::openFailed, this, &AboutDialog::showOpenFailure);
        body->addSpacing(8);
        body->addWidget(m_similar, 0, Qt::AlignLeft);
    }
    m_status = namedLabel(QString(), QStringLiteral("lblStatus"), this);
    m_status->setWordWrap(true);
    m_status->hide();
    body->addWidget(m_status);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    body->addSpacing(8);
    body->addWidget(rule);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(namedLabel(values.YourCompanyName, QStringLiteral("lblCompany"), this), 1);
    bottom->addWidget(buttons);
    body->addLayout(bottom);
    body->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::showOpenFailure(const QUrl &url) {
    m_status->setText(tr("No program on this computer opens %1.").arg(url.toDisplayString()));
    m_status->show();
}

} // namespace Typeloom
