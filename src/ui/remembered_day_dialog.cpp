/*
 * Builds the day dialog from a DayDialogStart kept as start_, filling the boxes from the chosen
 * calendar's rule. A click on the other calendar refills them from that calendar's rule, not from
 * what was typed. Each change of month refits the day box's maximum and whether the leap-month box
 * may be ticked. On OK, submit checks the name, then the rule, then calls the caller's save, and
 * accepts only when all three pass; otherwise the reason goes into problemLabel and the dialog
 * stays open.
 */
#include "ui/remembered_day_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// A spin box limited to low..high, with a suffix after the number and a name for assistive tools.
QSpinBox* numberBox(int low, int high, const QString& suffix, const QString& accessibleName, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setSuffix(suffix);
    box->setAccessibleName(accessibleName);
    return box;
}

// What the user should mend in the name, said in the program's words.
std::optional<QString> nameRefusal(const std::string& name)
{
    // Checked before nameProblem, so an empty name always gets the fill-in message.
    if (name.empty())
        return QStringLiteral("请填写名称。");
    if (nameProblem(name))
        return QStringLiteral("名称只能是一行文字，不能含换行、制表符等控制字符。");
    return std::nullopt;
}

} // namespace

RememberedDayDialog::RememberedDayDialog(const QString& title, const DayDialogStart& start, DaySave save,
                                         QWidget* parent)
    : QDialog(parent)
    , start_(start)
    , save_(std::move(save))
{
    setWindowTitle(title);
    setObjectName(QStringLiteral("纪念日对话框"));
    nameBox = new QLineEdit(QString::fromStdString(start.name), this);
    nameBox->setAccessibleName(QStringLiteral("名称"));
    nameBox->setPlaceholderText(QStringLiteral("如：妈妈生日"));
    lunarChoice = new QRadioButton(QStringLiteral("农历"), this);
    lunarChoice->setAccessibleName(QStringLiteral("农历"));
    gregorianChoice = new QRadioButton(QStringLiteral("公历"), this);
    gregorianChoice->setAccessibleName(QStringLiteral("公历"));
    monthBox = numberBox(1, 12, QStringLiteral(" 月"), QStringLiteral("月"), this);
    // Starts with lunar month 1's longest day; chooseCalendar below refits it to the month
    // actually shown.
    dayBox = numberBox(1, longestDayOf(DayCalendar::lunar, 1), QStringLiteral(" 日"), QStringLiteral("日"), this);
    leapMonthBox = new QCheckBox(QStringLiteral("闰月"), this);
    leapMonthBox->setAccessibleName(QStringLiteral("闰月"));
    firstYearBox = numberBox(firstRememberedYear, lastRememberedYear, QStringLiteral(" 年起"),
                             QStringLiteral("起始年份"), this);
    problemLabel = new QLabel(this);
    problemLabel->setAccessibleName(QStringLiteral("提示"));
    problemLabel->setWordWrap(true);
    problemLabel->setStyleSheet(QStringLiteral("color: #ff0000"));

    auto* calendars = new QHBoxLayout;
    calendars->addWidget(lunarChoice);
    calendars->addWidget(gregorianChoice);
    calendars->addStretch();
    auto* day = new QHBoxLayout;
    day->addWidget(monthBox);
    day->addWidget(dayBox);
    day->addWidget(leapMonthBox);
    day->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("名称："), nameBox);
    form->addRow(QStringLiteral("历法："), calendars);
    form->addRow(QStringLiteral("日子："), day);
    form->addRow(QStringLiteral("始于："), firstYearBox);
    form->addRow(problemLabel);
    form->addRow(buttons);

    // Fills the boxes before the handlers are connected, so this first fill triggers none of them;
    // chooseCalendar fits the day range itself.
    chooseCalendar(start.chosen);
    connect(lunarChoice, &QRadioButton::clicked, this, [this] { chooseCalendar(DayCalendar::lunar); });
    connect(gregorianChoice, &QRadioButton::clicked, this, [this] { chooseCalendar(DayCalendar::gregorian); });
    connect(monthBox, &QSpinBox::valueChanged, this, [this] { fitDayRange(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { submit(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DayRule RememberedDayDialog::rule() const
{
    DayRule rule;
    rule.calendar = lunarChoice->isChecked() ? DayCalendar::lunar : DayCalendar::gregorian;
    rule.month = monthBox->value();
    rule.day = dayBox->value();
    // A tick on a disabled leap-month box does not count, so the Gregorian calendar or a month
    // other than the start's leap month never yields a leap rule.
    rule.leapMonth = leapMonthBox->isEnabled() && leapMonthBox->isChecked();
    rule.firstYear = firstYearBox->value();
    return rule;
}

// Fills the day's boxes as the chosen calendar names the day the dialog
// opened with; the name stays.
void RememberedDayDialog::chooseCalendar(DayCalendar calendar)
{
    const DayRule& rule = calendar == DayCalendar::lunar ? start_.lunar : start_.gregorian;
    lunarChoice->setChecked(calendar == DayCalendar::lunar);
    gregorianChoice->setChecked(calendar == DayCalendar::gregorian);
    monthBox->setValue(rule.month);
    // Fitted before the day is set: when the month number stays the same, valueChanged does not
    // fire, and 31 January would be clamped to the previous calendar's smaller maximum.
    fitDayRange();
    dayBox->setValue(rule.day);
    // Set even when the box ends disabled; rule() ignores it then.
    leapMonthBox->setChecked(rule.leapMonth);
    firstYearBox->setValue(rule.firstYear);
    fitDayRange();
}

// The day box reaches the month's longest day, and the leap month can be
// ticked only for the lunar month whose leap month the day lies in.
void RememberedDayDialog::fitDayRange()
{
    const bool lunar = lunarChoice->isChecked();
    const int month = monthBox->value();
    dayBox->setMaximum(longestDayOf(lunar ? DayCalendar::lunar : DayCalendar::gregorian, month));
    // A start day in lunar leap month 4 enables the box only while the lunar calendar is chosen
    // and the month box shows 4.
    leapMonthBox->setEnabled(lunar && start_.lunar.leapMonth && month == start_.lunar.month);
}

void RememberedDayDialog::submit()
{
    const std::string name = nameBox->text().toStdString();
    std::optional<QString> problem = nameRefusal(name);
    // The rule is checked only after the name passes, so the message shown is the first problem
    // found.
    if (!problem && ruleProblem(rule()))
        problem = QStringLiteral("这个日子不存在。");
    if (!problem)
        problem = save_(name, rule());
    if (problem) {
        problemLabel->setText(*problem);
        return;
    }
    accept();
}
