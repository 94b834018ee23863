/*
 * Builds the menu bar in the order the menus are added: account, categories, export, list, then
 * the export-options action as a top-level entry. Most commands mirror existing buttons through
 * addButtonAction, whose action clicks the button so that the button's own handlers run. The
 * category menu mirrors the option button group in both directions through an exclusive action
 * group. The export-options action's text and tooltip are recomputed from m_exportOptions by
 * showExportOptions, once when the menu is built and again each time the options dialog is
 * accepted.
 */
#include "ExportOptionsDialog.h"
#include "frmTest.h"
#include "platform/SecretStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// The window's menu bar, above the client area: the account menu, the categories, the commands
// of buttons that lie beyond the window's right edge, and the export options.

QMenuBar* frmTest::createMenus()
{
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    menuBar->setAccessibleName(tr("菜单栏"));
    // The login row has no room left, so "记住密码" is a checkable action of the menu bar.
    QMenu* accountMenu = menuBar->addMenu(tr("账号", "menu"));
    accountMenu->setToolTipsVisible(true);
    m_rememberPassword = accountMenu->addAction(tr("记住密码"));
    m_rememberPassword->setObjectName(QStringLiteral("CheckRememberPassword"));
    m_rememberPassword->setCheckable(true);
    // An empty reason means the secret store is usable; any reason disables the action and shows
    // that reason in its tooltip.
    if (const QString reason = CurrentSecretStore().unavailableReason(); !reason.isEmpty()) {
        m_rememberPassword->setEnabled(false);
        m_rememberPassword->setToolTip(tr("没有可用的系统密钥环，密码无法记住：%1").arg(reason));
    }

    createCategoryMenu(*menuBar);

    QMenu* exportMenu = menuBar->addMenu(tr("导出", "menu"));
    exportMenu->setObjectName(QStringLiteral("ExportMenu"));
    addButtonAction(*exportMenu, *m_exportButton);
    addButtonAction(*exportMenu, *m_folderExportButton);
    exportMenu->addSeparator();
    addButtonAction(*exportMenu, *m_openExportButton);
    exportMenu->addSeparator();
    // No button stands behind this command; it opens the link-file picker directly.
    QAction* checkLinks = exportMenu->addAction(tr("检查链接文件…"));
    checkLinks->setObjectName(QStringLiteral("CommandCheckLinks"));
    connect(checkLinks, &QAction::triggered, this, &frmTest::pickLinkFiles);

    QMenu* listMenu = menuBar->addMenu(tr("列表", "menu"));
    listMenu->setObjectName(QStringLiteral("ListMenu"));
    addButtonAction(*listMenu, *m_readButton);
    addButtonAction(*listMenu, *m_columnWidthButton);

    // Created with empty text; showExportOptions below fills it in, so that call must come after
    // the action exists.
    m_exportOptionsAction = menuBar->addAction(QString());
    m_exportOptionsAction->setObjectName(QStringLiteral("CommandExportOptions"));
    connect(m_exportOptionsAction, &QAction::triggered, this, &frmTest::openExportOptions);
    showExportOptions();
    return menuBar;
}

void frmTest::createCategoryMenu(QMenuBar& menuBar)
{
    QMenu* menu = menuBar.addMenu(tr("分类"));
    menu->setObjectName(QStringLiteral("CategoryMenu"));
    // Parented to the menu so it is freed with it; exclusivity keeps at most one category action
    // checked.
    auto* group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const QList<QAbstractButton*> options = m_options->buttons();
    for (qsizetype i = 0; i < options.size(); ++i) {
        QAbstractButton* option = options[i];
        QAction* action = menu->addAction(option->text());
        action->setObjectName(option->objectName() + QStringLiteral("Action"));
        action->setCheckable(true);
        // The shortcut follows the button order: i = 0 gives Ctrl+1 and i = 2 gives Ctrl+3.
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        group->addAction(action);
        // Selecting the option runs its change handler, whoever selects it; the action shows it.
        connect(action, &QAction::triggered, option, [option] { option->setChecked(true); });
        // Only a button turning on is mirrored; the exclusive group unchecks the other actions.
        // setChecked on an action does not emit triggered, so the two connections do not loop.
        connect(option, &QAbstractButton::toggled, action, [action](bool on) {
            if (on)
                action->setChecked(true);
        });
    }
}

QAction* frmTest::addButtonAction(QMenu& menu, QAbstractButton& button)
{
    QAction* action = menu.addAction(button.text());
    action->setObjectName(button.objectName() + QStringLiteral("Action"));
    // QAbstractButton::click does nothing on a disabled button, so a disabled button's menu
    // command does nothing either.
    connect(action, &QAction::triggered, &button, &QAbstractButton::click);
    return action;
}

void frmTest::openExportOptions()
{
    auto* dialog = new ExportOptionsDialog(m_exportOptions, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog starts from a copy of the current options; only acceptance copies its options
    // back, and rejecting it changes nothing.
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { setExportOptions(dialog->options()); });
    dialog->open();
}

void frmTest::setExportOptions(const ExportOptions& options)
{
    m_exportOptions = options;
    showExportOptions();
}

void frmTest::showExportOptions()
{
    const QString summary = FilterSummary(m_exportOptions);
    // An empty filter summary means no filter is set; any summary marks the entry as filtered and
    // goes into the tooltip.
    m_exportOptionsAction->setText(summary.isEmpty() ? tr("导出选项…") : tr("导出选项（已筛选）…"));
    m_exportOptionsAction->setToolTip(
        summary.isEmpty() ? tr("导出当前目录时的筛选和出错时的做法，以及两种导出的导出文件夹")
                          : tr("已筛选：%1").arg(summary));
}
