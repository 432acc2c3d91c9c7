#include "trackerdirectorywindow.h"

#include "httpgetter.h"
#include "makerserver.h"
#include "programfont.h"
#include "searchsettings.h"
#include "textcodec.h"
#include "torrenttexts.h"
#include "trackerstatusbutton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace zembrax::torrent {

namespace {

constexpr int kListWidth = 300;
constexpr int kHeaderRole = Qt::UserRole + 1;

} // namespace

TrackerDirectoryWindow::TrackerDirectoryWindow(const TorrentWindowContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_list(new QListWidget(this)),
      m_view(new QComboBox(this)),
      m_statusButton(new TrackerStatusButton(
          context.programFolder, [this] { return selectedAddress(); }, this)),
      m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("trackerDirectory"));
    setFont(programFont());
    setWindowTitle(kTrackerDirectoryCaption);

    m_list->setObjectName(QStringLiteral("trackers"));
    m_list->setMinimumWidth(kListWidth);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setObjectName(QStringLiteral("view"));
    m_view->addItems({kTrackerViewAlphabetical, kTrackerViewRegistration, kTrackerViewCountry});
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setFrameShape(QFrame::StyledPanel);
    auto *viewLabel = new QLabel(kTrackerViewLabel, this);
    viewLabel->setBuddy(m_view);

    auto *controls = new QHBoxLayout;
    controls->addWidget(viewLabel);
    controls->addWidget(m_view);
    controls->addStretch(1);
    controls->addWidget(new QLabel(kTrackerCheckLabel, this));
    controls->addWidget(m_statusButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(controls);
    layout->addWidget(m_status);

    // Connected after the view names are added, because filling an empty combo box selects its
    // first entry and would already call rebuild.
    connect(m_view, &QComboBox::currentIndexChanged, this, &TrackerDirectoryWindow::rebuild);
    connect(m_list, &QListWidget::currentRowChanged, this, &TrackerDirectoryWindow::skipHeader);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TrackerDirectoryWindow::choose);
    connect(m_statusButton, &TrackerStatusButton::statusText, m_status, &QLabel::setText);
}

void TrackerDirectoryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_downloaded)
        download();
    // Set even when the download could not start or fails later, so showing the same window again
    // does not retry.
    m_downloaded = true;
}

void TrackerDirectoryWindow::download()
{
    m_status->setText(kTrackerListDownloading);
    if (!m_context.network) {
        m_status->setText(kTrackerListFailed);
        return;
    }
    m_getter = new HttpGetter(*m_context.network, QStringLiteral("trackers"),
                              makerRequest(MakerRequest::TrackerList), this);
    connect(m_getter, &HttpGetter::answered, this, &TrackerDirectoryWindow::showList);
    connect(m_getter, &HttpGetter::failed, this, [this] { m_status->setText(kTrackerListFailed); });
    m_getter->start(m_context.trackerList, kDefaultRequestTimeout);
}

void TrackerDirectoryWindow::showList(const QByteArray &body)
{
    m_status->setText(kTrackerListDownloaded);
    m_records = parseTrackerList(decodeUtf8OrCp1250(body));
    m_status->setText(kTrackerListRead);
    // This calls rebuild only if the index changes, hence the explicit call below for a box
    // already at 0. If the user switched views during the download, the list is built twice with
    // the same result.
    m_view->setCurrentIndex(0);
    rebuild();
}

void TrackerDirectoryWindow::rebuild()
{
    m_list->clear();
    const QPalette palette = m_list->palette();
    // The combo box index is used directly as the TrackerView value, so the entries added in the
    // constructor must keep that enum's order.
    for (const TrackerRow &row :
         trackerView(m_records, static_cast<TrackerView>(m_view->currentIndex()))) {
        auto *item = new QListWidgetItem(row.text, m_list);
        item->setData(kHeaderRole, row.isHeader);
        if (row.isHeader) {
            item->setBackground(Qt::red);
            item->setForeground(palette.color(QPalette::Button));
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
}

void TrackerDirectoryWindow::skipHeader(int row)
{
    // A header is no tracker: the selection moves to the first address under it.
    const QListWidgetItem *item = m_list->item(row);
    // Moving the selection calls this slot again: a header at row 0 selects row 1, and the second
    // call stops there if that is an address. A header in the last row stays selected. The null
    // test covers row -1, when nothing is current.
    if (item && item->data(kHeaderRole).toBool() && row + 1 < m_list->count())
        m_list->setCurrentRow(row + 1);
}

QString TrackerDirectoryWindow::selectedAddress() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // A header or no selection gives an empty address, for which the status button checks nothing.
    return item && !item->data(kHeaderRole).toBool() ? item->text() : QString();
}

void TrackerDirectoryWindow::choose(QListWidgetItem *item)
{
    int row = m_list->row(item);
    // A double-click on a header at row 7 chooses the address at row 8. Under a header in the last
    // row there is nothing to choose, and the window stays open.
    if (item->data(kHeaderRole).toBool())
        ++row;
    if (row >= m_list->count())
        return;
    m_chosen = m_list->item(row)->text();
    accept();
}

} // namespace zembrax::torrent
