/*
 * Builds the program's window and connects it to the browsing layer. Each constructor step places
 * controls at their twips positions inside the client area, then stacks the menu bar, client area
 * and status bar in a vertical layout. Each text field is bound both ways to the FileBrowser's
 * ListingState. The state's change signals reach the fields through showText, and user edits reach
 * the state's setters. Buttons, tick boxes, the sort box and list clicks call into the browser,
 * FileListActions or the link resolution. The order matters: controls exist before FileListActions
 * and the menus use them, and wiring comes before load(), so the start-up sort choice runs through
 * the new connections.
 */
#include "frmTest.h"

#include "AppIcon.h"
#include "ClickableLabel.h"
#include "FileListActions.h"
#include "FileListView.h"
#include "GridItemDelegate.h"
#include "ListColumns.h"
#include "Twips.h"
#include "WaitDialog.h"
#include "WindowStatusBar.h"
#include "browser/ListingRequest.h"
#include "export/LinkResolution.h"
#include "export/ResultActions.h"
#include "platform/Desktop.h"
#include "service/Endpoints.h"
#include "service/Session.h"
#include "service/SignIn.h"
#include "text/TextCut.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Client area size at the initial window size; TwipsToPixels turns it into pixels for
// ClientLayout, the first resize and the minimum size.
constexpr int ClientWidthTwips = 13920;
constexpr int ClientHeightTwips = 9105;
// ListView1's place in the client area, in twips, as given to TwipsRect in createFileList.
constexpr int ListLeftTwips = 120;
constexpr int ListTopTwips = 840;
constexpr int ListWidthTwips = 13695;
constexpr int ListHeightTwips = 8175;

// Index of the SortChoices entry that load() selects at start (the third entry).
constexpr int StartUpSortChoice = 2;

// Names a control and sets its geometry in its parent's coordinates, then returns it, so that
// creating and placing a control is one expression.
template <class Control> Control* place(Control* control, const char* name, const QRect& geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// Needs a Control constructor taking (caption, parent), as QLabel, QPushButton, QCheckBox and
// QRadioButton have; QComboBox lacks one and goes through place directly.
template <class Control>
Control* make(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    return place(new Control(caption, parent), name, geometry);
}

// The height the window's layout gives its menu bar at the window width `width`.
int menuBarHeight(const QWidget& bar, int width)
{
    // heightForWidth returns -1 for a widget whose height does not depend on its width, and the
    // size hint's height is used then.
    const int height = bar.heightForWidth(width);
    return height >= 0 ? height : bar.sizeHint().height();
}

// A field may hold a whole listing response, far beyond the default 32767. A screen reader
// announces it by `accessibleName`: the caption beside it or, without one, what it holds.
QLineEdit* makeField(QWidget* parent, const char* name, const QString& accessibleName,
                     const QRect& geometry)
{
    auto* field = make<QLineEdit>(parent, name, QString(), geometry);
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setAccessibleName(accessibleName);
    return field;
}

// Assigning the text a field already holds would still move its cursor. A
// new text shows from its start, as a link or a response reads best.
void showText(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    field->setCursorPosition(0);
}

// The part of a listing response the response field shows: its first 64 Ki characters,
// and an ellipsis when there is more.
QString responsePreview(const QString& response)
{
    // 64 * 1024 = 65536 characters. A 100 000-character response shows at most that many plus '…';
    // a response that fits is returned as it stands.
    constexpr qsizetype shownLength = 64 * 1024;
    const QStringView shown = LeftWholeCharacters(response, shownLength);
    return shown.size() == response.size() ? response : shown.toString() + u'…';
}

} // namespace

// m_listView is declared before m_fileList and m_browser, so it exists, still without a parent,
// when they take it. m_keptLogin calls endSession when it cannot renew a session.
frmTest::frmTest(QWidget* parent)
    : QWidget(parent), m_clientArea(new QWidget(this)),
      m_clientLayout(QSize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips))),
      m_listView(new FileListView), m_fileList(m_listView), m_browser(m_fileList),
      m_keptLogin([this] { endSession(); })
{
    setWindowTitle(tr("Zorbel 提取助手"));
    setWindowIcon(MakeAppIcon());
    // Children inherit the window font, so every control gets the 12-pixel size.
    QFont smallFont = font();
    smallFont.setPixelSize(12);
    setFont(smallFont);
    m_clientArea->setObjectName(QStringLiteral("ClientArea"));

    // Placing the controls comes before createClientLayout. The tick-all box must exist before
    // FileListActions, which holds a reference to it, and the buttons must exist before
    // createMenus, whose actions click them.
    createLoginRow();
    createNavigationRow();
    createPagingStrip();
    createFileList();
    createStateFields();
    createLinkFields();
    createCategoryOptions();
    createClientLayout();
    m_listActions =
        std::make_unique<FileListActions>(*m_listView, m_fileList, m_browser, *m_tickAllBox);
    m_menuBar = createMenus();
    createStatusBar();

    // The twips are measured from the client area, as the menu bar and the status bar lie
    // outside it: the layout puts the one above and the other below, and every control keeps
    // its place.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_clientArea, 1);
    layout->addWidget(m_statusBar);
    // Height example: the menu bar's height at the client width, plus the twips client height in
    // pixels, plus the status bar's hinted height, so the client area starts at exactly its twips
    // size.
    const int clientWidth = TwipsToPixels(ClientWidthTwips);
    resize(clientWidth, menuBarHeight(*m_menuBar, clientWidth) + TwipsToPixels(ClientHeightTwips) +
                            m_statusBar->sizeHint().height());
    // The controls are placed for the client area's size as it changes, from its first show on.
    m_clientArea->setMinimumSize(m_clientLayout.minimumWidth(),
                                 m_clientLayout.minimumHeight(clientWidth));
    // The window's eventFilter hears the client area's events; arrangeClientArea places the
    // controls from there.
    m_clientArea->installEventFilter(this);
    // Lets dragEnterEvent and dropEvent receive local files.
    setAcceptDrops(true);

    // Wiring comes before load(), so load()'s setCurrentIndex reaches runSortChoice and the
    // browser.
    wireStateToFields();
    wireFieldsToState();
    wireCommands();
    wireChoices();
    wireFileList();
    wireStatusBar();
    wireKeys();
    createRowMenu();
    load();
    // Each wait prompt the lower layers ask for is a WaitDialog titled like this window; the
    // destructor clears the maker, since it captures `this`.
    SetWaitPromptMaker([this] { return std::make_unique<WaitDialog>(windowTitle()); });
}

frmTest::~frmTest()
{
    // Cleared first, so nothing can make a prompt through a window being destroyed.
    SetWaitPromptMaker({});
    // The list goes with the window's children, after the members whose rows the status bar
    // counts: it must not hear of the rows leaving.
    m_listView->model()->disconnect(m_statusBar);
}

void frmTest::createLoginRow()
{
    // Captions end one pixel short of the next control so that no two overlap.
    m_accountCaption =
        make<QLabel>(m_clientArea, "Label3", tr("账号"), TwipsRect(120, 120, 480, 255));
    // The second tr argument is a disambiguation, so the field's accessible name can translate
    // apart from the caption with the same text.
    m_accountField =
        makeField(m_clientArea, "user", tr("账号", "field"), TwipsRect(600, 120, 1215, 270));
    m_passwordCaption =
        make<QLabel>(m_clientArea, "Label4", tr("密码"), TwipsRect(1920, 120, 480, 255));
    m_passwordField =
        makeField(m_clientArea, "pass", tr("密码", "field"), TwipsRect(2400, 120, 1215, 270));
    m_accountCaption->setBuddy(m_accountField);
    m_passwordCaption->setBuddy(m_passwordField);
    m_passwordField->setEchoMode(QLineEdit::Password);
    m_passwordField->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // '*'
    m_loginButton =
        make<QPushButton>(m_clientArea, "Command11", tr("登陆"), TwipsRect(3720, 120, 615, 255));
    m_markVideosBox =
        make<QCheckBox>(m_clientArea, "Check2", tr("标出视频"), TwipsRect(4440, 120, 1080, 255));
    m_exportButton = make<QPushButton>(m_clientArea, "Command16", tr("导出选中文件"),
                                       TwipsRect(5520, 120, 1335, 255));
    m_folderExportButton = make<QPushButton>(m_clientArea, "CommandFolderExport",
                                             tr("导出当前目录"), TwipsRect(6900, 120, 1260, 255));
    m_subfoldersBox = make<QCheckBox>(m_clientArea, "CheckSubfolders", tr("含子目录"),
                                      TwipsRect(8190, 120, 1035, 255));
    m_sharedOnlyBox =
        make<QCheckBox>(m_clientArea, "Check3", tr("已分享"), TwipsRect(9240, 120, 855, 255));
    // Not editable: only the SortChoices captions can be picked.
    m_sortChoice = place(new QComboBox(m_clientArea), "Combo1", TwipsRect(10200, 120, 2055, 300));
    m_sortChoice->setEditable(false);
    m_sortChoice->setAccessibleName(tr("排序"));
    m_authorLink = make<ClickableLabel>(m_clientArea, "Label5", tr("※去作者博客※"),
                                        TwipsRect(12480, 120, 1335, 255));
}

void frmTest::createNavigationRow()
{
    m_tickAllBox =
        make<QCheckBox>(m_clientArea, "Check1", tr("全选"), TwipsRect(120, 480, 720, 255));
    m_rootButton =
        make<QPushButton>(m_clientArea, "Command10", tr("根目录"), TwipsRect(840, 480, 735, 255));
    m_upButton = make<QPushButton>(m_clientArea, "Command9", QStringLiteral("↑"),
                                   TwipsRect(1680, 480, 495, 255));
    m_namePathField = makeField(m_clientArea, "Text7", tr("路径"), TwipsRect(2280, 480, 8535, 270));
}

void frmTest::createPagingStrip()
{
    // The frame ends one pixel above the list so that the two do not overlap.
    m_pagingStrip = place(new QFrame(m_clientArea), "Frame1", TwipsRect(10920, 480, 2895, 360));
    // A frame has no caption, so its accessible name is its object name.
    m_pagingStrip->setAccessibleName(QStringLiteral("Frame1"));
    m_pagingStrip->setFrameShape(QFrame::NoFrame);

    // Controls in the strip are placed from the strip's origin, not the client area's.
    m_offsetField = makeField(m_pagingStrip, "Text5", tr("偏移"), TwipsRect(0, 0, 495, 270));
    m_offsetField->setFrame(false);
    m_pageSeparator =
        make<QLabel>(m_pagingStrip, "Label1", QStringLiteral("/"), TwipsRect(600, 0, 120, 255));
    m_totalCountField = makeField(m_pagingStrip, "Text6", tr("总数"), TwipsRect(720, 0, 615, 270));
    m_totalCountField->setFrame(false);
    m_firstPageButton = make<QPushButton>(m_pagingStrip, "Command7", QStringLiteral("<<"),
                                          TwipsRect(1440, 0, 300, 255));
    m_previousPageButton = make<QPushButton>(m_pagingStrip, "Command5", QStringLiteral("<"),
                                             TwipsRect(1860, 0, 200, 255));
    m_nextPageButton = make<QPushButton>(m_pagingStrip, "Command6", QStringLiteral(">"),
                                         TwipsRect(2190, 0, 200, 255));
    m_lastPageButton = make<QPushButton>(m_pagingStrip, "Command8", QStringLiteral(">>"),
                                         TwipsRect(2520, 0, 300, 255));
}

void frmTest::createFileList()
{
    // The view was made without a parent; as a child of the client area it is now deleted with the
    // window.
    m_listView->setParent(m_clientArea);
    place(m_listView, "ListView1",
          TwipsRect(ListLeftTwips, ListTopTwips, ListWidthTwips, ListHeightTwips));
    m_listView->setAccessibleName(tr("文件列表"));
}

void frmTest::createStateFields()
{
    // x = 15240 twips lies beyond the client width of 13920, so these fields start outside the
    // initial client area, and only a larger window shows them.
    m_idPathField =
        makeField(m_clientArea, "Text8", tr("目录ID路径"), TwipsRect(15240, 480, 1455, 270));
    m_categoryCodeField =
        makeField(m_clientArea, "Text12", tr("分类代码"), TwipsRect(15240, 840, 255, 270));
    m_folderIdField =
        makeField(m_clientArea, "Text3", tr("目录ID"), TwipsRect(15600, 840, 855, 270));
    m_readButton =
        make<QPushButton>(m_clientArea, "Command3", tr("读取"), TwipsRect(16560, 840, 615, 255));
    // Starts empty; wireStateToFields gives it the state's page item count.
    m_pageItemCountLabel =
        make<QLabel>(m_clientArea, "Label2", QString(), TwipsRect(17280, 840, 375, 255));
    m_pageItemCountLabel->setAccessibleName(tr("本页条目数"));
    m_columnWidthButton =
        make<QPushButton>(m_clientArea, "Command2", tr("列宽"), TwipsRect(17760, 840, 495, 255));
    m_sortOrderField =
        makeField(m_clientArea, "Text2", tr("排序参数"), TwipsRect(15480, 1320, 1695, 270));
    m_responseTextField =
        makeField(m_clientArea, "Text1", tr("列表响应"), TwipsRect(15240, 1920, 1215, 270));
    m_parseButton =
        make<QPushButton>(m_clientArea, "Command1", tr("解析"), TwipsRect(16560, 1920, 615, 255));
}

void frmTest::createLinkFields()
{
    m_openExportButton =
        make<QPushButton>(m_clientArea, "Command17", tr("打开"), TwipsRect(15240, 3360, 495, 255));
    m_pickCodeField =
        makeField(m_clientArea, "Text10", tr("提取码"), TwipsRect(15885, 3360, 975, 270));
    m_fetchLinkButton =
        make<QPushButton>(m_clientArea, "Command13", tr("获取"), TwipsRect(16920, 3360, 615, 255));
    m_downloadLinkField =
        makeField(m_clientArea, "Text11", tr("下载链接"), TwipsRect(17640, 3360, 1695, 270));
    // The link field is wide enough to read a link; its two buttons follow it
    // instead of lying under it.
    m_copyLinkButton =
        make<QPushButton>(m_clientArea, "Command14", tr("复制"), TwipsRect(19440, 3360, 615, 255));
    m_openLinkButton =
        make<QPushButton>(m_clientArea, "Command15", tr("下载"), TwipsRect(20160, 3360, 615, 255));
}

void frmTest::createCategoryOptions()
{
    // One option's object name, untranslated caption, place and category.
    struct OptionSetup
    {
        const char* name;
        const char* caption;
        QRect geometry;
        CategoryOption option;
    };
    // Options of one row end one pixel short of their right neighbour.
    const OptionSetup setups[] = {
        {"Option5", QT_TR_NOOP("我的网盘"), TwipsRect(15240, 3960, 1095, 255),
         CategoryOption::MyDrive},
        {"Option1", QT_TR_NOOP("文档"), TwipsRect(15840, 4320, 720, 255),
         CategoryOption::Documents},
        {"Option2", QT_TR_NOOP("相册"), TwipsRect(16560, 4320, 720, 255), CategoryOption::Photos},
        {"Option3", QT_TR_NOOP("音乐"), TwipsRect(17280, 4320, 720, 255), CategoryOption::Music},
        {"Option4", QT_TR_NOOP("视频"), TwipsRect(18000, 4320, 735, 255), CategoryOption::Videos},
        {"Option7", QT_TR_NOOP("最新"), TwipsRect(16320, 5040, 735, 255), CategoryOption::Newest},
        {"Option6", QT_TR_NOOP("已分享"), TwipsRect(17160, 5040, 975, 255), CategoryOption::Shared},
    };
    // Owned by the window and exclusive, so checking one option unchecks the one checked before.
    m_options = new QButtonGroup(this);
    m_options->setExclusive(true);
    for (const OptionSetup& setup : setups) {
        auto* option =
            make<QRadioButton>(m_clientArea, setup.name, tr(setup.caption), setup.geometry);
        // The id is the CategoryOption value, so the group's checked id names the category.
        m_options->addButton(option, int(setup.option));
        // toggled fires for the option switched off as well as the one switched on; only the
        // latter chooses, so one switch chooses once.
        connect(option, &QRadioButton::toggled, this, [this, category = setup.option](bool on) {
            if (on)
                m_browser.chooseCategory(category);
        });
    }
}

// Each binding ties a field to the state's getter, change signal and setter through member
// pointers, so one loop wires all seven pairs.
void frmTest::wireStateToFields()
{
    ListingState& state = m_browser.state();
    struct TextBinding
    {
        QLineEdit* field;
        const QString& (ListingState::*value)() const;
        void (ListingState::*changed)(const QString&);
        void (ListingState::*assign)(const QString&);
    };
    const TextBinding bindings[] = {
        {m_categoryCodeField, &ListingState::categoryCode, &ListingState::categoryCodeChanged,
         &ListingState::setCategoryCode},
        {m_folderIdField, &ListingState::folderId, &ListingState::folderIdChanged,
         &ListingState::setFolderId},
        {m_sortOrderField, &ListingState::sortOrder, &ListingState::sortOrderChanged,
         &ListingState::setSortOrder},
        {m_offsetField, &ListingState::offset, &ListingState::offsetChanged,
         &ListingState::setOffset},
        {m_totalCountField, &ListingState::totalCount, &ListingState::totalCountChanged,
         &ListingState::setTotalCount},
        {m_idPathField, &ListingState::idPath, &ListingState::idPathChanged,
         &ListingState::setIdPath},
        {m_namePathField, &ListingState::namePath, &ListingState::namePathChanged,
         &ListingState::setNamePath},
    };
    for (const TextBinding& binding : bindings) {
        QLineEdit* field = binding.field;
        // Filled before the connections below, so this first setText does not feed back into the
        // state.
        field->setText((state.*binding.value)());
        connect(&state, binding.changed, field,
                [field](const QString& text) { showText(field, text); });
        // A typed or assigned text reaches the state, whose setter ignores an
        // unchanged value, so the echo of the line above stops there.
        connect(field, &QLineEdit::textChanged, &state,
                [&state, assign = binding.assign](const QString& text) { (state.*assign)(text); });
    }

    // The response can run to 64 MiB; laid out whole, a line edit would take tens of bytes a
    // character, again on every resize. The field shows its start, and only a text the user
    // typed or pasted there becomes the response.
    showText(m_responseTextField, responsePreview(state.responseText()));
    // Only the preview reaches the field; showText skips a preview equal to the one shown.
    connect(&state, &ListingState::responseTextChanged, m_responseTextField,
            [this](const QString& text) { showText(m_responseTextField, responsePreview(text)); });
    // textEdited fires only on user edits, never on setText, so a shown preview never replaces the
    // full response.
    connect(m_responseTextField, &QLineEdit::textEdited, &state, &ListingState::setResponseText);

    m_pageItemCountLabel->setText(state.pageItemCount());
    connect(&state, &ListingState::pageItemCountChanged, m_pageItemCountLabel, &QLabel::setText);
    m_sharedOnlyBox->setChecked(state.sharedOnly());
    // Setting the box only when it differs keeps toggled, and with it chooseSharedOnly, from
    // firing again for a change the state already holds.
    connect(&state, &ListingState::sharedOnlyChanged, m_sharedOnlyBox, [this](bool on) {
        if (m_sharedOnlyBox->isChecked() != on)
            m_sharedOnlyBox->setChecked(on);
    });
}

void frmTest::wireFieldsToState()
{
    connect(m_sharedOnlyBox, &QCheckBox::toggled, &m_browser, &FileBrowser::chooseSharedOnly);
    connect(m_markVideosBox, &QCheckBox::toggled, &m_browser, &FileBrowser::setVideoMarking);
    // Ticking or unticking the box ticks or unticks every row.
    connect(m_tickAllBox, &QCheckBox::toggled, this,
            [this](bool on) { TickEveryRow(m_fileList, on); });
    // When the box was ticked, setChecked(false) emits toggled, so the connection above also
    // unticks every row.
    connect(&m_browser, &FileBrowser::selectAllUntickRequested, m_tickAllBox,
            [this] { m_tickAllBox->setChecked(false); });
}

void frmTest::wireCommands()
{
    connect(m_loginButton, &QPushButton::clicked, this, &frmTest::logIn);
    connect(m_readButton, &QPushButton::clicked, &m_browser, &FileBrowser::RequestListing);
    connect(m_parseButton, &QPushButton::clicked, &m_browser, &FileBrowser::ParseListing);
    connect(m_firstPageButton, &QPushButton::clicked, &m_browser, &FileBrowser::FirstPage);
    connect(m_previousPageButton, &QPushButton::clicked, &m_browser, &FileBrowser::PreviousPage);
    connect(m_nextPageButton, &QPushButton::clicked, &m_browser, &FileBrowser::NextPage);
    connect(m_lastPageButton, &QPushButton::clicked, &m_browser, &FileBrowser::LastPage);
    // The lambda reaches m_listActions when clicked; it was made in the constructor before any
    // wiring.
    connect(m_upButton, &QPushButton::clicked, this, [this] { m_listActions->goUp(); });
    connect(m_rootButton, &QPushButton::clicked, &m_browser, &FileBrowser::GoRoot);
    connect(m_columnWidthButton, &QPushButton::clicked, this, &frmTest::setColumnWidths);
    connect(m_fetchLinkButton, &QPushButton::clicked, this, &frmTest::fetchLinkOfPickCode);
    connect(m_copyLinkButton, &QPushButton::clicked, this,
            [this] { CopyLink(m_downloadLinkField->text()); });
    connect(m_openLinkButton, &QPushButton::clicked, this,
            [this] { OpenLink(m_downloadLinkField->text()); });
    connect(m_exportButton, &QPushButton::clicked, this, &frmTest::exportTickedRows);
    connect(m_folderExportButton, &QPushButton::clicked, this,
            [this] { exportFolder(m_browser.state().folderId(), m_subfoldersBox->isChecked()); });
    connect(m_openExportButton, &QPushButton::clicked, this, &frmTest::openPlainExportFile);
    connect(m_authorLink, &ClickableLabel::clicked, this,
            [this] { ShellOpen(AuthorPageAddress()); });
}

void frmTest::wireChoices()
{
    // A user's pick that changes the index raises currentIndexChanged and then activated.
    // runSortChoice runs the sort and sets the flag, and the activation handler clears it without
    // sorting twice.
    connect(m_sortChoice, &QComboBox::currentIndexChanged, this, &frmTest::runSortChoice);
    connect(m_sortChoice, &QComboBox::activated, this, &frmTest::onSortChoiceActivated);
}

void frmTest::wireFileList()
{
    // A press on a tick box raises no itemPressed: the view takes it for the box alone.
    m_listView->viewport()->installEventFilter(this);
    connect(m_listView, &QTreeWidget::itemClicked, this, &frmTest::onRowClicked);
    connect(m_listView, &QTreeWidget::itemDoubleClicked, this,
            [this] { m_listActions->enterSelectedFolder(); });
}

void frmTest::load()
{
    m_listView->setRootIsDecorated(false);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setUniformRowHeights(true);
    // Parented to the view, so the view deletes it.
    m_listView->setItemDelegate(new GridItemDelegate(m_listView));
    SetUpListColumns(*m_listView);
    // However wide the list grows, its columns reach its right edge.
    m_listView->header()->setStretchLastSection(true);

    {
        // Filling the box selects nothing yet; the one selection below runs the
        // sort choice exactly once.
        const QSignalBlocker quiet(m_sortChoice);
        for (const SortChoice& choice : SortChoices())
            m_sortChoice->addItem(choice.caption);
        // Adding items to an empty box selects entry 0 while signals are blocked; resetting to -1
        // makes the selection below a real change that emits currentIndexChanged.
        m_sortChoice->setCurrentIndex(-1);
    }
    m_sortChoice->setCurrentIndex(StartUpSortChoice);
    // A setCurrentIndex from code raises no activated. Left set, the flag would swallow the user's
    // first activation of the shown entry.
    m_sortRanForIndexChange = false;
    m_accountField->setFocus();
}

void frmTest::ShellOpen(const QString& target)
{
    OpenTarget(target);
}

void frmTest::setColumnWidths()
{
    FitListColumns(*m_listView);
}

void frmTest::logIn()
{
    const QString account = m_accountField->text();
    const QString password = m_passwordField->text();
    // Either field empty: a message, and no sign-in request.
    if (account.isEmpty() || password.isEmpty()) {
        CurrentDesktop().showMessage(tr("请填写账号和密码！"), tr("错误"), Desktop::Icon::None);
        return;
    }
    const SignInResult result = SignIn(account, password);
    ShowSignInProblem(result);
    // A refusal leaves the session and the list as they were; a failure ends the session.
    if (result.outcome == SignInOutcome::Refused)
        return;
    SetSessionCookie(result.cookie);
    // Forgetting the held response lets the root listing show again after a second login, even
    // when it reads the same as before.
    m_browser.clearListing();
    m_browser.GoRoot();
    if (result.outcome == SignInOutcome::SignedIn)
        keepLogin(account, password);
}

void frmTest::keepLogin(const QString& account, const QString& password)
{
    // The account is kept even when the remember action is disabled; only the keyring writes below
    // depend on it being enabled.
    m_keptLogin.keep(account);
    if (!m_rememberPassword->isEnabled())
        return;
    SecretStore& store = CurrentSecretStore();
    // The session cookie is stored whenever the keyring is in use. The password is written when
    // "记住密码" is ticked and removed otherwise.
    store.write(AccountSecretKey(account, SecretKind::SessionCookie), SessionCookie());
    const SecretKey passwordKey = AccountSecretKey(account, SecretKind::Password);
    const QString problem = m_rememberPassword->isChecked() ? store.write(passwordKey, password)
                                                            : store.remove(passwordKey);
    // write and remove return a problem text, which is empty when they succeeded.
    if (!problem.isEmpty())
        CurrentDesktop().showMessage(tr("密码未能记住：%1").arg(problem), tr("提示"),
                                     Desktop::Icon::Information);
}

void frmTest::endSession()
{
    // Reached through m_keptLogin's callback. Clearing the cookie signs out, and focus goes to the
    // password for a new login.
    SetSessionCookie(QString());
    CurrentDesktop().showMessage(tr("登录已失效，请重新登录"), tr("提示"), Desktop::Icon::None);
    m_passwordField->setFocus();
}

void frmTest::runSortChoice(int index)
{
    // Tells the activation that follows this index change that the sort already ran.
    m_sortRanForIndexChange = true;
    m_browser.chooseSort(index);
}

void frmTest::onSortChoiceActivated(int index)
{
    // Choosing the entry already shown raises no index change, yet it is a
    // choice of its own and lists again.
    if (!std::exchange(m_sortRanForIndexChange, false))
        m_browser.chooseSort(index);
}

void frmTest::onListPressed(const QPoint& position)
{
    // itemAt returns null below the last row; the tick is then not noted, and the click that
    // follows cannot match m_pressedRow.
    m_pressedRow = m_listView->itemAt(position);
    if (m_pressedRow)
        m_pressedTick = m_pressedRow->checkState(0);
}

void frmTest::onRowClicked(QTreeWidgetItem* item)
{
    // Example: press on an unticked row's box, release, and the row is ticked. The same item and a
    // changed tick mean a tick only, so no link is resolved. A click on the text leaves the tick
    // unchanged and resolves. Clearing m_pressedRow makes each press count for one click.
    const bool tickOnly =
        item == std::exchange(m_pressedRow, nullptr) && item->checkState(0) != m_pressedTick;
    if (!tickOnly)
        resolveSelectedRow();
}

void frmTest::resolveSelectedRow()
{
    // The status bar reads the link field after changeLinkFields has shown what resolving left
    // there.
    changeLinkFields([this](LinkFields& fields) { ResolveSelectedRow(m_fileList, fields); });
    const int row = m_fileList.selectedRow();
    m_statusBar->showRowLink(
        row < 0 ? QString() : Sha1OfStandardForm(m_fileList.text(row, Column::StandardForm)),
        m_downloadLinkField->text());
}

void frmTest::fetchLinkOfPickCode()
{
    changeLinkFields([](LinkFields& fields) { FetchLinkOfPickCode(fields); });
}

void frmTest::changeLinkFields(const std::function<void(LinkFields&)>& action)
{
    // Both fields go in as they stand. showText writes back only the texts the action changed,
    // each shown from its start.
    LinkFields fields{m_pickCodeField->text(), m_downloadLinkField->text()};
    action(fields);
    showText(m_pickCodeField, fields.pickCode);
    showText(m_downloadLinkField, fields.downloadLink);
}
