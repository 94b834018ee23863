/*
 * Builds the client area's rows once in createClientLayout, then lays them out again on every
 * resize of the client area that eventFilter sees; the same filter passes presses on the list's
 * viewport to onListPressed. arrangeClientArea keeps the client area's minimum size and tab order
 * in step with what the layout has just placed. The fit into the screen runs on the first show
 * only, and once more on the first move after a window manager adds a frame, which m_awaitingFrame
 * tracks between showEvent and moveEvent.
 */
#include "ClickableLabel.h"
#include "KeyboardReach.h"
#include "ScreenFit.h"
#include "Twips.h"
#include "frmTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <utility>

// How the window places its controls as its size changes, and fits itself into the screen.

namespace {

// Left edge of the controls that lie right of the initial client area.
constexpr int SidePanelLeftTwips = 15240;
constexpr QSize ListMinimumSize(120, 60);
constexpr int PathFieldMinimumWidth = 100;

} // namespace

void frmTest::createClientLayout()
{
    using Piece = ClientLayout::Piece;
    // The first row has nothing in its middle slot (nullptr, minimum 0); the second row puts the
    // name path field there with at least PathFieldMinimumWidth, between the left and right groups
    // of pieces.
    m_clientLayout.addRow(
        {{Piece{m_accountCaption, m_accountField}, Piece{m_passwordCaption, m_passwordField},
          Piece{m_loginButton}, Piece{m_markVideosBox}, Piece{m_exportButton},
          Piece{m_folderExportButton, m_subfoldersBox}},
         nullptr,
         0,
         {Piece{m_sharedOnlyBox}, Piece{m_sortChoice}, Piece{m_authorLink}}});
    m_clientLayout.addRow({{Piece{m_tickAllBox}, Piece{m_rootButton}, Piece{m_upButton}},
                           m_namePathField,
                           PathFieldMinimumWidth,
                           {Piece{m_pagingStrip}}});
    m_clientLayout.setFill(m_listView, ListMinimumSize);
    QList<QWidget*> beyond;
    // Only direct children are tested, by their current x converted from twips to pixels, so the
    // result depends on where the controls stand when this runs.
    for (QWidget* control :
         m_clientArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->x() >= TwipsToPixels(SidePanelLeftTwips))
            beyond.append(control);
    }
    m_clientLayout.addBeyondRightEdge(beyond);
}

bool frmTest::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_clientArea && event->type() == QEvent::Resize)
        arrangeClientArea();
    else if (watched == m_listView->viewport() && event->type() == QEvent::MouseButtonPress)
        onListPressed(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The event is always passed on after either reaction, never consumed here.
    return QWidget::eventFilter(watched, event);
}

void frmTest::arrangeClientArea()
{
    const QSize size = m_clientArea->size();
    m_clientLayout.arrange(size);
    // The minimum height is asked for at the current width, so the height the layout needs can
    // change with the width.
    m_clientArea->setMinimumSize(m_clientLayout.minimumWidth(),
                                 m_clientLayout.minimumHeight(size.width()));
    // The tab order is redone after each arrangement, since it covers only the controls that are
    // shown.
    TabThroughShownControls(*m_clientArea);
}

void frmTest::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // std::exchange returns the old flag: the first show sets it and goes on, and every later show
    // returns here.
    if (std::exchange(m_fittedToScreen, true))
        return;
    FitIntoAvailableArea(*this);
    // Without a frame yet, the next moveEvent that finds one fits the window again.
    m_awaitingFrame = !HasFrame(*this);
}

void frmTest::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager frames the window after it shows: the title bar may then reach beyond
    // the screen.
    if (m_awaitingFrame && HasFrame(*this)) {
        m_awaitingFrame = false;
        FitIntoAvailableArea(*this);
    }
}
