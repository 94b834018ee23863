/*
 * createStatusBar makes the bar and forwards its copy-link and open-link clicks to the clicks of
 * the matching buttons. wireStatusBar shows the current category, page and ticked count at once,
 * then keeps each of them current from the listing state's signals and the list model's signals.
 * Every update recomputes its value from the state or the rows rather than adjusting a stored one.
 */
#include "WindowStatusBar.h"
#include "browser/ListingRequest.h"
#include "browser/Paging.h"
#include "frmTest.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QTreeWidget>

// The status bar under the list: where the list is and what is ticked, and the link of the row
// clicked last.

void frmTest::createStatusBar()
{
    m_statusBar = new WindowStatusBar(this);
    connect(m_statusBar, &WindowStatusBar::copyLinkClicked, m_copyLinkButton, &QPushButton::click);
    connect(m_statusBar, &WindowStatusBar::openLinkClicked, m_openLinkButton, &QPushButton::click);
}

void frmTest::wireStatusBar()
{
    const ListingState& state = m_browser.state();
    const auto showCategory = [this](const QString& code) {
        m_statusBar->showCategory(categoryCaption(code));
    };
    showCategory(state.categoryCode());
    // The lambda turns the code into a caption on each change, so the bar never shows a raw code
    // while a button matches it.
    connect(&state, &ListingState::categoryCodeChanged, m_statusBar, showCategory);

    const auto showPage = [this, &state] {
        const std::optional<PagePosition> position = PageOf(state.offset(), state.totalCount());
        // When PageOf gives no position, the bar shows page 0 of 0.
        m_statusBar->showPage(position ? position->page : 0, position ? position->pages : 0);
    };
    showPage();
    connect(&state, &ListingState::offsetChanged, m_statusBar, showPage);
    connect(&state, &ListingState::totalCountChanged, m_statusBar, showPage);

    // Counted again when ticks may have changed: a cell's tick, many rows at once (no roles
    // named), or a new page.
    const QAbstractItemModel* rows = m_listView->model();
    connect(rows, &QAbstractItemModel::dataChanged, m_statusBar,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // An empty roles list says nothing about which data changed, so the rows are
                // counted again to be sure.
                if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                    showTickedRowCount();
            });
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(rows, signal, m_statusBar, [this] { showTickedRowCount(); });
    connect(rows, &QAbstractItemModel::modelReset, m_statusBar, [this] { showTickedRowCount(); });
}

QString frmTest::categoryCaption(const QString& code) const
{
    // The caption is the text of the option button whose category code equals `code`; an unknown
    // code falls back to the code itself in a generic caption.
    for (QAbstractButton* option : m_options->buttons()) {
        if (CategoryCodeOf(CategoryOption(m_options->id(option))) == code)
            return option->text();
    }
    return tr("分类 %1").arg(code);
}

void frmTest::showTickedRowCount()
{
    int ticked = 0;
    // Every update walks all rows, so its cost grows with the page's row count.
    for (int row = 0; row < m_fileList.rowCount(); ++row)
        ticked += m_fileList.isTicked(row) ? 1 : 0;
    m_statusBar->showTickedRows(ticked);
}
