#include "app/official_days_notice.h"

#include "data/official_days.h"
#include "data/official_days_files.h"

std::vector<std::string> officialDaysNotices()
{
    std::vector<std::string> notices;
    for (const OfficialDaysFileProblem& problem : officialDaysProblems())
        notices.push_back("节假日文件有误，未采用：" + problemText(problem));
    return notices;
}
