#include "enginespage.h"

#include "enginelist.h"
#include "enginelistmodel.h"
#include "enginepropertieswindow.h"
#include "languagetexts.h"
#include "messagewindow.h"
#include "program.h"
#include "programconfig.h"
#include "programfolder.h"
#include "questionwindow.h"
#include "settingstexts.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace zembrax {

namespace {

constexpr int kRowHeight = 18;
constexpr int kNameColumnWidth = 190;

// A plug-in that gives no address, or no selection at all, leaves the menu entry without effect.
void openAddress(const QString &address)
{
    if (!address.isEmpty())
        QDesktopServices::openUrl(QUrl(address));
}

} // namespace

EnginesPage::EnginesPage(Program &program, QWidget *parent)
    : QWidget(parent), m_program(program), m_model(new EngineListModel(program, this)),
      m_list(new QTableView(this)), m_enabledCount(new QLabel(this)),
      m_engineCount(new QLabel(this)), m_all(new QPushButton(this)), m_none(new QPushButton(this)),
      m_balloon(new QCheckBox(this)), m_menu(new QMenu(this))
{
    m_list->setObjectName(QStringLiteral("engineList"));
    m_list->setModel(m_model);
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells open no text editor; the check boxes need none, since the item delegate toggles them
    // itself.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setColumnWidth(0, kNameColumnWidth);
    // Mouse presses on a table reach its viewport, not the view, so the filter has to sit there.
    m_list->viewport()->installEventFilter(this);
    m_enabledCount->setObjectName(QStringLiteral("enabledCount"));
    m_engineCount->setObjectName(QStringLiteral("engineCount"));
    m_all->setObjectName(QStringLiteral("allEngines"));
    m_none->setObjectName(QStringLiteral("noEngines"));
    m_balloon->setObjectName(QStringLiteral("balloonOnEnd"));
    // Inside a dialog a focused push button would take over Enter from the dialog's default
    // button.
    for (QPushButton *button : {m_all, m_none})
        button->setAutoDefault(false);

    QAction *home = m_menu->addAction(kEngineMenuHome);
    QAction *login = m_menu->addAction(kEngineMenuLogin);
    QAction *signUp = m_menu->addAction(kEngineMenuRegister);
    m_menu->addSeparator();
    m_delete = m_menu->addAction(kEngineMenuDelete);
    m_menu->addSeparator();
    m_properties = m_menu->addAction(kEngineMenuProperties);
    // The lambda reads m_details when the entry is chosen, so it follows the latest selection.
    connect(home, &QAction::triggered, this, [this] { openAddress(m_details.engineUrl); });
    connect(login, &QAction::triggered, this, &EnginesPage::openLogin);
    connect(signUp, &QAction::triggered, this, [this] { openAddress(m_details.registerUrl); });
    connect(m_delete, &QAction::triggered, this, &EnginesPage::askToDelete);
    connect(m_properties, &QAction::triggered, this, [this] {
        // The selection is looked up again here, and the properties are read afresh rather than
        // taken from m_details.
        if (const QString library = selectedLibrary(); !library.isEmpty())
            showEngineProperties(m_program.folder().engineLibrary(library), library, this);
    });

    auto *counts = new QVBoxLayout;
    counts->addWidget(m_engineCount);
    counts->addWidget(m_enabledCount);
    auto *row = new QHBoxLayout;
    row->addLayout(counts, 1);
    row->addWidget(m_all);
    row->addWidget(m_none);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(row);
    layout->addWidget(m_balloon);

    connect(m_list, &QWidget::customContextMenuRequested, this, &EnginesPage::showMenu);
    // setModel gives the view a new selection model, so this connection has to come after it; a
    // later setModel would need it made again.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EnginesPage::readSelectedDetails);
    // A fill of the list replaces its selection model's rows without a selection change.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        readSelectedDetails();
        recount();
    });
    connect(m_model, &EngineListModel::marksChanged, this, &EnginesPage::recount);
    connect(m_all, &QPushButton::clicked, this, [this] { m_model->setAllEnabled(true); });
    connect(m_none, &QPushButton::clicked, this, [this] { m_model->setAllEnabled(false); });
    connect(m_balloon, &QCheckBox::toggled, this,
            [this](bool on) { m_program.config().balloonOnEnd = on; });
    retranslate();
}

// Setting the box to another state emits toggled, which writes the same value back to the
// configuration and so changes nothing.
void EnginesPage::showValues()
{
    m_balloon->setChecked(m_program.config().balloonOnEnd);
    recount();
}

// Takes both numbers from the program's engine list, not from the table. With 12 entries the first
// label reads as its caption, a space and 12.
void EnginesPage::recount()
{
    m_engineCount->setText(text(Text::str_engines_count) + u' ' +
                           QString::number(m_program.engines().entries().size()));
    m_enabledCount->setText(text(Text::op_selected_engines) + u' ' +
                            QString::number(m_program.engines().enabledCount()));
}

// Gives the library file of the selected row, or an empty string that callers take as no
// selection. The row is checked against the list because entries may have gone since it was
// selected: row 4 of a list now holding 4 entries yields an empty string instead of reading past
// the end.
QString EnginesPage::selectedLibrary() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    const QList<EngineEntry> &entries = m_program.engines().entries();
    if (rows.isEmpty() || rows.first().row() >= entries.size())
        return {};
    return entries[rows.first().row()].libraryFile;
}

// Without a selection the details go back to their defaults, so the menu can't open the addresses
// of a row selected earlier.
void EnginesPage::readSelectedDetails()
{
    const QString library = selectedLibrary();
    m_details = library.isEmpty()
                    ? EngineProperties()
                    : readEngineProperties(m_program.folder().engineLibrary(library), library);
}

bool EnginesPage::eventFilter(QObject *watched, QEvent *event)
{
    // A click beside the rows lets go of the selected row, and so of its details.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The event comes from the viewport, so its position is already in the coordinates indexAt
        // expects.
        const auto *press = static_cast<QMouseEvent *>(event);
        if (!m_list->indexAt(press->position().toPoint()).isValid())
            m_list->clearSelection();
        recount();
    }
    // The base filter returns false, so the table still gets the press and can select the row or
    // reach its check box.
    return QWidget::eventFilter(watched, event);
}

// Deleting and properties need a row and are greyed without one. The three address entries stay
// enabled, as empty details make them do nothing.
void EnginesPage::showMenu(const QPoint &at)
{
    const bool selected = !selectedLibrary().isEmpty();
    m_delete->setEnabled(selected);
    m_properties->setEnabled(selected);
    // The view reports the point in viewport coordinates, so the viewport has to map it; mapping
    // from the table would be off by the header's height.
    m_menu->popup(m_list->viewport()->mapToGlobal(at));
}

void EnginesPage::openLogin()
{
    // The login page goes to the desktop's browser, and only a web address goes anywhere.
    const QUrl address(m_details.loginUrl);
    // QUrl stores the scheme in lower case, so HTTPS passes too. A file address, or one without a
    // scheme, opens nothing.
    if (address.scheme() == u"http" || address.scheme() == u"https")
        QDesktopServices::openUrl(address);
}

void EnginesPage::askToDelete()
{
    const QString library = selectedLibrary();
    if (library.isEmpty())
        return;
    // The answer arrives through the callback, so the library name is captured by value: the
    // selection may have moved on by then, and the engine named in the question is the one
    // deleted.
    AskYesNo(formatText(text(Text::op_del_confirm), {library}), text(Text::op_del_confirm_caption),
             this, this, [this, library](int answer) {
                 if (answer != kAnswerYes)
                     return;
                 if (!m_program.deleteEngine(library))
                     ShowMessageWindow(text(Text::op_del_error), this);
                 recount();
             });
}

void EnginesPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The count labels hold a translated caption next to the number, so they are rebuilt here as well.
void EnginesPage::retranslate()
{
    m_all->setText(text(Text::btn_all_engines));
    m_none->setText(text(Text::btn_none_engines));
    m_balloon->setText(text(Text::str_show_info));
    recount();
}

} // namespace zembrax
