#include "ui/chosen_days_dialog.h"

#include "data/chosen_days.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The days the almanac names officers for; the boxes keep to them.
const QDate firstAlmanacDay(1901, 1, 1);
const QDate lastAlmanacDay(2048, 12, 31);
constexpr int daysShownAtFirst = 90;

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

QDate qDateOf(lunarcal::CivilDate date)
{
    return QDate(date.year, date.month, date.day);
}

lunarcal::CivilDate civilDateOf(const QDate& date)
{
    return {date.year(), date.month(), date.day()};
}

QDateEdit* dateBox(const QDate& date, const QString& accessibleName, QWidget* parent)
{
    auto* box = new QDateEdit(date, parent);
    box->setDateRange(firstAlmanacDay, lastAlmanacDay);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    box->setCalendarPopup(true);
    box->setAccessibleName(accessibleName);
    return box;
}

QStringList columnsOf(const ChosenDay& day)
{
    return {qDateOf(day.date).toString(Qt::ISODate), qText(day.weekday), qText(day.lunarDate), qText(day.officer),
            qText(day.mansion), day.auspicious ? QStringLiteral("黄道") : QString(), qText(day.official)};
}

} // namespace

ChosenDaysDialog::ChosenDaysDialog(lunarcal::CivilDate from, DayChosen chosen, QWidget* parent)
    : QDialog(parent)
    , chosen_(std::move(chosen))
{
    setWindowTitle(QStringLiteral("择日"));
    setObjectName(QStringLiteral("择日对话框"));
    activityList = new QComboBox(this);
    activityList->setAccessibleName(QStringLiteral("事项"));
    for (const std::string& activity : almanacActivities())
        activityList->addItem(qText(activity));
    const QDate first = std::clamp(qDateOf(from), firstAlmanacDay, lastAlmanacDay);
    fromBox = dateBox(first, QStringLiteral("从"), this);
    toBox = dateBox(std::min(first.addDays(daysShownAtFirst - 1), lastAlmanacDay), QStringLiteral("到"), this);
    restDaysBox = new QCheckBox(QStringLiteral("只看休息日"), this);
    restDaysBox->setAccessibleName(QStringLiteral("只看休息日"));
    dayList = new QTreeWidget(this);
    dayList->setAccessibleName(QStringLiteral("宜于此事的日子"));
    dayList->setRootIsDecorated(false);
    dayList->setHeaderLabels({QStringLiteral("日期"), QStringLiteral("星期"), QStringLiteral("农历"),
                              QStringLiteral("建除"), QStringLiteral("星宿"), QStringLiteral("黄道"),
                              QStringLiteral("休/班")});
    summaryLabel = new QLabel(this);
    summaryLabel->setAccessibleName(QStringLiteral("结果"));

    auto* range = new QHBoxLayout;
    range->addWidget(fromBox);
    range->addWidget(new QLabel(QStringLiteral("至"), this));
    range->addWidget(toBox);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("事项"), activityList);
    form->addRow(QStringLiteral("日期"), range);
    form->addRow(QString(), restDaysBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(dayList);
    layout->addWidget(summaryLabel);
    resize(560, 420);

    connect(activityList, &QComboBox::currentIndexChanged, this, &ChosenDaysDialog::listDays);
    connect(fromBox, &QDateEdit::dateChanged, this, &ChosenDaysDialog::listDays);
    connect(toBox, &QDateEdit::dateChanged, this, &ChosenDaysDialog::listDays);
    connect(restDaysBox, &QCheckBox::toggled, this, &ChosenDaysDialog::listDays);
    // A double-click, whatever the style's activation, and Enter on a day.
    connect(dayList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { choose(item); });
    connect(dayList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { choose(item); });
    listDays();
}

void ChosenDaysDialog::listDays()
{
    dayList->clear();
    const QString activity = activityList->currentText();
    if (fromBox->date() > toBox->date()) {
        summaryLabel->setText(QStringLiteral("起始日期晚于结束日期。"));
        return;
    }
    const std::vector<ChosenDay> days = daysSuitedFor(activity.toStdString(), civilDateOf(fromBox->date()),
                                                      civilDateOf(toBox->date()), restDaysBox->isChecked());
    for (const ChosenDay& day : days)
        new QTreeWidgetItem(dayList, columnsOf(day));
    dayList->header()->resizeSections(QHeaderView::ResizeToContents);
    summaryLabel->setText(days.empty() ? QStringLiteral("这段日子里没有宜%1的日子。").arg(activity)
                                       : QStringLiteral("宜%1的日子共%2天，双击一天即在月历中选中。")
                                             .arg(activity)
                                             .arg(days.size()));
}

void ChosenDaysDialog::choose(const QTreeWidgetItem* item)
{
    const QDate date = QDate::fromString(item->text(0), Qt::ISODate);
    if (date.isValid())
        chosen_(civilDateOf(date));
}
