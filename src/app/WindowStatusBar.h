#pragma once

#include <QStatusBar>

class QLabel;
class QToolButton;

/** The window's status bar under the list ("StatusBar"): on the right the current category, the
 *  page "第 p/n 页" and the number of ticked rows; on the left, after a row click, the row's SHA1
 *  and its download link with "复制" and "打开" buttons, or a message such as an export's
 *  summary, which stays until the next row click. Every part carries an object name. */
class WindowStatusBar final : public QStatusBar
{
    Q_OBJECT

public:
    explicit WindowStatusBar(QWidget* parent = nullptr);

    /** Shows the category's caption. */
    void showCategory(const QString& caption);
    /** Shows page `page` of `pages`, or nothing when `pages` is 0 (nothing listed yet). */
    void showPage(int page, int pages);
    void showTickedRows(int count);
    /** After a row click: the row's SHA1 (empty: not known) and download link (empty: none, and
     *  the buttons are hidden). Ends a message. */
    void showRowLink(const QString& sha1, const QString& downloadLink);

signals:
    void copyLinkClicked();
    void openLinkClicked();

private:
    QLabel* m_sha1;
    QLabel* m_link;
    QToolButton* m_copyLink;
    QToolButton* m_openLink;
    QLabel* m_category;
    QLabel* m_page;
    QLabel* m_tickedRows;
};
