#include "detail_panel_window.h"
#include "engine/date_time_parts.h"
#include "reference_files.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>

namespace {

class SolarTermBoxTest : public DetailPanelWindow {
protected:
    // Types the number into the box as a user does, over what it held.
    void typeTerm(int number)
    {
        window->solarTermBox->selectAll();
        QTest::keyClicks(window->solarTermBox, QString::number(number));
    }

    // The label's moment, which must be followed by one space and the name.
    QDateTime labelMoment() const
    {
        return QDateTime::fromString(termLabel().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    QString labelName() const { return termLabel().mid(20); }
};

TEST_F(SolarTermBoxTest, TheRefreshPutsTheTermOfTheHalfMonthIntoTheBox)
{
    struct Case {
        DateTimeParts date;
        QString number;
        QString label;
    };
    const Case cases[] = {
        {{2009, 2, 15}, "1", "2009-02-04 立春"},   {{2009, 2, 16}, "2", "2009-02-18 雨水"},
        {{2009, 1, 1}, "23", "2009-01-05 小寒"},   {{2009, 1, 31}, "24", "2009-01-20 大寒"},
        {{2009, 12, 31}, "22", "2009-12-22 冬至"}, {{2009, 7, 16}, "12", "2009-07-23 大暑"}};
    for (const Case& entry : cases) {
        showGregorian(entry.date.year, entry.date.month, entry.date.day);
        EXPECT_EQ(termNumber(), entry.number) << entry.date.month << "/" << entry.date.day;
        const QString dayAndName = termLabel().left(10) + " " + labelName();
        EXPECT_EQ(dayAndName, entry.label) << termLabel().toStdString();
    }
}

TEST_F(SolarTermBoxTest, TheLabelIsTheMomentOneSpaceAndTheName)
{
    showGregorian(2010, 3, 1);
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d 惊蛰$"));
    EXPECT_TRUE(form.match(termLabel()).hasMatch()) << termLabel().toStdString();
}

TEST_F(SolarTermBoxTest, TypingTwentyThreeShowsTheJanuaryOfTheSelectedYear)
{
    showGregorian(2009, 12, 25);
    ASSERT_EQ(termNumber(), "22");
    typeTerm(23);
    EXPECT_TRUE(termLabel().startsWith("2009-01-05 ")) << termLabel().toStdString();
    EXPECT_EQ(labelName(), "小寒");
}

TEST_F(SolarTermBoxTest, ATypedNumberLastsUntilAnotherDayIsChosen)
{
    showGregorian(2010, 5, 20);
    typeTerm(16);
    EXPECT_EQ(labelName(), "秋分");
    QTest::mouseClick(window->dayOfficerOption, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(labelName(), "秋分") << "an option leaves the term looked up";
    showGregorian(2010, 5, 21);
    EXPECT_EQ(termNumber(), "8");
    EXPECT_EQ(labelName(), "小满");
}

TEST_F(SolarTermBoxTest, InLunarInputTheTermsCountInTheGregorianYearOfTheDate)
{
    showLunar(2009, 12, 20, false); // 3 February 2010, in lunar year 2009
    EXPECT_EQ(termNumber(), "1");
    EXPECT_TRUE(termLabel().startsWith("2010-02-04 ")) << termLabel().toStdString();
    EXPECT_EQ(labelName(), "立春");

    typeTerm(23);
    EXPECT_TRUE(termLabel().startsWith("2010-01-05 ")) << termLabel().toStdString();

    showLunar(2009, 11, 1, false); // 16 December 2009, in the year typed
    EXPECT_EQ(termNumber(), "22");
    EXPECT_TRUE(termLabel().startsWith("2009-12-22 ")) << termLabel().toStdString();
}

// Every term of the check years, typed one after the other: the label names
// the typed term and times it within the service's accuracy.
TEST_F(SolarTermBoxTest, EveryTypedTermShowsItsOwnMomentAndName)
{
    const std::vector<reference::TermMoment> terms = reference::termMoments();
    ASSERT_EQ(terms.size(), 864u);
    int shownYear = 0;
    for (const reference::TermMoment& term : terms) {
        if (term.year != shownYear) {
            showGregorian(term.year, 6, 1);
            shownYear = term.year;
        }
        typeTerm(term.number);
        const QDateTime expected(QDate(term.day.year, term.day.month, term.day.day),
                                 QTime(term.hour, term.minute, term.second));
        ASSERT_TRUE(labelMoment().isValid()) << termLabel().toStdString();
        EXPECT_LE(std::abs(labelMoment().secsTo(expected)), 60) << term.year << " " << term.number;
        EXPECT_EQ(labelName().toStdString(), term.name) << term.year << " " << term.number;
    }
}

} // namespace
