#pragma once

#include "ClientLayout.h"
#include "ExportOptionsDialog.h"
#include "TreeWidgetFileList.h"
#include "browser/FileBrowser.h"
#include "export/FolderExport.h"
#include "export/LinkResolution.h"
#include "service/KeptLogin.h"

#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

class ClickableLabel;
class ExportProgressDialog;
class FileListActions;
class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class WindowStatusBar;

/** The program's one window: a menu bar above the client area, which holds the
 *  login fields, category and sort choices, the current path, the paging strip
 *  and the file list ListView1, and a status bar below it. Every control carries its own name as
 *  objectName. At its initial size every control has the place its twips give it; resized, the
 *  client area follows ClientLayout. The window holds the browsing state in its FileBrowser and
 *  mirrors it in its text fields both ways; failures are shown through the current Desktop by
 *  the layers that meet them. */
class frmTest : public QWidget
{
    Q_OBJECT

public:
    explicit frmTest(QWidget* parent = nullptr);
    ~frmTest() override;

    /** Opens a web address or a file with the desktop's default handler; without one, says so
     *  and puts the target on the clipboard (OpenTarget). */
    void ShellOpen(const QString& target);
    /** Sets the list's column widths: fixed widths on an empty list, sized to the
     *  contents on a filled one. */
    void setColumnWidths();

    /** The account of the last successful login in this window; empty before one. */
    const QString& signedInAccount() const { return m_keptLogin.account(); }
    /** What the folder exports filter and where they write. */
    const ExportOptions& exportOptions() const { return m_exportOptions; }
    /** Takes `options` (read, as ReadExportOptions reads them) and says on the options action
     *  whether they filter. */
    void setExportOptions(const ExportOptions& options);
    /** How long an export must run for its end to raise a desktop notification when the window
     *  is not the active one then; 10 s unless set. */
    void setExportNoticeDelay(std::chrono::milliseconds delay) { m_exportNoticeDelay = delay; }

    FileBrowser& browser() { return m_browser; }
    FileList& fileList() { return m_fileList; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /** The first time the window shows, it is fitted into its screen's available area, and again
     *  once the window manager has given it its frame. */
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    /** While an export runs, asks whether to cancel it: yes cancels it, and the window closes
     *  once it has stopped, having written nothing. */
    void closeEvent(QCloseEvent* event) override;
    /** Local files dragged onto the window are taken as link files to check. */
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /** The menu bar, laid out above the client area so that no control moves: the account menu,
     *  the category menu, menus with the commands of buttons beyond the window's right edge, and
     *  the export options. */
    QMenuBar* createMenus();
    /** The menu "分类", one action for each category option, in the options' order. */
    void createCategoryMenu(QMenuBar& menuBar);
    /** Adds to `menu` an action that clicks `button`, named after it with "Action". */
    static QAction* addButtonAction(QMenu& menu, QAbstractButton& button);
    // The client area's layout and the fit into the screen (frmTestLayout.cpp).
    void createClientLayout();
    /** Places the controls for the client area's size, which may not shrink below what they
     *  need. */
    void arrangeClientArea();
    void createLoginRow();
    void createNavigationRow();
    void createPagingStrip();
    void createFileList();
    void createStateFields();
    void createLinkFields();
    void createCategoryOptions();

    void wireStateToFields();
    void wireFieldsToState();
    void wireCommands();
    void wireChoices();
    void wireFileList();
    // The keys and the list's context menu (frmTestKeysAndMenu.cpp).
    void wireKeys();
    void createRowMenu();

    // The status bar (frmTestStatusBar.cpp).
    void createStatusBar();
    void wireStatusBar();
    /** The caption of the category option whose code `code` is; for another code, the code. */
    QString categoryCaption(const QString& code) const;
    void showTickedRowCount();

    void load();

    void logIn();
    /** After a successful login: keeps the session, and the password when "记住密码" is ticked
     *  (else removes one kept before), in the keyring. */
    void keepLogin(const QString& account, const QString& password);
    /** The service ended the session and it could not be renewed: signed out, and the user is
     *  asked for the password again. */
    void endSession();
    void runSortChoice(int index);
    void onSortChoiceActivated(int index);
    /** A press in the list at `position` (in its viewport): notes the row and its tick. */
    void onListPressed(const QPoint& position);
    void onRowClicked(QTreeWidgetItem* item);
    /** What a click on the selected row does: resolves a file row, shows a row's pick code. */
    void resolveSelectedRow();
    /** Return in the list: a click on the selected row, and a folder row opens. */
    void activateSelectedRow();
    void fetchLinkOfPickCode();
    // The exports (frmTestExports.cpp).
    void exportTickedRows();
    /** Exports the folder `folderId`, listed as the window lists its folder. */
    void exportFolder(const QString& folderId, bool includeSubfolders);
    /** Runs `exportRun` with `progress` shown over the window, which meanwhile takes no input
     *  but can be closed (closeEvent); returns its outcome. */
    ExportOutcome runExport(ExportProgressDialog& progress,
                            const std::function<ExportOutcome()>& exportRun);
    /** What an export that wrote `rows` rows says: how many, and the plain file's path. */
    QString exportSummary(int rows, const QString& plainFile) const;
    /** After the export `title` wrote its files (the plain one `plainFile`): its `summary` in the
     *  status bar, and a notification with it when the export ran long and the window is not
     *  active. "打开" opens `plainFile` from now on. */
    void tellExportWritten(const QString& title, const QString& plainFile, const QString& summary);
    /** "打开": the plain file of the last export, else the account's in the export folder. */
    void openPlainExportFile();
    /** Opens the export options dialog; accepted, its options become the window's. */
    void openExportOptions();
    /** Says on the options action whether a filter is set. */
    void showExportOptions();
    // The check of link files (frmTestLinkCheck.cpp).
    /** "检查链接文件…": picks link files in a file dialog, LinkFilesPicker, and checks them. */
    void pickLinkFiles();
    /** Checks the links of `files` against the current folder (with its subfolders when
     *  "含子目录" is ticked) and shows the result (LinkCheckDialog). Signed out, or when a file
     *  cannot be read or holds no link: a message, no request. */
    void checkLinkFiles(const QStringList& files);
    /** Runs `action` on the link fields Text10 and Text11 and shows what it left in them. */
    void changeLinkFields(const std::function<void(LinkFields&)>& action);

    // Controls by role; the code that creates each gives it its object name.

    // Every control lies in the client area, whose origin the twips are measured from.
    QWidget* m_clientArea = nullptr;
    ClientLayout m_clientLayout;
    QMenuBar* m_menuBar = nullptr;
    WindowStatusBar* m_statusBar = nullptr;
    QAction* m_exportOptionsAction = nullptr;
    QAction* m_rememberPassword = nullptr;

    // Inside the initial client area.
    QLabel* m_accountCaption = nullptr;
    QLineEdit* m_accountField = nullptr;
    QLabel* m_passwordCaption = nullptr;
    QLineEdit* m_passwordField = nullptr;
    QPushButton* m_loginButton = nullptr;
    QCheckBox* m_markVideosBox = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_folderExportButton = nullptr;
    QCheckBox* m_subfoldersBox = nullptr;
    QCheckBox* m_sharedOnlyBox = nullptr;
    QComboBox* m_sortChoice = nullptr;
    ClickableLabel* m_authorLink = nullptr;
    QCheckBox* m_tickAllBox = nullptr;
    QPushButton* m_rootButton = nullptr;
    QPushButton* m_upButton = nullptr;
    QLineEdit* m_namePathField = nullptr;
    QFrame* m_pagingStrip = nullptr;
    QLineEdit* m_offsetField = nullptr;
    QLabel* m_pageSeparator = nullptr;
    QLineEdit* m_totalCountField = nullptr;
    QPushButton* m_firstPageButton = nullptr;
    QPushButton* m_previousPageButton = nullptr;
    QPushButton* m_nextPageButton = nullptr;
    QPushButton* m_lastPageButton = nullptr;
    QTreeWidget* m_listView; // made before the list and browser that use it

    // Right of the initial client area: state holders and commands.
    QLineEdit* m_idPathField = nullptr;
    QLineEdit* m_categoryCodeField = nullptr;
    QLineEdit* m_folderIdField = nullptr;
    QPushButton* m_readButton = nullptr;
    QLabel* m_pageItemCountLabel = nullptr;
    QPushButton* m_columnWidthButton = nullptr;
    QLineEdit* m_sortOrderField = nullptr;
    QLineEdit* m_responseTextField = nullptr;
    QPushButton* m_parseButton = nullptr;
    QPushButton* m_openExportButton = nullptr;
    QLineEdit* m_pickCodeField = nullptr;
    QPushButton* m_fetchLinkButton = nullptr;
    QLineEdit* m_downloadLinkField = nullptr;
    QPushButton* m_copyLinkButton = nullptr;
    QPushButton* m_openLinkButton = nullptr;
    QButtonGroup* m_options = nullptr;

    TreeWidgetFileList m_fileList;
    FileBrowser m_browser;
    std::unique_ptr<FileListActions> m_listActions; // made once the tick-all box exists
    // SHA1s the folder exports found, kept while the window lives.
    Sha1Cache m_sha1s;
    // What the folder exports filter and where they write.
    ExportOptions m_exportOptions;
    // Renews a session the service ends, with the password the keyring keeps.
    KeptLogin m_keptLogin;

    // A user's choice of the entry already selected raises no index change;
    // this tells that case from the activation that follows an index change.
    bool m_sortRanForIndexChange = false;
    // The row under the last mouse press and its tick state then: a click
    // that changed the tick only ticks, it does not fetch the row's link.
    QTreeWidgetItem* m_pressedRow = nullptr;
    Qt::CheckState m_pressedTick = Qt::Unchecked;
    // The size laid out in twips, or a remembered one, is fitted into the screen when the window
    // first shows, and once more when a window manager has framed it (its title bar is unknown
    // before); later sizes are the user's.
    bool m_fittedToScreen = false;
    bool m_awaitingFrame = false;

    // The export that runs now, if any, and whether the window closes once it has stopped.
    ExportProgressDialog* m_runningExport = nullptr;
    bool m_closeAfterExport = false;
    std::chrono::milliseconds m_exportNoticeDelay{10000};
    std::chrono::milliseconds m_lastExportDuration{0};
    // The plain file the last export in this window wrote, which "打开" opens.
    QString m_lastPlainExportFile;
};
