/*
 * Builds the window's status bar from named widgets: the row's SHA1 and link with copy and open
 * buttons on the left, and the category, page and ticked-row count as permanent widgets on the
 * right. The show methods only set texts and visibility. The buttons' clicks go out as
 * copyLinkClicked and openLinkClicked.
 */
#include "WindowStatusBar.h"

#include <QLabel>
#include <QToolButton>

namespace {

// Returns the part it named, so the constructor can create and name each widget in its initializer
// list.
template <class Part> Part* named(Part* part, const char* name)
{
    part->setObjectName(QLatin1String(name));
    return part;
}

QToolButton* linkButton(const char* name, const QString& caption)
{
    auto* button = named(new QToolButton, name);
    button->setText(caption);
    button->setAutoRaise(true);
    // Stays hidden until showRowLink has a link to offer.
    button->hide();
    return button;
}

} // namespace

WindowStatusBar::WindowStatusBar(QWidget* parent)
    : QStatusBar(parent), m_sha1(named(new QLabel, "StatusSha1")),
      m_link(named(new QLabel, "StatusLink")), m_copyLink(linkButton("StatusCopyLink", tr("复制"))),
      m_openLink(linkButton("StatusOpenLink", tr("打开"))),
      m_category(named(new QLabel, "StatusCategory")), m_page(named(new QLabel, "StatusPage")),
      m_tickedRows(named(new QLabel, "StatusTickedRows"))
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A link may be longer than the bar: it is cut off, and shows whole as its tooltip and when
    // copied; the window stays as narrow as its controls allow.
    for (QLabel* label : {m_sha1, m_link}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    // Stretch factors 2 and 3 split the spare width between SHA1 and link in that ratio. The
    // permanent widgets stay visible while a temporary message shows.
    addWidget(m_sha1, 2);
    addWidget(m_link, 3);
    addWidget(m_copyLink);
    addWidget(m_openLink);
    addPermanentWidget(m_category);
    addPermanentWidget(m_page);
    addPermanentWidget(m_tickedRows);
    connect(m_copyLink, &QToolButton::clicked, this, &WindowStatusBar::copyLinkClicked);
    connect(m_openLink, &QToolButton::clicked, this, &WindowStatusBar::openLinkClicked);
    // Shows a count of 0 from the start instead of an empty label.
    showTickedRows(0);
}

void WindowStatusBar::showCategory(const QString& caption)
{
    m_category->setText(caption);
}

void WindowStatusBar::showPage(int page, int pages)
{
    // With no pages, the page label is emptied.
    m_page->setText(pages > 0 ? tr("第 %1/%2 页").arg(page).arg(pages) : QString());
}

void WindowStatusBar::showTickedRows(int count)
{
    m_tickedRows->setText(tr("已勾选 %1 行").arg(count));
}

void WindowStatusBar::showRowLink(const QString& sha1, const QString& downloadLink)
{
    // Removes any temporary message, which would otherwise cover the labels.
    clearMessage();
    m_sha1->setText(sha1.isEmpty() ? QString() : QStringLiteral("SHA1 %1").arg(sha1));
    m_sha1->setToolTip(sha1);
    m_link->setText(downloadLink);
    m_link->setToolTip(downloadLink);
    // Both buttons show only when there is a link to copy or open.
    m_copyLink->setVisible(!downloadLink.isEmpty());
    m_openLink->setVisible(!downloadLink.isEmpty());
}
