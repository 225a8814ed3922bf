#include "app/official_days_notice.h"

#include "data/official_days.h"
#include "data/official_days_files.h"

std::vector<std::string> officialDaysNotices()
{
    std::vector<std::string> notices;
    for (const OfficialDaysFileProblem& problem : officialDaysProblems())
        notices.push_back("节假日文件有误，未采用：" + problemText(problem));
    // A file that takes the place of announced years is used, but the user
    // should know that the built-in days of those years no longer answer.
    for (const OfficialDaysFileProblem& warning : officialDaysWarnings())
        notices.push_back("节假日文件已采用，但它取代了内置的安排：" + problemText(warning));
    return notices;
}
