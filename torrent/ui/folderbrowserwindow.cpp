#include "folderbrowserwindow.h"

#include "browserrowsmodel.h"
#include "browseforfolder.h"
#include "filedialogs.h"
#include "fileio.h"
#include "languagetexts.h"
#include "messagewindow.h"
#include "programfont.h"
#include "sharedtexts.h"
#include "torrenttexts.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace zembrax::torrent {

namespace {

// One width for each model column, in column order. A new column needs an entry here too, or its
// width becomes 0.
constexpr int kColumnWidths[BrowserRowsModel::ColumnCount] = {300, 80, 30, 150, 60, 150};
constexpr QSize kInitialSize(820, 460);

} // namespace

FolderBrowserWindow::FolderBrowserWindow(const QString &startFolder, QWidget *parent)
    : QDialog(parent), m_model(new BrowserRowsModel(this)), m_location(new QLineEdit(this)),
      m_chooseFolder(new QToolButton(this)), m_export(new QToolButton(this)),
      m_list(new QTreeView(this)), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("folderBrowser"));
    setFont(programFont());
    setWindowTitle(kMenuTorrentBrowser);
    resize(kInitialSize);

    auto *label = new QLabel(kFolderBrowserLocation, this);
    label->setBuddy(m_location);
    m_location->setObjectName(QStringLiteral("location"));
    // The field only reports where the browser is; typing a path here would not list it.
    m_location->setReadOnly(true);
    m_chooseFolder->setObjectName(QStringLiteral("chooseFolder"));
    m_chooseFolder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_chooseFolder->setToolTip(kChooseFolderTitle);
    m_export->setObjectName(QStringLiteral("exportCsv"));
    m_export->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_export->setToolTip(kFolderBrowserExport);

    m_list->setObjectName(QStringLiteral("torrentList"));
    // Must come before the widths are set: the header has no sections to resize until the view has
    // a model.
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    // Lets the view measure one row instead of all of them, which holds only while the rows are
    // equally high.
    m_list->setUniformRowHeights(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Makes the view emit customContextMenuRequested, on which showMenu() depends.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int column = 0; column < BrowserRowsModel::ColumnCount; ++column)
        m_list->setColumnWidth(column, kColumnWidths[column]);

    m_openInProgram = m_menu->addAction(kFolderBrowserOpen);
    m_menu->addSeparator();
    m_showContents = m_menu->addAction(kFolderBrowserContents);
    // The selection is read when the action fires, not when the menu opens, and checked again,
    // since it may no longer be a torrent.
    connect(m_openInProgram, &QAction::triggered, this, [this] {
        if (const QString torrent = selectedTorrent(); !torrent.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(torrent));
    });
    connect(m_showContents, &QAction::triggered, this, [this] {
        if (const QString torrent = selectedTorrent(); !torrent.isEmpty())
            emit detailsWanted(torrent);
    });

    auto *top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(m_location, 1);
    top->addWidget(m_chooseFolder);
    top->addWidget(m_export);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);

    connect(m_list, &QAbstractItemView::doubleClicked, this, &FolderBrowserWindow::activate);
    connect(m_list, &QWidget::customContextMenuRequested, this, &FolderBrowserWindow::showMenu);
    connect(m_chooseFolder, &QToolButton::clicked, this, [this] {
        BrowseForFolder(kChooseFolderTitle, kBrowseFileSystemOnly, this, this,
                        [this](const QString &folder) { listFolder(folder); });
    });
    connect(m_export, &QToolButton::clicked, this, [this] {
        askFileToSave(this, kCsvFilter, QString(), this,
                      [this](const QString &chosen) { exportCsv(chosen); });
    });
    // If the start folder does not exist, the message appears and the list stays as constructed.
    listFolder(startFolder);
}

void FolderBrowserWindow::listFolder(const QString &path)
{
    showOutcome(m_browser.listFolder(path));
}

void FolderBrowserWindow::showOutcome(TorrentFolderBrowser::Outcome outcome)
{
    if (outcome == TorrentFolderBrowser::Outcome::NoSuchFolder) {
        showSystemMessage(QMessageBox::Critical, kNoSuchFolderCaption, kNoSuchFolder, this);
        return;
    }
    m_model->setRows(m_browser.rows());
    m_location->setText(m_browser.location());
}

// The browser decides what a double click on the row means; this only hands over the row number
// and shows the result.
void FolderBrowserWindow::activate(const QModelIndex &index)
{
    if (index.isValid())
        showOutcome(m_browser.activate(index.row()));
}

// The path of the selected torrent, or an empty string when nothing is selected or the row has no
// hash, as callers take an empty result to mean that there is no torrent to act on.
QString FolderBrowserWindow::selectedTorrent() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    // The bounds check guards the index below: with 5 rows in the browser, a selected row 5 gives
    // an empty result instead of a read past the end.
    if (rows.isEmpty() || rows.first().row() >= m_browser.rows().size())
        return {};
    const BrowserRow &row = m_browser.rows()[rows.first().row()];
    return row.hash.isEmpty() ? QString() : row.target;
}

// The actions are enabled by the selected row, not by the point clicked. That point is in viewport
// coordinates; mapping it from the view itself would put the menu off by the header's height.
void FolderBrowserWindow::showMenu(const QPoint &at)
{
    const bool torrent = !selectedTorrent().isEmpty();
    m_openInProgram->setEnabled(torrent);
    m_showContents->setEnabled(torrent);
    m_menu->popup(m_list->viewport()->mapToGlobal(at));
}

void FolderBrowserWindow::exportCsv(const QString &chosen)
{
    // The file goes to the path that csvPath() derives from the choice, and the error message
    // names that same path.
    const QString path = TorrentFolderBrowser::csvPath(chosen);
    if (!writeFileAtomically(path, m_browser.csv()))
        ShowMessageWindow(formatText(text(Text::file_cannot_save), {path}), this);
}

} // namespace zembrax::torrent
