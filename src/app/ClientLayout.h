#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

/** Places the controls of the window's client area for its size, starting from the places they
 *  were given for the size the area was laid out for. At that size every control keeps its
 *  place. Wider, the controls anchored at the right move with the right edge, the stretching
 *  control and the list grow, and the controls beyond the right edge stay beyond it. Narrower
 *  than a top row needs, the row wraps piece by piece onto further lines, so that each of its
 *  controls stays inside, whole; the list starts below the last line. The list takes the height
 *  that is left. The controls must outlive the layout. */
class ClientLayout
{
public:
    /** Controls that stay side by side at the distances they were given, e.g. a caption and its
     *  field. */
    using Piece = QList<QWidget*>;

    /** One row of controls above the list. */
    struct Row
    {
        QList<Piece> left;          // from the left edge, in order
        QWidget* stretch = nullptr; // after them, takes the room the row leaves
        int stretchMinimum = 0;     // the stretching control's narrowest width
        QList<Piece> right;         // kept at the right edge, together while they fit on a line
    };

    /** `laidOutSize`: the client area's size for which the controls have their places now. */
    explicit ClientLayout(QSize laidOutSize);

    /** Adds the next row down; its controls must have their places. */
    void addRow(const Row& row);
    /** The control below the rows that fills the rest, down to `minimum` (the file list). */
    void setFill(QWidget* fill, QSize minimum);
    /** Controls that lie beyond the right edge and stay beyond it. */
    void addBeyondRightEdge(const QList<QWidget*>& controls);

    /** Places every control for a client area of `size`. */
    void arrange(QSize size) const;
    /** The narrowest client area: the widest piece of a row with its margins. */
    int minimumWidth() const;
    /** The lowest client area at `width`: the rows wrapped for it above the smallest fill. */
    int minimumHeight(int width) const;

private:
    struct Placed
    {
        QWidget* control;
        QRect laidOut;
    };
    struct PlacedPiece
    {
        QList<Placed> controls;
        QRect span; // the laid-out rectangle around them
    };
    struct PlacedRow
    {
        QList<PlacedPiece> left;
        QList<Placed> stretch; // none or one
        int stretchMinimum = 0;
        QList<PlacedPiece> right;
        int top = 0;
        int leftEdge = 0;    // where its first control starts
        int rightMargin = 0; // from its last control's end to the laid-out right edge
    };

    PlacedPiece placedPiece(const Piece& piece) const;
    /** Lays row `index` out for `width` from `top`, moving its controls when `place`; returns
     *  the number of lines it takes. */
    int layOutRow(qsizetype index, int width, int top, bool place) const;
    /** The top of the list at `width`, after the rows; places them when `place`. */
    int rowsBottom(int width, bool place) const;
    int lineHeight(qsizetype row) const;

    QSize m_laidOutSize;
    QList<PlacedRow> m_rows;
    Placed m_fill{};
    QSize m_fillMinimum;
    QList<Placed> m_beyond;
};
