/*
 * Records where each control of the client area sits at the laid-out size and recomputes those
 * places for any other size. addRow, setFill and addBeyondRightEdge capture the current
 * geometries, so they must run while the controls still have their laid-out places; arrange and
 * the minimum sizes work only from that record. Rows must be added top to bottom, because a row's
 * line height is the distance to the next row's top, or to the fill's top for the last row.
 * rowsBottom stacks the rows, each wrapped by layOutRow, and the fill takes the space below them.
 */
#include "ClientLayout.h"

#include <QWidget>
#include <algorithm>

namespace {

// One past the last pixel, unlike QRect::right(), so `width - endOf` is the real margin and gaps
// between neighbours count whole pixels.
int endOf(const QRect& rect)
{
    return rect.left() + rect.width();
}

} // namespace

ClientLayout::ClientLayout(QSize laidOutSize) : m_laidOutSize(laidOutSize) {}

ClientLayout::PlacedPiece ClientLayout::placedPiece(const Piece& piece) const
{
    PlacedPiece placed;
    for (QWidget* control : piece) {
        placed.controls.append({control, control->geometry()});
        placed.span |= control->geometry();
    }
    return placed;
}

void ClientLayout::addRow(const Row& row)
{
    PlacedRow placed;
    QRect span;
    for (const Piece& piece : row.left) {
        placed.left.append(placedPiece(piece));
        span |= placed.left.constLast().span;
    }
    if (row.stretch) {
        placed.stretch.append({row.stretch, row.stretch->geometry()});
        span |= row.stretch->geometry();
    }
    placed.stretchMinimum = row.stretchMinimum;
    for (const Piece& piece : row.right) {
        placed.right.append(placedPiece(piece));
        span |= placed.right.constLast().span;
    }
    // The row's top, left edge and right margin come from the union of all its controls, so at
    // other widths the row keeps the margins it had when laid out.
    placed.top = span.top();
    placed.leftEdge = span.left();
    placed.rightMargin = m_laidOutSize.width() - endOf(span);
    m_rows.append(placed);
}

void ClientLayout::setFill(QWidget* fill, QSize minimum)
{
    m_fill = {fill, fill->geometry()};
    m_fillMinimum = minimum;
}

void ClientLayout::addBeyondRightEdge(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls)
        m_beyond.append({control, control->geometry()});
}

int ClientLayout::lineHeight(qsizetype row) const
{
    // Example: rows with tops 10 and 40 give the first a line height of 30, and each extra line it
    // wraps onto takes 30 more.
    const int nextTop = row + 1 < m_rows.size() ? m_rows[row + 1].top : m_fill.laidOut.top();
    return nextTop - m_rows[row].top;
}

int ClientLayout::layOutRow(qsizetype index, int width, int top, bool place) const
{
    const PlacedRow& row = m_rows[index];
    const int height = lineHeight(index);
    const int left = row.leftEdge;
    const int right = width - row.rightMargin;

    int line = 0;
    int x = left;
    int previousEnd = left; // where the previous control ended as laid out
    const auto put = [&](const PlacedPiece& piece, int pieceLeft) {
        if (!place)
            return;
        for (const Placed& placed : piece.controls) {
            placed.control->setGeometry(
                QRect(QPoint(pieceLeft + placed.laidOut.left() - piece.span.left(),
                             top + line * height + placed.laidOut.top() - row.top),
                      placed.laidOut.size()));
        }
    };
    // Where the next element, laid out over `laidOut` and `width` wide now, starts: after the one
    // before at the distance they had, or at the start of a new line when this one has no room.
    const auto next = [&](const QRect& laidOut, int width) {
        // `gap` keeps the laid-out distance from the previous element's end. Only an element that
        // is not first on its line wraps, so one wider than the row still gets a line of its own.
        // Example: left 10, right 300, x 250, gap 5, width 60 gives 315 > 300, so it starts at 10
        // on the next line.
        int gap = laidOut.left() - previousEnd;
        if (x > left && x + gap + width > right) {
            ++line;
            x = left;
            gap = 0;
        }
        const int start = x + gap;
        x = start + width;
        previousEnd = endOf(laidOut);
        return start;
    };
    const auto flow = [&](const PlacedPiece& piece) {
        const int start = next(piece.span, piece.span.width());
        put(piece, start);
    };

    for (const PlacedPiece& piece : row.left)
        flow(piece);

    int stretchLeft = 0;
    int stretchLine = 0;
    for (const Placed& stretch : row.stretch) {
        // The stretch flows like a piece at its minimum width; it is widened later, once the right
        // group's place is known.
        stretchLeft = next(stretch.laidOut, row.stretchMinimum);
        stretchLine = line;
    }
    int stretchEnd = right;

    if (!row.right.isEmpty()) {
        QRect group;
        for (const PlacedPiece& piece : row.right)
            group |= piece.span;
        const int gap = group.left() - previousEnd;
        const bool sameLine = x + gap + group.width() <= right;
        if (!sameLine && x > left)
            ++line;
        // The group stays whole at the right edge when it fits after the left part or on a line of
        // its own; only a group wider than a whole line flows piece by piece from the left, its
        // first gap dropped by setting previousEnd to its left.
        if (sameLine || group.width() <= right - left) {
            // Together at the right edge, as laid out.
            const int groupLeft = right - group.width();
            // On the same line the stretch ends at the laid-out gap before the group; otherwise it
            // runs to the right edge of its own line.
            if (sameLine)
                stretchEnd = groupLeft - gap;
            for (const PlacedPiece& piece : row.right)
                put(piece, groupLeft + piece.span.left() - group.left());
        } else {
            x = left;
            previousEnd = group.left();
            for (const PlacedPiece& piece : row.right)
                flow(piece);
        }
    }

    if (place) {
        for (const Placed& stretch : row.stretch) {
            stretch.control->setGeometry(
                stretchLeft, top + stretchLine * height + stretch.laidOut.top() - row.top,
                std::max(stretchEnd - stretchLeft, row.stretchMinimum), stretch.laidOut.height());
        }
    }
    return line + 1;
}

int ClientLayout::rowsBottom(int width, bool place) const
{
    if (m_rows.isEmpty())
        return m_fill.laidOut.top();
    int top = m_rows.constFirst().top;
    // Each row moves the top down by its line count times its line height, e.g. a row 30 high
    // wrapped onto two lines moves the next one down 60.
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        top += layOutRow(row, width, top, place) * lineHeight(row);
    return top;
}

void ClientLayout::arrange(QSize size) const
{
    const int top = rowsBottom(size.width(), true);
    if (m_fill.control) {
        const QRect laidOut = m_fill.laidOut;
        // The fill keeps its laid-out right and bottom margins, starts below the wrapped rows and
        // never shrinks below its minimum size.
        const int rightMargin = m_laidOutSize.width() - endOf(laidOut);
        const int bottomMargin = m_laidOutSize.height() - laidOut.top() - laidOut.height();
        m_fill.control->setGeometry(
            laidOut.left(), top,
            std::max(size.width() - rightMargin - laidOut.left(), m_fillMinimum.width()),
            std::max(size.height() - bottomMargin - top, m_fillMinimum.height()));
    }
    // Controls beyond the right edge move right by what the area grew, e.g. 200 from 800 to 1000
    // wide, and never left of their laid-out place.
    const int shift = std::max(size.width() - m_laidOutSize.width(), 0);
    for (const Placed& placed : m_beyond)
        placed.control->move(placed.laidOut.topLeft() + QPoint(shift, 0));
}

int ClientLayout::minimumWidth() const
{
    int widest = 0;
    for (const PlacedRow& row : m_rows) {
        // Since a row wraps piece by piece, its narrowest width is its widest single piece, or the
        // stretch minimum, plus the row's own margins.
        int piece = row.stretchMinimum;
        for (const PlacedPiece& placed : row.left + row.right)
            piece = std::max(piece, placed.span.width());
        widest = std::max(widest, row.leftEdge + piece + row.rightMargin);
    }
    if (m_fill.control) {
        widest = std::max(widest,
                          m_fillMinimum.width() + m_laidOutSize.width() - m_fill.laidOut.width());
    }
    return widest;
}

int ClientLayout::minimumHeight(int width) const
{
    const int bottomMargin =
        m_laidOutSize.height() - m_fill.laidOut.top() - m_fill.laidOut.height();
    return rowsBottom(width, false) + m_fillMinimum.height() + bottomMargin;
}
