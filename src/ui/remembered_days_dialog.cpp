/*
 * Shows the rows it is given in a flat four-column list and maps each item back to its row by the
 * index stored in the item's data. showRows replaces the rows and keeps the chosen day chosen by
 * its uid; follow builds the rows from a WindowModel. The change and remove buttons, and
 * activating an item, hand a copy of the chosen StoredDay to the caller's action, and the buttons
 * are enabled only while a row is chosen.
 */
#include "ui/remembered_days_dialog.h"

#include "engine/date_time_parts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

QString nextDateText(const RememberedDayRow& row)
{
    if (!row.nextDate)
        return {};
    // Zero-padded year, month and day joined by hyphens; a row with no next date shows an empty
    // cell.
    return QString::asprintf("%04d-%02d-%02d", row.nextDate->year, row.nextDate->month, row.nextDate->day);
}

QString daysLeftText(const RememberedDayRow& row)
{
    if (!row.daysLeft)
        return {};
    // Zero days left reads 今天, any other count the number followed by 天, as in 5天.
    return *row.daysLeft == 0 ? QStringLiteral("今天") : QStringLiteral("%1天").arg(*row.daysLeft);
}

} // namespace

RememberedDaysDialog::RememberedDaysDialog(DayAction change, DayAction remove, QWidget* parent)
    : QDialog(parent)
    , change_(std::move(change))
    , remove_(std::move(remove))
{
    setWindowTitle(QStringLiteral("纪念日"));
    setObjectName(QStringLiteral("纪念日对话框"));
    dayList = new QTreeWidget(this);
    dayList->setAccessibleName(QStringLiteral("纪念日"));
    dayList->setRootIsDecorated(false);
    dayList->setHeaderLabels(
        {QStringLiteral("名称"), QStringLiteral("规则"), QStringLiteral("下次"), QStringLiteral("还有")});
    dayList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    changeButton = new QPushButton(QStringLiteral("修改…"), this);
    removeButton = new QPushButton(QStringLiteral("删除"), this);
    summaryLabel = new QLabel(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* actions = new QHBoxLayout;
    actions->addWidget(changeButton);
    actions->addWidget(removeButton);
    actions->addStretch();
    actions->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dayList);
    layout->addWidget(summaryLabel);
    layout->addLayout(actions);
    resize(560, 360);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(changeButton, &QPushButton::clicked, this, [this] { act(change_); });
    connect(removeButton, &QPushButton::clicked, this, [this] { act(remove_); });
    connect(dayList, &QTreeWidget::itemActivated, this, [this] { act(change_); });
    connect(dayList, &QTreeWidget::currentItemChanged, this, [this] { enableButtons(); });
}

void RememberedDaysDialog::showRows(std::vector<RememberedDayRow> rows)
{
    // The uid is copied before rows_ is replaced, because chosenDay points into the old rows.
    const StoredDay* chosen = chosenDay();
    const std::string chosenUid = chosen ? chosen->day.uid : std::string{};
    rows_ = std::move(rows);
    dayList->clear();
    for (std::size_t at = 0; at < rows_.size(); ++at) {
        const RememberedDayRow& row = rows_[at];
        auto* item = new QTreeWidgetItem(
            dayList, {qText(row.stored.day.name), qText(row.rule), nextDateText(row), daysLeftText(row)});
        // The row's index, read back by chosenDay to find the StoredDay behind the current item.
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(at));
        // The previously chosen day stays chosen when its uid is still listed; with nothing chosen
        // before, the first row is chosen; otherwise no row is and the buttons are disabled.
        if (row.stored.day.uid == chosenUid || (chosenUid.empty() && at == 0))
            dayList->setCurrentItem(item);
    }
    summaryLabel->setText(rows_.empty() ? QStringLiteral("还没有纪念日；在月历上右击一天，选“记住这一天…”")
                                        : QStringLiteral("共%1个纪念日").arg(rows_.size()));
    enableButtons();
}

void RememberedDaysDialog::follow(const WindowModel& model)
{
    const DateTimeParts today = partsOf(model.today);
    // Today's date parts become the civil day that rememberedDayRows is given as today.
    showRows(rememberedDayRows(model.rememberedDays, lunarcal::civilDayOf({today.year, today.month, today.day})));
}

const StoredDay* RememberedDaysDialog::chosenDay() const
{
    const QTreeWidgetItem* item = dayList->currentItem();
    if (item == nullptr)
        return nullptr;
    const auto at = static_cast<std::size_t>(item->data(0, Qt::UserRole).toULongLong());
    // An index outside rows_ gives nullptr rather than a row.
    return at < rows_.size() ? &rows_[at].stored : nullptr;
}

void RememberedDaysDialog::act(const DayAction& action) const
{
    // A copy: the action may change the days, and with them these rows.
    if (const StoredDay* chosen = chosenDay()) {
        const StoredDay day = *chosen;
        action(day);
    }
}

void RememberedDaysDialog::enableButtons()
{
    const bool chosen = chosenDay() != nullptr;
    changeButton->setEnabled(chosen);
    removeButton->setEnabled(chosen);
}
